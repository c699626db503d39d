#include "SkinPackage.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace SkinPackage {

namespace {

const QString kWorkPrefix = QStringLiteral("skinrec-skin-");

// Work folders that a killed or crashed run left behind: this user's, named for a process that
// is gone. A folder of a running process, or of a process id now reused, is left alone.
void RemoveStaleWorkFolders(const QString& temp)
{
    const QStringList names = QDir(temp).entryList({kWorkPrefix + QStringLiteral("*-*")}, QDir::Dirs | QDir::NoSymLinks);
    for (const QString& name : names) {
        bool ok = false;
        const pid_t pid = pid_t(name.mid(kWorkPrefix.size()).section(QLatin1Char('-'), 0, 0).toInt(&ok));
        if (!ok || pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st;
        const QByteArray path = QFile::encodeName(temp + QLatin1Char('/') + name);
        if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
            RemoveFolder(temp + QLatin1Char('/') + name);
    }
}

} // namespace

QString CreateWorkFolder()
{
    const QString temp = QDir::tempPath();
    RemoveStaleWorkFolders(temp);
    QByteArray tmpl = QFile::encodeName(temp + QLatin1Char('/') + kWorkPrefix + QString::number(::getpid())
                                        + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(tmpl.data()))
        return QString();
    return QFile::decodeName(tmpl) + QLatin1Char('/');
}

Unpacked Unpack(CZipArchive& zip, const QString& package, const QString& folder, QString* why)
{
    zip.Close();
    const CZipArchive::OpenResult opened = zip.Open(package);
    if (opened != CZipArchive::OpenResult::Ok) {
        if (why)
            *why = zip.LastError();
        return opened == CZipArchive::OpenResult::NoCentralDirectory ? Unpacked::NotZip : Unpacked::NotOpened;
    }
    const int64_t n = zip.EntryCount();
    for (int64_t i = 0; i < n; ++i) {
        try {
            zip.ExtractEntry(i, folder);
        } catch (const CZipException& e) {
            zip.Close();
            if (why)
                *why = QString::fromStdString(e.what());
            return Unpacked::Partly;
        }
    }
    zip.Close();
    return Unpacked::Whole;
}

QString Fault(Unpacked result, const QString& why)
{
    switch (result) {
    case Unpacked::Whole: return QString();
    case Unpacked::NotZip: return QCoreApplication::translate("SkinPackage", "it is not a valid ZIP archive (%1)").arg(why);
    case Unpacked::NotOpened: return QCoreApplication::translate("SkinPackage", "it cannot be opened (%1)").arg(why);
    case Unpacked::Partly: return QCoreApplication::translate("SkinPackage", "it cannot be unpacked (%1)").arg(why);
    }
    return QString();
}

bool Extract(CZipArchive& zip, const QString& package, const QString& folder, IPlatformUi& ui, QWidget* owner,
             QString* detail, const QString& openHint, QString* fault)
{
    for (;;) {
        QString why;
        const Unpacked result = Unpack(zip, package, folder, &why);
        if (result == Unpacked::NotZip
            && ui.MessageBox(owner, NoCentralDirectory(), AppName(), MsgButtons::YesNo, MsgIcon::Stop) == IDYES)
            continue;
        if (detail)
            *detail = result == Unpacked::Whole ? QString() : package + QStringLiteral(": ") + why;
        if (fault)
            *fault = Fault(result, why);
        if (result == Unpacked::Whole)
            return true;
        ui.MessageBox(owner, result == Unpacked::Partly ? ExtractFailed() : OpenFailed() + openHint, AppName(),
                      MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
}

namespace {

// The name of one entry of the open folder other than "." and "..", preferring a folder; empty
// when the folder is empty. isFolder tells which it found.
std::string AnyEntry(int dirFd, bool& isFolder)
{
    DIR* dir = ::fdopendir(::dup(dirFd));
    if (!dir)
        return {};
    ::rewinddir(dir); // the duplicate shares the last walk's position
    std::string found;
    isFolder = false;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        found = name;
        isFolder = S_ISDIR(st.st_mode);
        if (isFolder)
            break;
    }
    ::closedir(dir);
    return found;
}

} // namespace

void RemoveFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // Walks the tree one descriptor at a time, by names relative to it, so that neither path
    // length nor depth can stop the removal; links are removed, never followed.
    QByteArray root = QFile::encodeName(folder);
    while (root.size() > 1 && root.endsWith('/'))
        root.chop(1);
    int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    std::vector<std::string> below; // names from the root down to fd
    for (;;) {
        bool isFolder = false;
        const std::string name = AnyEntry(fd, isFolder);
        if (!name.empty() && isFolder) {
            const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next < 0)
                break;
            ::close(fd);
            fd = next;
            below.push_back(name);
            continue;
        }
        if (!name.empty()) {
            if (::unlinkat(fd, name.c_str(), 0) != 0)
                break;
            continue;
        }
        // Empty: go up and remove it there.
        if (below.empty())
            break;
        const int up = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = up;
        if (fd < 0 || ::unlinkat(fd, below.back().c_str(), AT_REMOVEDIR) != 0)
            break;
        below.pop_back();
    }
    if (fd >= 0)
        ::close(fd);
    if (below.empty())
        ::rmdir(root.constData());
}

} // namespace SkinPackage
