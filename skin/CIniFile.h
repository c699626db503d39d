#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class CIniText;

// One INI file, read the way skin authors' tools on the original platform read it:
// case-insensitive names, the first section and key of a name win, quotes around a value
// dropped, values cut at 2047 characters, anything missing gives the default.
// The file is read and parsed once, when the object is made; copies share what was read.
class CIniFile {
public:
    CIniFile();
    explicit CIniFile(QString path);

    const QString& Path() const { return m_strPath; }
    // The file is UTF-16 (or holds NUL bytes), which these rules cannot read.
    bool IsWideText() const { return m_bWideText; }

    QString GetString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    // The key names of the section in file order; false when there are none.
    bool GetKeyNames(const QString& section, QStringList& names) const;
    bool GetSectionNames(QStringList& names) const;

    static constexpr int kMaxValue = 2047;

private:
    QString m_strPath;
    std::shared_ptr<const CIniText> m_pText;
    bool m_bWideText = false;
};

// The same rules over text already in memory.
class CIniText {
public:
    explicit CIniText(const QByteArray& bytes);

    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        QHash<QString, qsizetype> keyIndex; // case-folded key to its first entry
    };

    // The first section of that name, or null.
    const Section* Find(const QString& section) const;
    // The first entry of that key in the section, or null.
    static const Entry* Find(const Section& section, const QString& key);
    const std::vector<Section>& Sections() const { return m_sections; }

    // Bytes as UTF-8 when valid, else Latin-1; a byte-order mark is skipped.
    static QString Decode(const QByteArray& bytes);

private:
    std::vector<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // case-folded name to its first section
};
