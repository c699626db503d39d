/*
 * Parses the bytes of an INI file once and answers every later lookup from that fixed result. The
 * CIniFile constructor reads the file and hands the bytes to CIniText, which decodes them, splits
 * them into lines and fills vectors in file order, with hash indexes from case-folded names to
 * first positions. Lookups go through the indexes, listings walk the vectors. A file that cannot
 * be opened reads as empty bytes, so callers get their defaults and no error.
 */
#include "CIniFile.h"

#include "Blank.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Drops one matching pair only: "a" in double quotes becomes a, while a value that opens with one
// kind of quote and ends with the other stays whole. The size test keeps a lone quote from
// matching itself.
QString Unquote(QString value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

QString CIniText::Decode(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    // Stateless makes a sequence cut off at the end count as an error, so such text falls back to
    // Latin-1 too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(view.data(), view.size());
}

CIniText::CIniText(const QByteArray& bytes)
{
    const QString text = Decode(bytes);
    Section* current = nullptr; // keys before the first header belong nowhere
    qsizetype pos = 0;
    // The bound includes text.size(): a pass there sees an empty line, skips it and moves pos past
    // the end.
    while (pos <= text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QString line = TrimBlanks(QStringView(text).mid(pos, end - pos));
        // CRLF counts as one line end.
        pos = end + ((end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') ? 2 : 1);

        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            // The last bracket closes the name, so "[a]b]" names the section "a]b". A line without
            // one falls through and is tried as a key.
            const qsizetype close = line.lastIndexOf(u']');
            if (close > 0) {
                m_sections.push_back({TrimBlanks(QStringView(line).mid(1, close - 1)), {}, {}});
                // The push_back above may move all sections, so current has to be taken again
                // after each one.
                current = &m_sections.back();
                const QString folded = current->name.toCaseFolded();
                if (!m_sectionIndex.contains(folded))
                    m_sectionIndex.insert(folded, qsizetype(m_sections.size() - 1));
                continue;
            }
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || !current)
            continue;
        QString value = Unquote(TrimBlanks(QStringView(line).mid(eq + 1)));
        value.truncate(CIniFile::kMaxValue);
        current->entries.push_back({TrimBlanks(QStringView(line).left(eq)), std::move(value)});
        const QString folded = current->entries.back().key.toCaseFolded();
        // A repeated key is stored but not indexed: GetString sees the first value, while
        // GetKeyNames lists both.
        if (!current->keyIndex.contains(folded))
            current->keyIndex.insert(folded, qsizetype(current->entries.size() - 1));
    }
}

const CIniText::Section* CIniText::Find(const QString& section) const
{
    const auto it = m_sectionIndex.constFind(section.toCaseFolded());
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[size_t(*it)];
}

const CIniText::Entry* CIniText::Find(const Section& section, const QString& key)
{
    const auto it = section.keyIndex.constFind(key.toCaseFolded());
    return it == section.keyIndex.cend() ? nullptr : &section.entries[size_t(*it)];
}

CIniFile::CIniFile() : m_pText(std::make_shared<const CIniText>(QByteArray())) {}

CIniFile::CIniFile(QString path) : m_strPath(std::move(path))
{
    const QByteArray bytes = ReadFile(m_strPath);
    m_bWideText = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0');
    m_pText = std::make_shared<const CIniText>(bytes);
}

QString CIniFile::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    if (const CIniText::Section* s = m_pText->Find(section))
        if (const CIniText::Entry* e = CIniText::Find(*s, key))
            return e->value;
    return defaultValue;
}

bool CIniFile::GetKeyNames(const QString& section, QStringList& names) const
{
    names.clear();
    if (const CIniText::Section* s = m_pText->Find(section))
        for (const CIniText::Entry& e : s->entries)
            names << e.key;
    return !names.isEmpty();
}

bool CIniFile::GetSectionNames(QStringList& names) const
{
    names.clear();
    for (const CIniText::Section& s : m_pText->Sections())
        if (m_pText->Find(s.name) == &s)
            names << s.name;
    return !names.isEmpty();
}
