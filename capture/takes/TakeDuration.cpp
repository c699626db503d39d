#include "capture/takes/TakeDuration.h"

#include "capture/takes/CMp3Writer.h"

#include <QRegularExpression>
#include <cmath>

namespace TakeDuration {

bool IsLength(double seconds, double most)
{
    // Less than a frame would be a limit of no frames: no limit at all.
    return std::isfinite(seconds) && seconds * CMp3Writer::kSampleRate >= 1 && seconds <= most;
}

std::optional<double> Parse(const QString& text, double most)
{
    const QString t = text.trimmed();
    // h:mm:ss or m:ss, the seconds with a fraction if need be; or units in their order, each
    // once, a fraction only in the last.
    static const QRegularExpression clock(QStringLiteral("^(?:(\\d+):)?(\\d+):(\\d{1,2}(?:\\.\\d+)?)$"));
    static const QRegularExpression units(
        QStringLiteral("^(?:(\\d+(?:\\.\\d+)?)h)?(?:(\\d+(?:\\.\\d+)?)m)?(?:(\\d+(?:\\.\\d+)?)s?)?$"));
    QRegularExpressionMatch m = clock.match(t);
    if (!m.hasMatch())
        m = units.match(t);
    if (!m.hasMatch() || t.isEmpty())
        return std::nullopt;
    // Hours, minutes and seconds; each part after the first given is below 60.
    double seconds = 0;
    bool first = true;
    const double scale[3] = {3600, 60, 1};
    for (int i = 1; i <= 3; ++i) {
        if (m.captured(i).isEmpty())
            continue;
        const double part = m.captured(i).toDouble();
        if (!first && part >= 60)
            return std::nullopt;
        if (m.captured(i).contains(u'.') && i < m.lastCapturedIndex())
            return std::nullopt;
        first = false;
        seconds += part * scale[i - 1];
    }
    if (!IsLength(seconds, most))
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
