/*
 * Presents a spin box both as a number and as editable text. The number side reads and writes the
 * box's Qt properties by name. The text side hands each call to the accessible interface of the
 * line edit inside the box, looked up afresh every time through Field(), Text() and Editable().
 * Where that lookup gives null, reading methods return a neutral answer and changing ones do
 * nothing.
 */
#include "CAccessibleSpinBox.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

CAccessibleSpinBox::CAccessibleSpinBox(QAbstractSpinBox* box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

void* CAccessibleSpinBox::interface_cast(QAccessible::InterfaceType t)
{
    // Both text interfaces are offered without looking for the field first; the methods behind
    // them cope with its absence.
    switch (t) {
    case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
    default: return QAccessibleWidget::interface_cast(t);
    }
}

QString CAccessibleSpinBox::text(QAccessible::Text t) const
{
    // The box's text includes prefix and suffix: 5 with the suffix " ms" reads "5 ms" here, while
    // currentValue() gives the bare 5.
    if (t == QAccessible::Value)
        return static_cast<const QAbstractSpinBox*>(widget())->text();
    return QAccessibleWidget::text(t);
}

// QSpinBox and QDoubleSpinBox name their value and range alike.
QVariant CAccessibleSpinBox::currentValue() const { return widget()->property("value"); }
// Writing the property runs the box's own setter, which keeps the value in range: 150 in a
// QSpinBox with a maximum of 100 becomes 100.
void CAccessibleSpinBox::setCurrentValue(const QVariant& value) { widget()->setProperty("value", value); }
// A box without a property of this name gives an invalid QVariant.
QVariant CAccessibleSpinBox::maximumValue() const { return widget()->property("maximum"); }
QVariant CAccessibleSpinBox::minimumValue() const { return widget()->property("minimum"); }
QVariant CAccessibleSpinBox::minimumStepSize() const { return widget()->property("singleStep"); }

// Finds the line edit by the object name Qt gives it, among direct children only. The interface
// belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface* CAccessibleSpinBox::Field() const
{
    // The box's own field, which Qt keeps out of the accessible tree.
    auto* field = widget()->findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit"), Qt::FindDirectChildrenOnly);
    return field ? QAccessible::queryAccessibleInterface(field) : nullptr;
}

QAccessibleTextInterface* CAccessibleSpinBox::Text() const
{
    // Null either when there is no field or when its interface has no text side; callers need only
    // one test.
    QAccessibleInterface* field = Field();
    return field ? field->textInterface() : nullptr;
}

QAccessibleEditableTextInterface* CAccessibleSpinBox::Editable() const
{
    QAccessibleInterface* field = Field();
    return field ? field->editableTextInterface() : nullptr;
}

// The ends are set before the field is asked, so the caller never reads unset values when there is
// none.
void CAccessibleSpinBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    if (QAccessibleTextInterface* t = Text())
        t->selection(selectionIndex, startOffset, endOffset);
}

int CAccessibleSpinBox::selectionCount() const
{
    QAccessibleTextInterface* t = Text();
    // No field counts as no selection, in keeping with the -1 ends above.
    return t ? t->selectionCount() : 0;
}

void CAccessibleSpinBox::addSelection(int startOffset, int endOffset)
{
    if (QAccessibleTextInterface* t = Text())
        t->addSelection(startOffset, endOffset);
}

void CAccessibleSpinBox::removeSelection(int selectionIndex)
{
    if (QAccessibleTextInterface* t = Text())
        t->removeSelection(selectionIndex);
}

void CAccessibleSpinBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (QAccessibleTextInterface* t = Text())
        t->setSelection(selectionIndex, startOffset, endOffset);
}

int CAccessibleSpinBox::cursorPosition() const
{
    QAccessibleTextInterface* t = Text();
    return t ? t->cursorPosition() : 0;
}

void CAccessibleSpinBox::setCursorPosition(int position)
{
    if (QAccessibleTextInterface* t = Text())
        t->setCursorPosition(position);
}

QString CAccessibleSpinBox::text(int startOffset, int endOffset) const
{
    QAccessibleTextInterface* t = Text();
    return t ? t->text(startOffset, endOffset) : QString();
}

// Offsets pass through unchanged and count in the field's text, prefix and suffix included: in "5
// ms", offset 2 is the "m". Both ends start at -1, the same answer as for a refused offset.
QString CAccessibleSpinBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    *startOffset = *endOffset = -1;
    QAccessibleTextInterface* t = Text();
    return t ? t->textBeforeOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QString CAccessibleSpinBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    *startOffset = *endOffset = -1;
    QAccessibleTextInterface* t = Text();
    return t ? t->textAfterOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QString CAccessibleSpinBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    *startOffset = *endOffset = -1;
    QAccessibleTextInterface* t = Text();
    return t ? t->textAtOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

int CAccessibleSpinBox::characterCount() const
{
    QAccessibleTextInterface* t = Text();
    return t ? t->characterCount() : 0;
}

QRect CAccessibleSpinBox::characterRect(int offset) const
{
    QAccessibleTextInterface* t = Text();
    // The field already answers in screen coordinates, so nothing is translated for the box.
    return t ? t->characterRect(offset) : QRect();
}

int CAccessibleSpinBox::offsetAtPoint(const QPoint& point) const
{
    QAccessibleTextInterface* t = Text();
    // -1 means no character lies at the point.
    return t ? t->offsetAtPoint(point) : -1;
}

void CAccessibleSpinBox::scrollToSubstring(int startIndex, int endIndex)
{
    if (QAccessibleTextInterface* t = Text())
        t->scrollToSubstring(startIndex, endIndex);
}

// Without a field the run is reported as -1 to -1 with no attributes.
QString CAccessibleSpinBox::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    QAccessibleTextInterface* t = Text();
    return t ? t->attributes(offset, startOffset, endOffset) : QString();
}

void CAccessibleSpinBox::deleteText(int startOffset, int endOffset)
{
    // Editing changes the field's text, which the box then interprets by its own rules;
    // setCurrentValue() sets the number directly.
    if (QAccessibleEditableTextInterface* e = Editable())
        e->deleteText(startOffset, endOffset);
}

void CAccessibleSpinBox::insertText(int offset, const QString& text)
{
    if (QAccessibleEditableTextInterface* e = Editable())
        e->insertText(offset, text);
}

void CAccessibleSpinBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    // The range goes on as given; the field's interface gives -1 and out-of-range ends their
    // meaning.
    if (QAccessibleEditableTextInterface* e = Editable())
        e->replaceText(startOffset, endOffset, text);
}
