#pragma once
#include <QString>
#include <optional>

namespace TakeDuration {

// The longest take of a set length, and the most of a silence that a take skipping silence keeps.
inline constexpr double kMaxSeconds = 7 * 24 * 3600.0;
inline constexpr double kMaxSilenceSeconds = 3600;

// A length as people type it, in seconds: "90", "90s", "1.5", "2m", "1m30s", "1h", "1h30m",
// "1:30" (minutes and seconds), "1:30:00", "0:00:03". The first part may be as large as it
// likes ("90s", "90m"); every part after it is below 60, in units and clock forms alike ("1m90s"
// and "1:90" are typing slips, not 150 s). None for anything else, for less than one frame of a
// take, and for more than most.
std::optional<double> Parse(const QString& text, double most = kMaxSeconds);
// Whether a number of seconds from elsewhere (the session bus) is a length by the same bounds.
bool IsLength(double seconds, double most = kMaxSeconds);
// "1:30:00" or "1:30" for that many seconds, as the status view shows a time left.
QString Format(double seconds);

} // namespace TakeDuration
