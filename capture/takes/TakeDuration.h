#pragma once
#include <QString>
#include <optional>

namespace TakeDuration {

// A take's length as people type it, in seconds: "90", "90s", "1.5", "2m", "1m30s", "1h",
// "1h30m", "1:30" (minutes and seconds), "1:30:00", "0:00:03". None for anything else, for no
// time at all, and for more than a week.
std::optional<double> Parse(const QString& text);
// "1:30:00" or "1:30" for that many seconds, as the status view shows a time left.
QString Format(double seconds);

inline constexpr double kMaxSeconds = 7 * 24 * 3600.0;

} // namespace TakeDuration
