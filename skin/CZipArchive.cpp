#include "CZipArchive.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

// Closes a descriptor and, unless kept, removes the half-written file.
class OutputFile {
public:
    OutputFile(int fd, QByteArray path) : m_fd(fd), m_path(std::move(path)) {}
    ~OutputFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_keep)
            ::unlink(m_path.constData());
    }
    void Write(const char* data, zip_int64_t n)
    {
        while (n > 0) {
            const ssize_t w = ::write(m_fd, data, size_t(n));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                throw CZipException(std::string("cannot write: ") + strerror(errno));
            }
            data += w;
            n -= w;
        }
    }
    void Keep()
    {
        if (::close(m_fd) != 0)
            throw CZipException(std::string("cannot write: ") + strerror(errno));
        m_fd = -1;
        m_keep = true;
    }

private:
    int m_fd;
    QByteArray m_path;
    bool m_keep = false;
};

struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

bool EscapesFolder(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') || name.contains(QChar(0)))
        return true;
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    return parts.contains(QStringLiteral(".."));
}

} // namespace

CZipArchive::OpenResult CZipArchive::Open(const QString& path)
{
    Close();
    m_strError.clear();
    const QFileInfo info(path);
    // An empty file is no archive, though libzip would take it for an empty one.
    if (info.isFile() && info.size() == 0) {
        m_strError = QStringLiteral("the file is empty");
        return OpenResult::NoCentralDirectory;
    }
    int error = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (m_zip) {
        m_nUnpacked = 0;
        return OpenResult::Ok;
    }
    zip_error_t ze;
    zip_error_init_with_code(&ze, error);
    m_strError = QString::fromLocal8Bit(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return (error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS) ? OpenResult::NoCentralDirectory : OpenResult::Failed;
}

void CZipArchive::Close()
{
    if (m_zip) {
        zip_discard(m_zip);
        m_zip = nullptr;
    }
}

int64_t CZipArchive::EntryCount() const { return m_zip ? zip_get_num_entries(m_zip, 0) : 0; }

QString CZipArchive::EntryName(int64_t index) const
{
    const char* name = m_zip ? zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS) : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

void CZipArchive::ExtractEntry(int64_t index, const QString& folder)
{
    if (!m_zip)
        throw CZipException("no archive is open");
    if (index >= kMaxEntries)
        throw CZipException("more than 1000 members");

    const char* raw = zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    if (!raw)
        throw CZipException("unreadable member name");
    const QString name = QString::fromUtf8(raw);
    if (EscapesFolder(name))
        throw CZipException("member name leaves the folder: " + name.toStdString());

    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(m_zip, zip_uint64_t(index), 0, &opsys, &attributes) == 0
        && opsys == ZIP_OPSYS_UNIX) {
        const mode_t type = (attributes >> 16) & S_IFMT;
        if (type != 0 && type != S_IFREG && type != S_IFDIR)
            throw CZipException("member is a link or device: " + name.toStdString());
    }

    QDir base(folder);
    const QString target = base.filePath(name);
    if (name.endsWith(u'/')) {
        if (!base.mkpath(name))
            throw CZipException("cannot create folder " + name.toStdString());
        return;
    }
    const QString parent = QFileInfo(target).path();
    if (!base.mkpath(base.relativeFilePath(parent)))
        throw CZipException("cannot create folder for " + name.toStdString());

    std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(m_zip, zip_uint64_t(index), 0));
    if (!in)
        throw CZipException("cannot read member " + name.toStdString() + ": " + zip_strerror(m_zip));

    const QByteArray path = QFile::encodeName(target);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throw CZipException("cannot create " + name.toStdString() + ": " + strerror(errno));
    OutputFile out(fd, path);

    char buffer[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
        if (n < 0)
            throw CZipException("damaged member " + name.toStdString() + ": " + zip_file_strerror(in.get()));
        if (n == 0)
            break;
        // Count what really comes out, not what the header claims.
        m_nUnpacked += n;
        if (m_nUnpacked > kMaxUnpackedBytes)
            throw CZipException("the package unpacks to more than 64 MiB");
        out.Write(buffer, n);
    }
    out.Keep();
}
