#pragma once
#include "CIniFile.h"
#include "platform/Colour.h"
#include "platform/SkinRect.h"

#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

// The sections of a skin description and the fields of their records, read in record order.
enum class FieldType {
    Name,        // compared exactly
    File,        // bitmap file relative to the description
    Integer,     // as atoi
    Rect,        // four integers
    Colour,      // ParseColor
    TFlag,       // starts with "T"
    Text,        // shown unchanged
    Orientation, // vertical when it starts with "V"
    Enabled,     // exactly "TRUE"
    ScrollFiles, // the seven scroll bar images
};

struct FieldSpec {
    const char* name;
    FieldType type;
};

struct SectionSpec {
    const char* section;
    const char* key;     // the one key of a single-record section; null for numbered sections
    bool wholeValue;     // the value is one field, not split at commas
    std::vector<FieldSpec> fields;
    bool IsNumbered() const { return key == nullptr; }
};

using FieldValue = std::variant<QString, int32_t, CRect, COLORREF, bool, QStringList>;

struct SkinRecord {
    QString section;
    int index = -1; // position in its kind's list; -1 for single-record sections
    QString raw;
    std::vector<std::pair<const char*, FieldValue>> fields;

    const FieldValue* Find(const char* field) const;
    QString Str(const char* field) const;
    int32_t Int(const char* field) const;
    CRect Rect(const char* field) const;
    COLORREF Colour(const char* field) const;
    bool Flag(const char* field) const;
    QStringList Files(const char* field) const;
};

// Every section a skinned window reads, in load order ("PROGRESSINFO" last).
const std::vector<SectionSpec>& SkinSections();
const SectionSpec& SkinSection(const char* section);

SkinRecord ParseRecord(const SectionSpec& layout, const QString& text);

// The record of a single-record section; none when it is missing or empty.
std::optional<SkinRecord> ReadSingleRecord(const CIniFile& ini, const SectionSpec& layout);

// The most records of one numbered section that a window builds.
inline constexpr int kMaxRecords = 1000;

// The records of a numbered section: keys "1" … N for the N keys the section lists (at most
// kMaxRecords), empty ones skipped.
std::vector<SkinRecord> ReadNumberedRecords(const CIniFile& ini, const SectionSpec& layout);
