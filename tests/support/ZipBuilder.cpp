#include "ZipBuilder.h"

#include <QFile>

#include <sys/stat.h>
#include <zip.h>

ZipBuilder& ZipBuilder::Add(const QString& name, const QByteArray& data)
{
    m_members.push_back({name, data, Member::File});
    return *this;
}

ZipBuilder& ZipBuilder::AddSymlink(const QString& name, const QString& target)
{
    m_members.push_back({name, target.toUtf8(), Member::Link});
    return *this;
}

ZipBuilder& ZipBuilder::AddFolder(const QString& name)
{
    m_members.push_back({name, {}, Member::Folder});
    return *this;
}

bool ZipBuilder::Write(const QString& path) const
{
    QFile::remove(path);
    if (m_members.empty()) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        const char eocd[22] = {'P', 'K', 5, 6};
        return f.write(eocd, sizeof eocd) == sizeof eocd;
    }
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    for (const Member& m : m_members) {
        const QByteArray name = m.name.toUtf8();
        zip_int64_t idx;
        if (m.kind == Member::Folder) {
            idx = zip_dir_add(z, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* src = zip_source_buffer(z, m.data.constData(), zip_uint64_t(m.data.size()), 0);
            idx = zip_file_add(z, name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (idx < 0)
                zip_source_free(src);
        }
        if (idx < 0) {
            zip_discard(z);
            return false;
        }
        if (m.kind == Member::Link)
            zip_file_set_external_attributes(z, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    return zip_close(z) == 0;
}
