#pragma once
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class CLabel;
class QLineEdit;

// A text field (a skinned edit, the format box's text, or any of Qt's line edits) or a skinned
// label as a screen reader reads it: its text by characters, words, sentences, lines and as a
// whole, at any offset, with its caret and selection; a field's text can be edited through it.
//
// Qt 6.4's own text interface loops for ever when asked for the word or sentence at the end of a
// line edit, and gives every character a run of text attributes that ends where it starts, after
// which a screen reader reads "300" as "30" and "0" as nothing. Asked at an offset, the answer
// here is the item of that kind that holds it: a character, a word or the run of spaces and signs
// between two words, a sentence, a line with its line break, or the whole text. At the end of the
// text there is no character, but the last word, sentence and line are still there. Offset -1
// stands for the end and -2 for the caret; any other offset outside the text is refused (an empty
// text and -1 for both ends). Where there is no item before or after, the text is empty and both
// ends lie where it would begin.
class CAccessibleSkinText : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit CAccessibleSkinText(QLineEdit* field);
    explicit CAccessibleSkinText(CLabel* label);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The editable text interface: each edit goes through the field as typing would, so a
    // read-only field refuses it and the field's validator and length limit hold.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // Where the items of a kind begin and end in a text, in order, from 0 to its length.
    static QList<int> Boundaries(const QString& text, QAccessible::TextBoundaryType boundaryType);

private:
    QLineEdit* Field() const;
    const CLabel* Label() const;
    // The text as the screen shows it: a password field's bullets, nothing for one that echoes
    // nothing.
    QString Shown() const;
    bool Editable() const;
    // -1 is the end and -2 the caret; -1 for an offset outside the text.
    int Resolve(int offset, int length) const;
    // The item before (-1), at (0) or after (1) the offset, as the class comment says.
    QString Item(int offset, QAccessible::TextBoundaryType boundaryType, int direction, int* startOffset,
                 int* endOffset) const;
    // Replaces the range with the text, as a paste over a selection would.
    void Edit(int startOffset, int endOffset, const QString& text);
};
