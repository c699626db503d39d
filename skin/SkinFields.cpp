/*
 * Reads typed values from the comma-separated fields of a record. NextToken cuts fields off the
 * caller's string, ParseRect takes four that way, and AtoI and ParseColor both get their digits
 * from ReadDigits. No function here reports an error: a number ends at the first character that
 * does not fit, and without digits it is 0.
 */
#include "SkinFields.h"

#include "Blank.h"

namespace {

// Digits from pos in the given base, wrapping like a 32-bit register.
uint32_t ReadDigits(const QString& s, qsizetype pos, int base)
{
    uint32_t v = 0;
    for (; pos < s.size(); ++pos) {
        const char16_t c = s[pos].unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0 || d >= base)
            break;
        // Unsigned arithmetic wraps without undefined behaviour: 4294967297 gives 1.
        v = v * uint32_t(base) + uint32_t(d);
    }
    return v;
}

} // namespace

QString NextToken(QString& rest)
{
    const qsizetype comma = rest.indexOf(u',');
    QString field;
    if (comma >= 0) {
        field = rest.left(comma);
        rest.remove(0, comma + 1);
    } else {
        field = rest;
    }
    rest = TrimBlanks(rest);
    return field;
}

CRect ParseRect(QString& rest)
{
    CRect r;
    r.left = AtoI(NextToken(rest));
    r.top = AtoI(NextToken(rest));
    r.right = AtoI(NextToken(rest));
    r.bottom = AtoI(NextToken(rest));
    return r;
}

int32_t AtoI(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const uint32_t v = ReadDigits(text, i, 10);
    // Negating while still unsigned lets "-2147483648" through without signed overflow.
    return int32_t(negative ? 0u - v : v);
}

COLORREF ParseColor(const QString& text)
{
    if (text.isEmpty())
        return CLR_NONE;
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    uint32_t bits;
    if (text.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        bits = ReadDigits(text, i + 2, 16);
    } else {
        bits = uint32_t(AtoI(text.mid(i)));
    }
    // Red is the high byte: "0x102030" gives RGB(16, 32, 48) and decimal "255" pure blue. Bits
    // above the lower 24 are ignored.
    return RGB(int((bits >> 16) & 0xFF), int((bits >> 8) & 0xFF), int(bits & 0xFF));
}
