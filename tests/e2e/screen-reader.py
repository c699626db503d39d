#!/usr/bin/python3
"""Reads the recorder's window as a screen reader does, over the AT-SPI bus.

usage: screen-reader.py tree     checks the elements a take needs are there, named, with their
                                 roles and actions, and that no visible element is a nameless
                                 filler; prints the tree
       screen-reader.py focus    prints "ROLE: NAME" of the element that has the focus
       screen-reader.py status   prints the status bar's name
"""
import sys

import pyatspi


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


def main():
    root = app()
    if root is None:
        print("no application named skinrec on the accessibility bus")
        return 1
    nodes = list(walk(root))
    what = sys.argv[1] if len(sys.argv) > 1 else "tree"
    if what == "focus":
        for node, _ in nodes:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print(f"{node.getRoleName()}: {node.name}")
                return 0
        print("(none)")
        return 0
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
