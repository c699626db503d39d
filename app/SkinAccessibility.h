#pragma once
#include <QString>

class QAccessibleInterface;
class QObject;

// How the skinned window reads to a screen reader. The program, not the skin, names the elements
// it knows by their element names; the skin's tips stay their tooltips. One factory gives the
// skinned controls and the capture control's views their roles, values and actions, and every
// text field and spin box the program shows (Qt's dialogs' too) a text interface of its own.
namespace SkinAccessibility {

// The program's name for an element ("BUTTON_PLAY" → "Record"); empty for one it does not know.
QString NameOf(const QString& elementName);
// Installs the factory, once a process.
void Install();
QAccessibleInterface* Factory(const QString& className, QObject* object);

} // namespace SkinAccessibility
