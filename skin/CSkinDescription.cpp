/*
 * Describes the skin's sections as a table and turns comma-separated text into typed records by
 * following it. ReadSingleRecord and ReadNumberedRecords fetch values from the INI file and pass
 * them to ParseRecord, which consumes the text from left to right, one field spec after another.
 * The order of fields in the table is therefore the file format itself. The getters of SkinRecord
 * look a field up by name and give a neutral value when it is absent or holds another type.
 */
#include "CSkinDescription.h"

#include "SkinFields.h"

#include <cstring>

namespace {

using T = FieldType;

// Used by TASKBARBUTTON and BUTTONINFO and, through OptionFields, by OPTIONINFO and CHECKINFO, so
// a change here alters the format of four sections.
std::vector<FieldSpec> ButtonFields()
{
    return {{"name", T::Name}, {"strip", T::File}, {"rect", T::Rect}, {"tip", T::Text}, {"twoState", T::TFlag}};
}

std::vector<FieldSpec> OptionFields()
{
    auto f = ButtonFields();
    // Goes last because position counts: as rect takes four parts, "checked" is the ninth part of
    // the record.
    f.push_back({"checked", T::TFlag});
    return f;
}

std::vector<FieldSpec> LabelFields()
{
    return {{"name", T::Name}, {"rect", T::Rect},    {"text", T::Text},
            {"face", T::Text}, {"size", T::Integer}, {"colour", T::Colour}};
}

} // namespace

const std::vector<SectionSpec>& SkinSections()
{
    // Built on the first call and kept until the program ends, so references to its elements stay
    // valid.
    static const std::vector<SectionSpec> sections = {
        {"Screen", "Main", true, {{"file", T::File}}},
        {"TRANSPARENT", "COLOR", true, {{"colour", T::Colour}}},
        {"CONTROL", "CONTROL", false, {{"rect", T::Rect}}},
        {"TASKBARBUTTON", nullptr, false, ButtonFields()},
        {"ICON", "ICON", false, {{"file", T::File}, {"rect", T::Rect}}},
        {"BUTTONINFO", nullptr, false, ButtonFields()},
        {"SLIDERINFO",
         nullptr,
         false,
         {{"name", T::Name},
          {"channel", T::File},
          {"thumb", T::File},
          {"activeThumb", T::File},
          {"rect", T::Rect},
          {"orientation", T::Orientation},
          {"pos", T::Integer},
          {"tip", T::Text}}},
        {"OPTIONINFO", nullptr, false, OptionFields()},
        {"CHECKINFO", nullptr, false, OptionFields()},
        {"CAPTION", "CAPTION", false, LabelFields()},
        {"LABELINFO", nullptr, false, LabelFields()},
        {"EDITBOXINFO",
         nullptr,
         false,
         {{"name", T::Name},
          {"rect", T::Rect},
          {"background", T::Colour},
          {"textColour", T::Colour},
          {"border", T::Colour},
          {"enabled", T::Enabled}}},
        {"LISTBOXINFO",
         nullptr,
         false,
         {{"name", T::Name},
          {"rect", T::Rect},
          {"background", T::Colour},
          {"textColour", T::Colour},
          {"selBackground", T::Colour},
          {"selTextColour", T::Colour},
          {"scroll", T::ScrollFiles}}},
        {"COMBOBOXINFO",
         nullptr,
         false,
         {{"name", T::Name},
          {"rect", T::Rect},
          {"strip", T::File},
          {"editBackground", T::Colour},
          {"editTextColour", T::Colour},
          {"editBorder", T::Colour},
          {"listBackground", T::Colour},
          {"listTextColour", T::Colour},
          {"listSelBackground", T::Colour},
          {"listSelTextColour", T::Colour},
          {"scroll", T::ScrollFiles}}},
        {"PROGRESSINFO", nullptr, false, {{"name", T::Name}, {"rect", T::Rect}, {"segment", T::File}}},
    };
    return sections;
}

const SectionSpec& SkinSection(const char* section)
{
    // The match is exact, case included, unlike section lookups in the INI file. An unknown name
    // throws instead of returning a null.
    for (const SectionSpec& s : SkinSections())
        if (std::strcmp(s.section, section) == 0)
            return s;
    throw std::out_of_range(section);
}

