#include "capture/takes/TakeDuration.h"

#include <QRegularExpression>
#include <cmath>

namespace TakeDuration {

std::optional<double> Parse(const QString& text)
{
    const QString t = text.trimmed();
    double seconds = -1;
    // h:mm:ss or m:ss; the seconds may have a fraction, the fields after the first are below 60.
    static const QRegularExpression clock(QStringLiteral("^(?:(\\d+):)?(\\d+):(\\d{1,2}(?:\\.\\d+)?)$"));
    // Units in their order, each once; a fraction only in the last.
    static const QRegularExpression units(
        QStringLiteral("^(?:(\\d+(?:\\.\\d+)?)h)?(?:(\\d+(?:\\.\\d+)?)m)?(?:(\\d+(?:\\.\\d+)?)s?)?$"));
    if (const auto m = clock.match(t); m.hasMatch()) {
        const bool hours = !m.captured(1).isEmpty();
        const double h = hours ? m.captured(1).toDouble() : 0, min = m.captured(2).toDouble(), s = m.captured(3).toDouble();
        if ((hours && min >= 60) || s >= 60)
            return std::nullopt;
        seconds = h * 3600 + min * 60 + s;
    } else if (const auto u = units.match(t); u.hasMatch() && !t.isEmpty()) {
        int last = 0;
        for (int i = 1; i <= 3; ++i)
            if (!u.captured(i).isEmpty())
                last = i;
        for (int i = 1; i < last; ++i)
            if (u.captured(i).contains(u'.'))
                return std::nullopt;
        seconds = u.captured(1).toDouble() * 3600 + u.captured(2).toDouble() * 60 + u.captured(3).toDouble();
    }
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > kMaxSeconds)
        return std::nullopt;
    return seconds;
}

QString Format(double seconds)
{
    const qint64 s = qint64(std::ceil(std::max(0.0, seconds)));
    const QLatin1Char zero('0');
    return s >= 3600 ? QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60, 2, 10, zero).arg(s % 60, 2, 10, zero)
                     : QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, zero);
}

} // namespace TakeDuration
