/*
 * Answers a screen reader's questions about a QLineEdit or a CLabel, telling them apart at each
 * call by a cast: Field() is null for a label. Reading starts from Shown(), so offsets count in
 * the text as displayed. The before, at and after queries meet in Item(), which resolves the
 * offset, cuts the text with Boundaries() and picks one piece. Text changes meet in Edit(), which
 * asks Editable() first and then works through the field's selection.
 */
#include "CAccessibleSkinText.h"

#include "CLabel.h"
#include "CSkinEdit.h"
#include "SkinAccessibleName.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

CAccessibleSkinText::CAccessibleSkinText(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

CAccessibleSkinText::CAccessibleSkinText(CLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QLineEdit* CAccessibleSkinText::Field() const { return qobject_cast<QLineEdit*>(object()); }

const CLabel* CAccessibleSkinText::Label() const { return qobject_cast<const CLabel*>(object()); }

void* CAccessibleSkinText::interface_cast(QAccessible::InterfaceType t)
{
    // The result is a bare void pointer, and each interface is a separate base at its own address,
    // so the cast to the exact base must come first. A label offers the reading interface only.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface && Field())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString CAccessibleSkinText::text(QAccessible::Text t) const
{
    const QLineEdit* field = Field();
    if (!field)
        return QAccessibleWidget::text(t);
    switch (t) {
    case QAccessible::Name:
        // Only a CSkinEdit carries m_strName; other line edits keep the name Qt finds for them.
        if (const auto* skinned = qobject_cast<const CSkinEdit*>(field))
            return SkinAccessibleName::Of(skinned, skinned->m_strName);
        return QAccessibleWidget::text(t);
    case QAccessible::Value: return Shown();
    case QAccessible::Description: {
        const QString tip = QAccessibleWidget::text(t);
        // The placeholder stands in as the description when the field has no other.
        return tip.isEmpty() ? field->placeholderText() : tip;
    }
    default: return QAccessibleWidget::text(t);
    }
}

void CAccessibleSkinText::setText(QAccessible::Text t, const QString& text)
{
    QLineEdit* field = Field();
    if (t != QAccessible::Value || !field) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // The validator may alter the text and position it is given, so it works on a copy, and that
    // copy is what gets entered. The value arrives whole, so a merely intermediate one is refused
    // as well, which typing would let through.
    QString value = text;
    int position = 0;
    if (field->validator() && field->validator()->validate(value, position) != QValidator::Acceptable)
        return;
    Edit(0, field->text().size(), value);
}

QAccessible::State CAccessibleSkinText::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (const QLineEdit* field = Field()) {
        state.editable = !field->isReadOnly();
        state.readOnly = field->isReadOnly();
        // Any echo mode but Normal counts, also the one that shows nothing.
        state.passwordEdit = field->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
    } else {
        state.readOnly = true;
        state.multiLine = Shown().contains(QLatin1Char('\n'));
    }
    return state;
}

QString CAccessibleSkinText::Shown() const
{
    // With another echo mode or an input mask, displayText() gives what is drawn: a password of
    // three letters reads as three mask characters, never as the letters.
    if (const QLineEdit* field = Field())
        return field->echoMode() == QLineEdit::Normal && field->inputMask().isEmpty() ? field->text()
                                                                                      : field->displayText();
    return Label()->LabelText();
}

bool CAccessibleSkinText::Editable() const
{
    // False for a label, a read-only field and a disabled one, so a true answer also promises that
    // Field() is not null.
    const QLineEdit* field = Field();
    return field && !field->isReadOnly() && field->isEnabled();
}

int CAccessibleSkinText::Resolve(int offset, int length) const
{
    // The length itself is a valid offset, the place after the last character. With length 5, both
    // -1 and 5 give 5, while 6 and -3 give -1. Callers take a negative result as a refusal.
    if (offset == -1)
        return length;
    if (offset == -2)
        return cursorPosition();
    return offset >= 0 && offset <= length ? offset : -1;
}

QList<int> CAccessibleSkinText::Boundaries(const QString& text, QAccessible::TextBoundaryType boundaryType)
{
    // Neighbouring entries enclose one item, so n + 1 entries mean n items; an empty text gives
    // the single entry 0 and no items.
    QList<int> out{0};
    const int length = int(text.size());
    if (length == 0)
        return out;
    switch (boundaryType) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        const auto kind = boundaryType == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                          : boundaryType == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                      : QTextBoundaryFinder::Sentence;
        // The finder yields -1 when it runs out, which ends the loop; the text's end is left out
        // here because it is added once after the switch.
        QTextBoundaryFinder finder(kind, text);
        // Between two words' items lies one item of whatever separates them ("." and " " alike):
        // only the boundaries where a word begins or ends part the items.
        for (qsizetype p = finder.toNextBoundary(); p > 0 && p < length; p = finder.toNextBoundary()) {
            // In "Hi, you" the finder stops at 2, 3 and 4. At 3, between the comma and the space,
            // no word begins or ends, so it is dropped: the bounds become 0, 2, 4, 7 and the items
            // "Hi", ", " and "you".
            const bool wordEdge = finder.boundaryReasons() &
                                  (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
            if (boundaryType != QAccessible::WordBoundary || wordEdge)
                out.push_back(int(p));
        }
        break;
    }
    // Lines and paragraphs are cut alike. A break that ends the text adds no bound of its own, or
    // the end would appear twice: "ab\ncd\n" gives 0, 3, 6.
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        // A line ends after its line break.
        for (int p = int(text.indexOf(QLatin1Char('\n'))); p >= 0 && p + 1 < length;
             p = int(text.indexOf(QLatin1Char('\n'), p + 1)))
            out.push_back(p + 1);
        break;
    case QAccessible::NoBoundary: break;
    }
    // Closes the last item. With NoBoundary this leaves 0 and the length, so the whole text is one
    // item.
    out.push_back(length);
    return out;
}

// Finds the item holding the offset, then steps by direction. In "Hi, you" by words, with bounds
// 0, 2, 4, 7, offset 5 lies in item 2; direction -1 gives item 1, ", " from 2 to 4, and direction
// 1 runs past the last item and gives an empty text with both ends at 7.
QString CAccessibleSkinText::Item(int offset, QAccessible::TextBoundaryType boundaryType, int direction,
                                  int* startOffset, int* endOffset) const
{
    const QString shown = Shown();
    const int length = int(shown.size());
    const int at = Resolve(offset, length);
    if (at < 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    const QList<int> bounds = Boundaries(shown, boundaryType);
    const int items = int(bounds.size()) - 1;
    // bounds[i] <= at < bounds[i + 1]; at the end, i == items: the empty place after the last
    // character, or the last item of any other kind.
    int i = int(std::upper_bound(bounds.begin(), bounds.end(), at) - bounds.begin()) - 1;
    // Characters are left at i == items, so the one before the end is the last character. For
    // words the step back makes the last word the current one, and the one before is then its
    // neighbour. An empty text has no item to step back to.
    if (i == items && items > 0 && boundaryType != QAccessible::CharBoundary)
        --i;
    i += direction;
    if (i < 0 || i >= items) {
        *startOffset = *endOffset = i < 0 ? 0 : length;
        return {};
    }
    *startOffset = bounds[i];
    *endOffset = bounds[i + 1];
    return shown.mid(*startOffset, *endOffset - *startOffset);
}

QString CAccessibleSkinText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    return Item(offset, boundaryType, -1, startOffset, endOffset);
}

QString CAccessibleSkinText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return Item(offset, boundaryType, 1, startOffset, endOffset);
}

