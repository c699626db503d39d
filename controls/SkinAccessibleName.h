#pragma once
#include <QString>

class QWidget;

// The name a screen reader says for a skinned element: the one the program gave it, else the
// skin's tip, else its element name in words ("BUTTON_BROWSE2" is "Browse 2"). Never empty.
namespace SkinAccessibleName {

QString Of(const QWidget* element, const QString& elementName);
// "BUTTON_BROWSE2" → "Browse 2": the kind's prefix goes, words are capitalised.
QString FromElementName(const QString& elementName);

} // namespace SkinAccessibleName
