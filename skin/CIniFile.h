#pragma once
#include <QString>
#include <QStringList>

// One INI file, read the way skin authors' tools on the original platform read it:
// case-insensitive names, the first section and key of a name win, quotes around a value
// dropped, values cut at 2047 characters, anything missing gives the default.
class CIniFile {
public:
    CIniFile() = default;
    explicit CIniFile(QString path) : m_strPath(std::move(path)) {}

    const QString& Path() const { return m_strPath; }

    QString GetString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    // The key names of the section in file order; false when there are none.
    bool GetKeyNames(const QString& section, QStringList& names) const;
    bool GetSectionNames(QStringList& names) const;

    static constexpr int kMaxValue = 2047;

private:
    QString m_strPath;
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
    };

    // The first section of that name, or null.
    const Section* Find(const QString& section) const;
    const std::vector<Section>& Sections() const { return m_sections; }

    // Bytes as UTF-8 when valid, else Latin-1; a byte-order mark is skipped.
    static QString Decode(const QByteArray& bytes);

private:
    std::vector<Section> m_sections;
};
