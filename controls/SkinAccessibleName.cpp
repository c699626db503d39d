/*
 * Builds a spoken name for an element by trying one source after another, with a fixed text as the
 * last resort.
 */
#include "SkinAccessibleName.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>

namespace SkinAccessibleName {

QString Of(const QWidget* element, const QString& elementName)
{
    if (!element->accessibleName().isEmpty())
        return element->accessibleName();
    if (!element->toolTip().isEmpty())
        return element->toolTip();
    return FromElementName(elementName);
}

QString FromElementName(const QString& elementName)
{
    QString words = elementName;
    words.remove(QRegularExpression(QStringLiteral("^(BUTTON|CHECK|OPTION|RADIO|SLIDER|LABEL|EDIT|COMBO|LIST|PROGRESS)_")));
    words.replace(u'_', u' ');
    // Sets a closing number apart, so "CHECK_ZONE12" ends as "Zone 12"; a name of digits alone is
    // left whole.
    words.replace(QRegularExpression(QStringLiteral("(\\D)(\\d+)$")), QStringLiteral("\\1 \\2"));
    words = words.trimmed().toLower();
    // A bare prefix such as "BUTTON_" leaves nothing, and taking the first letter below needs one.
    if (words.isEmpty())
        return QCoreApplication::translate("SkinAccessibleName", "Unnamed element");
    words[0] = words[0].toUpper();
    return words;
}

} // namespace SkinAccessibleName
