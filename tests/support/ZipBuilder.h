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
    // Writes the archive; false when libzip refused. An archive without members is written by hand,
    // since libzip removes it instead.
    bool Write(const QString& path) const;

private:
    struct Member {
        QString name;
        QByteArray data;
        enum { File, Link, Folder } kind;
    };
    std::vector<Member> m_members;
};
