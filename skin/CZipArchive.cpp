/*
 * Unpacks the members of a zip package one by one below a work folder, using libzip for reading
 * and POSIX descriptor calls for writing. A successful Open resets the counters. Each ExtractEntry
 * then checks the member's name, depth and stored file type before it makes anything on disk,
 * walks down to the target folder and copies the data in blocks. The counters run on from member
 * to member, so the caps apply to the package as a whole. ExtractEntry reports failure by
 * throwing, Open by its result and LastError.
 */
#include "CZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <zip.h>

namespace {

// The unpacker's words in the user's language; names and the system's reasons as they are.
std::string Said(const char* text, const std::string& first = {}, const std::string& second = {})
{
    const QString said = QCoreApplication::translate("CZipArchive", text);
    // The source text, not the translation, decides how many arguments go in. Passing both to one
    // arg call matters: a member name that itself contains "%2" is not filled in again.
    if (std::strstr(text, "%2"))
        return said.arg(QString::fromStdString(first), QString::fromStdString(second)).toStdString();
    if (std::strstr(text, "%1"))
        return said.arg(QString::fromStdString(first)).toStdString();
    return said.toStdString();
}

// Closes a descriptor and, unless kept, removes the half-written file from its folder.
class OutputFile {
public:
    // Takes over fd but only borrows dirFd, which must stay open until this object is gone, since
    // the destructor removes the file relative to it.
    OutputFile(int fd, int dirFd, QByteArray leaf) : m_fd(fd), m_dirFd(dirFd), m_leaf(std::move(leaf)) {}
    ~OutputFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_keep)
            ::unlinkat(m_dirFd, m_leaf.constData(), 0);
    }
    void Write(const char* data, zip_int64_t n)
    {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; EINTR
        // just means trying again.
        while (n > 0) {
            const ssize_t w = ::write(m_fd, data, size_t(n));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "cannot write: %1"), strerror(errno)));
            }
            data += w;
            n -= w;
        }
    }
    // Closes before marking the file as kept, because close can be the first call to report a
    // failed write.
    void Keep()
    {
        if (::close(m_fd) != 0)
            throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "cannot write: %1"), strerror(errno)));
        m_fd = -1;
        m_keep = true;
    }

private:
    int m_fd;
    int m_dirFd;
    QByteArray m_leaf;
    bool m_keep = false;
};

struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Splits a stored name into the folder steps below the work folder. Backslashes count as
// separators, since packages made on other systems use them. Empty when the name is refused:
// empty, absolute, climbing, or holding a NUL.
QStringList SafeSteps(const QByteArray& raw)
{
    if (raw.isEmpty() || raw.contains('\0'))
        return {};
    // Backslashes are turned first, so the tests below also catch "\a" and "a\..\b". "a//./b"
    // gives the steps a and b, and a name of only dots and slashes such as "./" gives none and is
    // refused.
    const QString name = QString::fromUtf8(raw).replace(u'\\', u'/');
    if (name.startsWith(u'/'))
        return {};
    QStringList steps;
    for (const QString& step : name.split(u'/', Qt::SkipEmptyParts)) {
        if (step == QLatin1String(".."))
            return {};
        if (step != QLatin1String("."))
            steps << step;
    }
    return steps;
}

// True when the plain join of folder and steps, normalised, lies strictly inside folder.
bool LiesInside(const QString& folder, const QStringList& steps)
{
    // The added slash stops a sibling with the same beginning from matching: for /tmp/skin,
    // /tmp/skinny/x does not start with "/tmp/skin/".
    const QString base = QDir::cleanPath(folder) + u'/';
    const QString joined = QDir::cleanPath(base + steps.join(u'/'));
    return joined.startsWith(base) && joined.size() > base.size();
}

// Owns one descriptor.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(Fd&& o) noexcept : m_fd(std::exchange(o.m_fd, -1)) {}
    Fd& operator=(Fd&& o) noexcept
    {
        // The swap hands the old descriptor to the source, whose destructor closes it. In
        // OpenFolderChain the parent folder is thus closed at the end of each pass.
        std::swap(m_fd, o.m_fd);
        return *this;
    }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Walks down from folder through steps, making each one a folder; never follows a link. made