SkinRecord ParseRecord(const SectionSpec& layout, const QString& text)
{
    SkinRecord rec;
    rec.section = QString::fromLatin1(layout.section);
    rec.raw = text;
    QString rest = text;
    for (const FieldSpec& f : layout.fields) {
        FieldValue v;
        // Runs only in the cases that call it, so Rect and ScrollFiles can take several parts from
        // rest themselves. With wholeValue the text comes back uncut, so a file name may contain
        // commas.
        const auto token = [&] { return layout.wholeValue ? text : NextToken(rest); };
        switch (f.type) {
        case T::Name:
        case T::File:
        // A short record repeats its last part here: a button "a,b.bmp,1,2,3,4" leaves "4" in rest
        // after the rect, so tip becomes "4" and twoState, not starting with "T", is false.
        case T::Text: v = token(); break;
        case T::Integer: v = AtoI(token()); break;
        case T::Rect: v = ParseRect(rest); break;
        case T::Colour: v = ParseColor(token()); break;
        case T::TFlag: v = ParseTFlag(token()); break;
        case T::Orientation: v = token().startsWith(QLatin1Char('V')); break;
        case T::Enabled: v = token() == QLatin1String("TRUE"); break;
        case T::ScrollFiles: {
            QStringList files;
            for (int i = 0; i < 7; ++i)
                files << NextToken(rest);
            v = files;
            break;
        }
        }
        // Stores the pointer, not the characters, so the name must outlive the record; the table
        // uses string literals.
        rec.fields.emplace_back(f.name, std::move(v));
    }
    return rec;
}

std::optional<SkinRecord> ReadSingleRecord(const CIniFile& ini, const SectionSpec& layout)
{
    const QString value = ini.GetString(QString::fromLatin1(layout.section), QString::fromLatin1(layout.key), QString());
    if (value.isEmpty())
        return std::nullopt;
    return ParseRecord(layout, value);
}

std::vector<SkinRecord> ReadNumberedRecords(const CIniFile& ini, const SectionSpec& layout)
{
    const QString section = QString::fromLatin1(layout.section);
    QStringList keys;
    ini.GetKeyNames(section, keys);
    std::vector<SkinRecord> records;
    // The number of keys sets the range, not their names: with keys 1, 2 and 5 the loop asks for
    // 1, 2 and 3, and 5 is not read.
    const int last = int(std::min<qsizetype>(keys.size(), kMaxRecords));
    for (int i = 0; i < last; ++i) {
        const QString value = ini.GetString(section, QString::number(i + 1), QString());
        if (value.isEmpty())
            continue;
        SkinRecord rec = ParseRecord(layout, value);
        // Counts the records kept, not the key: if key 2 is empty, key 3 gets index 1.
        rec.index = int(records.size());
        records.push_back(std::move(rec));
    }
    return records;
}

const FieldValue* SkinRecord::Find(const char* field) const
{
    for (const auto& [name, value] : fields)
        if (std::strcmp(name, field) == 0)
            return &value;
    return nullptr;
}

// Never throws: a missing field or one of another type gives V{}, which is an empty string, 0,
// false or an empty list.
template <class V> static V Get(const SkinRecord& r, const char* field)
{
    const FieldValue* v = r.Find(field);
    const V* p = v ? std::get_if<V>(v) : nullptr;
    return p ? *p : V{};
}

QString SkinRecord::Str(const char* field) const { return Get<QString>(*this, field); }
int32_t SkinRecord::Int(const char* field) const { return Get<int32_t>(*this, field); }
CRect SkinRecord::Rect(const char* field) const { return Get<CRect>(*this, field); }
// Does not use Get, because a default COLORREF is 0, which is black; CLR_NONE lets callers tell a
// missing colour from a black one.
COLORREF SkinRecord::Colour(const char* field) const
{
    const FieldValue* v = Find(field);
    const COLORREF* p = v ? std::get_if<COLORREF>(v) : nullptr;
    return p ? *p : CLR_NONE;
}
bool SkinRecord::Flag(const char* field) const { return Get<bool>(*this, field); }
QStringList SkinRecord::Files(const char* field) const { return Get<QStringList>(*this, field); }
