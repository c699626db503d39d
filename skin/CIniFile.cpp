#include "CIniFile.h"

#include "Blank.h"

#include <QFile>
#include <QStringDecoder>

namespace {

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
            const qsizetype close = line.lastIndexOf(u']');
            if (close > 0) {
                m_sections.push_back({TrimBlanks(QStringView(line).mid(1, close - 1)), {}});
                current = &m_sections.back();
                continue;
            }
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || !current)
            continue;
        QString value = Unquote(TrimBlanks(QStringView(line).mid(eq + 1)));
        value.truncate(CIniFile::kMaxValue);
        current->entries.push_back({TrimBlanks(QStringView(line).left(eq)), std::move(value)});
    }
}

const CIniText::Section* CIniText::Find(const QString& section) const
{
    for (const Section& s : m_sections)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

QString CIniFile::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const CIniText ini(ReadFile(m_strPath));
    if (const CIniText::Section* s = ini.Find(section))
        for (const CIniText::Entry& e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                return e.value;
    return defaultValue;
}

bool CIniFile::GetKeyNames(const QString& section, QStringList& names) const
{
    names.clear();
    const CIniText ini(ReadFile(m_strPath));
    if (const CIniText::Section* s = ini.Find(section))
        for (const CIniText::Entry& e : s->entries)
            names << e.key;
    return !names.isEmpty();
}

bool CIniFile::GetSectionNames(QStringList& names) const
{
    names.clear();
    const CIniText ini(ReadFile(m_strPath));
    for (const CIniText::Section& s : ini.Sections())
        if (!names.contains(s.name, Qt::CaseInsensitive))
            names << s.name;
    return !names.isEmpty();
}
