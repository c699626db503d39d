#pragma once
#include "platform/Colour.h"
#include "platform/SkinRect.h"

#include <QString>
#include <cstdint>

// Takes the next comma-separated field off the front of a record. The field keeps any spaces
// before its comma; the rest is trimmed at both ends. Without a comma the whole rest is the
// field and stays, so a short record repeats its last field.
QString NextToken(QString& rest);

// Four fields as left, top, right, bottom.
CRect ParseRect(QString& rest);

// "0xRRGGBB" or decimal 0xRRGGBB bits as a colour reference; empty text is CLR_NONE.
// Text that is not a number reads as 0 (black), as the number reader yields for it.
COLORREF ParseColor(const QString& text);

// Text to integer as C's atoi reads it: blanks, sign, digits; anything else ends it.
int32_t AtoI(const QString& text);

// True when the field starts with an upper-case "T".
inline bool ParseTFlag(const QString& field) { return field.startsWith(QLatin1Char('T')); }

// The longest record the format defines.
inline constexpr int kMaxRecord = 259;