QString CAccessibleSkinText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    return Item(offset, boundaryType, 0, startOffset, endOffset);
}

QString CAccessibleSkinText::text(int startOffset, int endOffset) const
{
    const QString shown = Shown();
    const int length = int(shown.size());
    if (endOffset == -1)
        endOffset = length;
    // The end is held to the start or later, so a reversed range reads as empty instead of giving
    // mid() a negative length, which would mean the rest of the text.
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, startOffset, length);
    return shown.mid(startOffset, endOffset - startOffset);
}

int CAccessibleSkinText::characterCount() const { return int(Shown().size()); }

// One run of attributes over the whole text: a field has one font and one colour. A run that
// ends where it begins made a screen reader leave out the last character of what it read.
QString CAccessibleSkinText::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int length = characterCount();
    // The offset is only checked, as the one run covers every valid place; the empty answer lists
    // no attributes.
    if (Resolve(offset, length) < 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

int CAccessibleSkinText::cursorPosition() const
{
    const QLineEdit* field = Field();
    // The field counts its caret in its real text, which can be longer than the shown one: a field
    // that echoes nothing shows 0 characters, so its caret is reported as 0.
    return field ? std::clamp(field->cursorPosition(), 0, characterCount()) : 0;
}

void CAccessibleSkinText::setCursorPosition(int position)
{
    if (QLineEdit* field = Field())
        field->setCursorPosition(std::clamp(position, 0, characterCount()));
}

void CAccessibleSkinText::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QLineEdit* field = Field();
    // Index 0 is the only selection there can be; -1 at both ends says there is none.
    if (selectionIndex != 0 || !field || !field->hasSelectedText()) {
        *startOffset = *endOffset = -1;
        return;
    }
    *startOffset = field->selectionStart();
    *endOffset = *startOffset + field->selectionLength();
}

int CAccessibleSkinText::selectionCount() const
{
    const QLineEdit* field = Field();
    return field && field->hasSelectedText() ? 1 : 0;
}

// A field holds one selection: a new one replaces it.
void CAccessibleSkinText::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void CAccessibleSkinText::removeSelection(int selectionIndex)
{
    if (QLineEdit* field = Field(); field && selectionIndex == 0)
        field->deselect();
}

