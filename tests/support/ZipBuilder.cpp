#include "ZipBuilder.h"

#include <QFile>

#include <sys/stat.h>
#include <zip.h>

ZipBuilder& ZipBuilder::Add(const QString& name, const QByteArray& data)
{
    m_members.push_back({name.toUtf8(), data, Member::File});
    return *this;
}

ZipBuilder& ZipBuilder::AddSymlink(const QString& name, const QString& target)
{
    m_members.push_back({name.toUtf8(), target.toUtf8(), Member::Link});
    return *this;
}

ZipBuilder& ZipBuilder::AddFolder(const QString& name)
{
    m_members.push_back({name.toUtf8(), {}, Member::Folder});
    return *this;
}

ZipBuilder& ZipBuilder::AddRaw(const QByteArray& name, const QByteArray& data)
{
    m_members.push_back({name, data, Member::File});
    m_bByHand = true;
    return *this;
}

namespace {

quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Put16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void Put32(QByteArray& out, quint32 v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

// Stored members only, every field as the format lays it out.
bool ZipBuilder::WriteByHand(const QString& path) const
{
    QByteArray body, central;
    for (const Member& m : m_members) {
        const quint32 offset = quint32(body.size());
        const quint32 crc = Crc32(m.data);
        const auto common = [&](QByteArray& out) {
            Put16(out, 20);     // version needed
            Put16(out, 0);      // flags
            Put16(out, 0);      // stored
            Put16(out, 0);      // time
            Put16(out, 0x21);   // 1 January 1980
            Put32(out, crc);
            Put32(out, quint32(m.data.size()));
            Put32(out, quint32(m.data.size()));
            Put16(out, quint32(m.name.size()));
            Put16(out, 0);      // extra field
        };
        Put32(body, 0x04034b50);
        common(body);
        body.append(m.name).append(m.data);

        Put32(central, 0x02014b50);
        Put16(central, 20); // made by
        common(central);
        Put16(central, 0); // comment
        Put16(central, 0); // disk
        Put16(central, 0); // internal attributes
        Put32(central, 0); // external attributes
        Put32(central, offset);
        central.append(m.name);
    }
    QByteArray eocd;
    Put32(eocd, 0x06054b50);
    Put16(eocd, 0);
    Put16(eocd, 0);
    Put16(eocd, quint32(m_members.size()));
    Put16(eocd, quint32(m_members.size()));
    Put32(eocd, quint32(central.size()));
    Put32(eocd, quint32(body.size()));
    Put16(eocd, 0);
    QFile f(path);
    const QByteArray all = body + central + eocd;
    return f.open(QIODevice::WriteOnly) && f.write(all) == all.size();
}

bool ZipBuilder::Write(const QString& path) const
{
    QFile::remove(path);
    if (m_members.empty() || m_bByHand)
        return WriteByHand(path);
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    for (const Member& m : m_members) {
        const QByteArray& name = m.name;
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
