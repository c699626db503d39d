#!/usr/bin/python3
"""Reads the recorder's window as a screen reader does, over the AT-SPI bus.

usage: screen-reader.py tree     checks the elements a take needs are there, named, with their
                                 roles and actions, and that no visible element is a nameless
                                 filler; prints the tree
       screen-reader.py focus    prints "ROLE: NAME" of the element that has the focus
       screen-reader.py status   prints the status bar's name
       screen-reader.py texts    asks every shown text of the application (fields, labels, spin
                                 boxes, in every window) for each boundary type at each offset,
                                 with empty, one-character, spaces-only and multi-word texts
                                 where it can be edited; every call must answer within 3 s
"""
import sys

import pyatspi
from gi.repository import Atspi


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "skinrec":
            return a
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def visible(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_VISIBLE) and states.contains(pyatspi.STATE_SHOWING)


def actions(node):
    try:
        a = node.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


# AT-SPI's boundary types: character, word start and end, sentence start and end, line start and end.
BOUNDARIES = range(7)
CASES = ["", "a", "   ", "Two words. And more"]


class NoAnswer(Exception):
    pass


def ask(what, call, *args):
    try:
        return call(*args)
    except Exception as e:  # a timeout comes as a GLib error
        raise NoAnswer(f"{what}: {e}") from None


def check_text(node, label, failures):
    """Asks one text what a screen reader asks, for every boundary at offsets 0, middle, end, past the
    end, -1 (the end) and -5; checks that every answer is a piece of the text that holds the offset,
    and that an offset outside the text is refused."""
    text = ask(f"{label}: Text", node.queryText)
    whole = ask(f"{label}: GetText", text.getText, 0, -1)
    n = ask(f"{label}: CharacterCount", lambda: text.characterCount)
    if n != len(whole):
        failures.append(f"{label}: {n} characters counted for {whole!r}")
    for boundary in BOUNDARIES:
        for offset in sorted({0, n // 2, n, n + 1, -1, -5}):
            where = f"{label} {whole!r}, boundary {boundary} at {offset}"
            at = ask(where, text.getTextAtOffset, offset, boundary)
            before = ask(where, text.getTextBeforeOffset, offset, boundary)
            after = ask(where, text.getTextAfterOffset, offset, boundary)
            for name, (piece, start, end) in (("at", at), ("before", before), ("after", after)):
                if offset > n or offset < -1:
                    if (piece, start, end) != ("", -1, -1):
                        failures.append(f"{where}: {name} outside the text is {piece!r} {start}-{end}")
                elif not (0 <= start <= end <= n and whole[start:end] == piece):
                    failures.append(f"{where}: {name} is {piece!r} {start}-{end}")
            if offset > n or offset < -1:
                continue
            o = n if offset == -1 else offset
            piece, start, end = at
            if o < n and not start <= o < end:
                failures.append(f"{where}: at is {piece!r} {start}-{end}, not around the offset")
            if o == n and n > 0 and (end != n or (boundary == 0) != (start == n)):
                failures.append(f"{where}: at the end is {piece!r} {start}-{end}")
    for offset in range(n):
        if ask(label, text.getCharacterAtOffset, offset) != ord(whole[offset]):
            failures.append(f"{label} {whole!r}: character {offset} is not {whole[offset]!r}")
        run = ask(label, text.getAttributeRun, offset, True)
        if tuple(run[1:]) != (0, n):
            failures.append(f"{label} {whole!r}: the attributes at {offset} run {run[1]}-{run[2]}, not over the text")
    if whole == CASES[-1]:
        for boundary, offset, wanted in ((pyatspi.TEXT_BOUNDARY_WORD_START, 6, ("words", 4, 9)),
                                         (pyatspi.TEXT_BOUNDARY_WORD_START, 19, ("more", 15, 19)),
                                         (pyatspi.TEXT_BOUNDARY_SENTENCE_START, 0, ("Two words. ", 0, 11)),
                                         (pyatspi.TEXT_BOUNDARY_LINE_START, 19, (whole, 0, 19))):
            got = tuple(ask(label, text.getTextAtOffset, offset, boundary))
            if got != wanted:
                failures.append(f"{label}: boundary {boundary} at {offset} is {got}, not {wanted}")
    return whole


def check_texts(nodes):
    failures, asked = [], 0
    for node, _ in nodes:
        if not visible(node) or "Text" not in pyatspi.listInterfaces(node):
            continue
        label = f"{node.getRoleName()} {node.name!r}"
        editable = node.getState().contains(pyatspi.STATE_EDITABLE) and "EditableText" in pyatspi.listInterfaces(node)
        original = ask(label, node.queryText().getText, 0, -1)
        for case in [None] + (CASES if editable else []):
            if case is not None:
                ask(label, node.queryEditableText().setTextContents, case)
            shown = check_text(node, label, failures)
            asked += 1
            print(f"{label}: {shown!r}")
        if editable:
            ask(label, node.queryEditableText().setTextContents, original)
            if ask(label, node.queryText().getText, 0, -1) != original:
                failures.append(f"{label}: {original!r} did not come back")
    if asked == 0:
        failures.append("no text to ask")
    return failures


def main():
    root = app()
    if root is None:
        print("no application named skinrec on the accessibility bus")
        return 1
    nodes = list(walk(root))
    what = sys.argv[1] if len(sys.argv) > 1 else "tree"
    if what == "focus":
        # The focus of the active window: the popup's page keeps a focus of its own.
        active = [w for w in (root.getChildAtIndex(i) for i in range(root.childCount))
                  if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE)]
        # A box's panel reads as focused with its button: the deepest is the one.
        focused = [(d, node) for node, d in ((n for w in active for n in walk(w)) if active else nodes)
                   if node.getState().contains(pyatspi.STATE_FOCUSED)]
        if not focused:
            print("(none)")
            return 0
        node = max(focused, key=lambda f: f[0])[1]
        print(f"{node.getRoleName()}: {node.name}")
        return 0
    if what == "texts":
        # A window that stops answering fails at once, not after D-Bus's 25 s.
        Atspi.set_timeout(3000, 15000)
        try:
            failures = check_texts(nodes)
        except NoAnswer as e:
            failures = [f"no answer: {e}"]
        for f in failures:
            print("FAIL:", f)
        return 1 if failures else 0
    if what == "status":
        for node, _ in nodes:
            if node.getRole() == pyatspi.ROLE_STATUS_BAR:
                print(node.name)
                return 0
        return 1
    failures = []
    for node, depth in nodes:
        if depth > 0 and visible(node):
            print(f"{'  ' * depth}{node.getRoleName()}: {node.name!r} {actions(node)}")
            if node.getRole() == pyatspi.ROLE_FILLER and not node.name:
                failures.append(f"a nameless filler at depth {depth}")
    shown = {(n.getRoleName(), n.name): n for n, d in nodes if d > 0 and visible(n)}
    wanted = [("push button", name) for name in
              ("Record", "Pause", "Stop", "Device settings", "Bitrate", "Minimize", "Close")]
    wanted += [("combo box", "Output format"), ("text", "Floating waveform, left edge")]
    for role, name in wanted:
        node = shown.get((role, name))
        if node is None:
            failures.append(f"no {role} named {name!r}")
        elif role == "push button" and "Press" not in actions(node):
            failures.append(f"{name!r} has no Press action")
    if not any(n.getRole() == pyatspi.ROLE_STATUS_BAR and n.name for n in shown.values()):
        failures.append("no status bar with a name")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