// counts the folders it makes.
Fd OpenFolderChain(const QString& folder, const QStringList& steps, const std::string& name, int64_t& made)
{
    Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "cannot open the work folder: %1"), strerror(errno)));
    for (const QString& step : steps) {
        const QByteArray s = QFile::encodeName(step);
        // Tries to create first and accepts EEXIST, so there is no separate test for existence.
        // Only folders really made count towards the cap.
        if (::mkdirat(dir.Get(), s.constData(), 0700) == 0) {
            if (++made > CZipArchive::kMaxEntries)
                throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "more than 1000 members and folders")));
        } else if (errno != EEXIST) {
            throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "cannot create folder for %1: %2"), name, strerror(errno)));
        }
        // Opened relative to the parent's descriptor, not by full path. O_DIRECTORY makes this
        // fail when the existing name is a plain file.
        Fd next(::openat(dir.Get(), s.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Get() < 0)
            throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "cannot enter folder for %1: %2"), name, strerror(errno)));
        dir = std::move(next);
    }
    return dir;
}

} // namespace

CZipArchive::OpenResult CZipArchive::Open(const QString& path)
{
    Close();
    m_strError.clear();
    const QFileInfo info(path);
    // An empty file is no archive, though libzip would take it for an empty one.
    if (info.isFile() && info.size() == 0) {
        m_strError = QCoreApplication::translate("CZipArchive", "the file is empty");
        return OpenResult::NoCentralDirectory;
    }
    int error = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (m_zip) {
        m_nUnpacked = 0;
        m_nMade = 0;
        return OpenResult::Ok;
    }
    zip_error_t ze;
    zip_error_init_with_code(&ze, error);
    m_strError = QString::fromLocal8Bit(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    // Tells a file that is no archive, or an inconsistent one, from other failures such as a file
    // that cannot be opened.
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
    // With this flag libzip guesses the stored encoding and returns UTF-8, which is why fromUtf8
    // fits here and in SafeSteps.
    const char* name = m_zip ? zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS) : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

void CZipArchive::ExtractEntry(int64_t index, const QString& folder)
{
    if (!m_zip)
        throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "no archive is open")));
    if (index >= kMaxEntries)
        throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "more than 1000 members")));

    const char* raw = zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    if (!raw)
        throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "unreadable member name")));
    const QByteArray rawName(raw);
    const std::string name = rawName.toStdString();
    QStringList steps = SafeSteps(rawName);
    if (steps.isEmpty() || !LiesInside(folder, steps))
        throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "member name leaves the folder: %1"), name));
    const bool isFolder = rawName.endsWith('/') || rawName.endsWith('\\');
    // A file's last step is its own name and does not count as a folder: a file with 17 steps
    // passes, a folder with 17 is refused.
    if (steps.size() - (isFolder ? 0 : 1) > kMaxDepth)
        throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "member lies more than 16 folders deep: %1"), name.substr(0, 200)));

    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(m_zip, zip_uint64_t(index), 0, &opsys, &attributes) == 0
        && opsys == ZIP_OPSYS_UNIX) {
        // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, masked
        // to 0xA000, a symbolic link, which is refused. A type of 0 means none was stored and is
        // let through.
        const mode_t type = (attributes >> 16) & S_IFMT;
        if (type != 0 && type != S_IFREG && type != S_IFDIR)
            throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "member is a link or device: %1"), name));
    }

    if (isFolder) {
        OpenFolderChain(folder, steps, name, m_nMade);
        return;
    }
    // takeLast also shortens steps, so the call below makes the parent folders only; the two lines
    // cannot change places.
    const QByteArray leaf = QFile::encodeName(steps.takeLast());
    const Fd dir = OpenFolderChain(folder, steps, name, m_nMade);
    if (++m_nMade > kMaxEntries)
        throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "more than 1000 members and folders")));

    // Opened before the output file is created, so a member that cannot be read leaves no file
    // behind.
    std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(m_zip, zip_uint64_t(index), 0));
    if (!in)
        throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "cannot read member %1: %2"), name, zip_strerror(m_zip)));

    // A new file or nothing: never through a link, never over something already there.
    const int fd = ::openat(dir.Get(), leaf.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "cannot create %1: %2"), name, strerror(errno)));
    // From here on any throw closes and removes the partial file. dir is declared earlier and so
    // is destroyed later, which keeps its descriptor open for that removal.
    OutputFile out(fd, dir.Get(), leaf);

    char buffer[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
        // This can still happen after the last block, when libzip finds that the checksum does not
        // match.
        if (n < 0)
            throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "damaged member %1: %2"), name, zip_file_strerror(in.get())));
        if (n == 0)
            break;
        // Count what really comes out, not what the header claims.
        m_nUnpacked += n;
        // Tested before writing, so the block that crosses the cap never reaches the disk. The
        // total stays above the cap, so later members with data fail too until the archive is
        // opened again.
        if (m_nUnpacked > kMaxUnpackedBytes)
            throw CZipException(Said(QT_TRANSLATE_NOOP("CZipArchive", "the package unpacks to more than 64 MiB")));
        out.Write(buffer, n);
    }
    out.Keep();
}
