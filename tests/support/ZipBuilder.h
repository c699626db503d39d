#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// Writes real ZIP files for tests, including ones no honest tool would make.
class ZipBuilder {
public:
    ZipBuilder& Add(const QString& name, const QByteArray& data);
    // A member stored as a Unix symbolic link to target.
    ZipBuilder& AddSymlink(const QString& name, const QString& target);
    ZipBuilder& AddFolder(const QString& name);
    // A stored member whose name bytes go into the archive exactly as given, even ones libzip
    // would refuse to write (empty, very long). An archive with one is written by hand.
    ZipBuilder& AddRaw(const QByteArray& name, const QByteArray& data);
    // Writes the archive; false when libzip refused. An archive without members is written by hand,
    // since libzip removes it instead.
    bool Write(const QString& path) const;

private:
    struct Member {
        QByteArray name;
        QByteArray data;
        enum { File, Link, Folder } kind;
    };
    bool WriteByHand(const QString& path) const;

    std::vector<Member> m_members;
    bool m_bByHand = false;
};