void CAccessibleSkinText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    QLineEdit* field = Field();
    if (!field || selectionIndex != 0)
        return;
    const int length = characterCount();
    if (endOffset == -1)
        endOffset = length;
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, 0, length);
    // The end may lie before the start here. From 6 to 2 the length is -4, which QLineEdit
    // accepts: it selects characters 2 to 5 and leaves the caret at 2.
    field->setSelection(startOffset, endOffset - startOffset);
}

QRect CAccessibleSkinText::characterRect(int offset) const
{
    const QString shown = Shown();
    // Unlike Resolve(), this takes neither -1, -2 nor the length, since only a real character has
    // a rectangle.
    if (offset < 0 || offset >= shown.size())
        return {};
    if (QLineEdit* field = Field()) {
        // The field's own layout, scrolled and aligned as it is drawn, tells for any x the gap
        // between characters nearest it: the gap after a character is nearest from that
        // character's middle on.
        const QFontMetrics metrics(field->font());
        const QRect inside = field->rect().marginsRemoved(field->textMargins());
        const int y = inside.center().y();
        // Wide enough that the search starts with x to the left of all the text and x to its
        // right, however far it is scrolled.
        const int far = metrics.horizontalAdvance(shown) + field->width() + 1;
        int left = -far, right = far;
        // Keeps the gap at left no greater than offset and the gap at right greater, until they
        // are neighbours. Then right is the character's middle: for one 10 pixels wide starting at
        // 30, right ends at 35, and taking off half the width gives 30 again.
        while (right - left > 1) {
            const int x = left + (right - left) / 2;
            (field->cursorPositionAt(QPoint(x, y)) > offset ? right : left) = x;
        }
        const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
        // With neither the top nor the bottom flag the line is centred. QRect's bottom() is the
        // last row inside, hence the + 1.
        const int top = field->alignment() & Qt::AlignTop      ? inside.top()
                        : field->alignment() & Qt::AlignBottom ? inside.bottom() + 1 - metrics.height()
                                                               : inside.top() + (inside.height() - metrics.height()) / 2;
        const QRect local(right - width / 2, top, width, metrics.height());
        return {field->mapToGlobal(local.topLeft()), local.size()};
    }
    // A label is drawn from its top left, its lines broken where its text breaks them.
    const CLabel* label = Label();
    const QFontMetrics metrics(label->m_fontText);
    const int lineStart = int(shown.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    const int line = int(shown.left(lineStart).count(QLatin1Char('\n')));
    const QRect local(metrics.horizontalAdvance(shown.mid(lineStart, offset - lineStart)), line * metrics.lineSpacing(),
                      metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    return {label->mapToGlobal(local.topLeft()), local.size()};
}

int CAccessibleSkinText::offsetAtPoint(const QPoint& point) const
{
    const int length = characterCount();
    if (QLineEdit* field = Field()) {
        const QPoint local = field->mapFromGlobal(point);
        if (!field->rect().contains(local))
            return -1;
        // The field gives the gap between characters nearest the point: the character under it
        // is the one after that gap or the one before.
        const int gap = field->cursorPositionAt(local);
        // In the left half of character 3 the nearest gap is 3, in its right half it is 4, so the
        // character is gap or gap - 1. The rectangle test turns away points beside the text; it
        // uses the screen point because characterRect() answers in screen coordinates.
        for (const int offset : {gap, gap - 1})
            if (offset >= 0 && offset < length && characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    for (int offset = 0; offset < length; ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

// A field scrolls only as far as its caret, so the caret goes there.
void CAccessibleSkinText::scrollToSubstring(int startIndex, int endIndex)
{
    if (QLineEdit* field = Field()) {
        // The second call decides where the caret rests: at the start of the range.
        field->setCursorPosition(std::clamp(endIndex, 0, characterCount()));
        field->setCursorPosition(std::clamp(startIndex, 0, characterCount()));
    }
}

void CAccessibleSkinText::Edit(int startOffset, int endOffset, const QString& text)
{
    QLineEdit* field = Field();
    if (!Editable())
        return;
    // Counted in the field's real text, which is what the selection below works on, not in the
    // shown one.
    const int length = int(field->text().size());
    if (endOffset == -1)
        endOffset = length;
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, startOffset, length);
    // insert() replaces the selection, so selecting must come first. An empty range only moves the
    // caret there, and an empty text only deletes.
    field->setSelection(startOffset, endOffset - startOffset);
    field->insert(text);
}

void CAccessibleSkinText::deleteText(int startOffset, int endOffset) { Edit(startOffset, endOffset, {}); }

void CAccessibleSkinText::insertText(int offset, const QString& text)
{
    // A refused offset must stop here: Edit() would take -1 as start for 0 and -1 as end for the
    // whole length, and so replace everything. Offset -1 from the caller appends and -2 inserts at
    // the caret.
    const int at = Resolve(offset, characterCount());
    if (at >= 0)
        Edit(at, at, text);
}

void CAccessibleSkinText::replaceText(int startOffset, int endOffset, const QString& text)
{
    Edit(startOffset, endOffset, text);
}
