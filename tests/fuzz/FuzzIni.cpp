// Feeds arbitrary bytes through the description reader and every record parser.
#include "skin/CIniFile.h"
#include "skin/CSkinDescription.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CIniText ini(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const SectionSpec& layout : SkinSections()) {
        const CIniText::Section* s = ini.Find(QString::fromLatin1(layout.section));
        if (!s)
            continue;
        for (const CIniText::Entry& e : s->entries) {
            // The reader cuts values at kMaxValue characters, so a longer entry stops the run.
            if (e.value.size() > CIniFile::kMaxValue)
                __builtin_trap();
            const SkinRecord r = ParseRecord(layout, e.value);
            // However few fields the text has, the record must hold one per layout field: short
            // text repeats its last field to fill the rest.
            if (r.fields.size() != layout.fields.size())
                __builtin_trap();
        }
    }
    return 0;
}
