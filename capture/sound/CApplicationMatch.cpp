/*
 * Finds which playing applications a name can mean and words them for the user. Named picks one
 * player per application, and Several lists such players in a message. Both use Describe, so the
 * list's order follows the labels shown.
 */
#include "capture/sound/CApplicationMatch.h"

#include <QStringList>
#include <algorithm>

std::vector<CPulseConnection::Player> CApplicationMatch::Named(const QString& name,
                                                               const std::vector<CPulseConnection::Player>& players)
{
    std::vector<CPulseConnection::Player> whole, part;
    for (const CPulseConnection::Player& p : players) {
        if (!p.Matches(name))
            continue;
        const bool exact = p.application.compare(name, Qt::CaseInsensitive) == 0
                           || p.binary.compare(name, Qt::CaseInsensitive) == 0;
        auto& list = exact ? whole : part;
        // An application with several streams is represented by the first one met, so the result
        // does not hold all its streams.
        if (std::none_of(list.begin(), list.end(), [&](const auto& o) { return SameApplication(o, p); }))
            list.push_back(p);
    }
    // Partial matches count only when no whole name matches: with "Music" and "Music Editor"
    // playing, "music" gives the first alone, "mus" gives both.
    auto& named = whole.empty() ? part : whole;
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
        return Describe(a).compare(Describe(b), Qt::CaseInsensitive) < 0;
    });
    return named;
}

QString CApplicationMatch::Describe(const CPulseConnection::Player& p)
{
    // The binary is added only where it tells more than the application's name.
    if (p.binary.isEmpty() || p.binary == p.application)
        return p.application;
    return p.application.isEmpty() ? p.binary : QStringLiteral("%1 (%2)").arg(p.application, p.binary);
}

QString CApplicationMatch::Several(const QString& name, const std::vector<CPulseConnection::Player>& applications)
{
    QStringList lines;
    for (const CPulseConnection::Player& p : applications)
        lines << QStringLiteral("  ") + Describe(p);
    return tr("Application '%1' matches more than one: give more of the name:").arg(name) + u'\n' + lines.join(u'\n');
}
