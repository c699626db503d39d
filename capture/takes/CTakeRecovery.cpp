#include "capture/takes/CTakeRecovery.h"

#include "capture/takes/CChapterWriter.h"
#include "capture/takes/CContainerMender.h"
#include "capture/takes/CMp3Mender.h"
#include "capture/takes/CTakeFile.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/TakeFormat.h"
#include "platform/TakeFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file descriptor of a take, closed (and so unlocked) when it goes.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool StartsWithOurTag(int fd, int64_t headerOffset)
{
    if (headerOffset == 0)
        return true;
    uint8_t id3[10];
    if (::pread(fd, id3, sizeof id3, 0) != ssize_t(sizeof id3) || std::memcmp(id3, "ID3", 3) != 0)
        return false;
    const int64_t size = (id3[6] & 0x7F) << 21 | (id3[7] & 0x7F) << 14 | (id3[8] & 0x7F) << 7 | (id3[9] & 0x7F);
    return size + 10 == headerOffset;
}

using Outcome = CTakeRecovery::Outcome;

Outcome Skipped(const QString& path, const QString& why, const QString& message = {})
{
    return {Outcome::Kind::Skipped, path, 0,
            message.isEmpty() ? QStringLiteral("Left '%1' alone: %2").arg(path, why) : message};
}

// nullopt while the take is still being written.
std::optional<Outcome> Recover(const CTakeJournal::Entry& entry)
{
    if (entry.path.isEmpty())
        return Outcome{Outcome::Kind::Skipped, {}, 0, CTakeRecovery::tr("Removed an unreadable note: %1").arg(entry.note)};
    const bool mp3 = entry.format == QLatin1String("mp3");
    if (!mp3 && !TakeFormats::FromKey(entry.format))
        return Skipped(entry.path, CTakeRecovery::tr("this version cannot mend a '%1' take.").arg(entry.format));
    // A home shared between machines: another machine's take is its own to mend.
    if (!entry.host.isEmpty() && entry.host != QSysInfo::machineHostName())
        return std::nullopt;
    Fd take;
    take.fd = ::open(QFile::encodeName(entry.path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (take.fd < 0) {
        const int why = errno;
        // Deleted from a folder that is there; a folder that is not (a disk not mounted now)
        // may come back with the take in it.
        if (why == ENOENT && QFileInfo(QFileInfo(entry.path).absolutePath()).isDir())
            return Skipped(entry.path, CTakeRecovery::tr("it is gone."));
        return Outcome{Outcome::Kind::Later, entry.path, 0,
                       CTakeRecovery::tr("Left '%1' for later: it cannot be reached now (%2).")
                           .arg(entry.path, QString::fromLocal8Bit(strerror(why)))};
    }
    // The lock first: a take being written, here or on another machine, is never judged.
    if (::flock(take.fd, LOCK_EX | LOCK_NB) != 0)
        return std::nullopt; // recording now
    // The same file by its inode; a disk that comes back may do so as another device.
    struct stat st;
    if (::fstat(take.fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_ino) != entry.inode)
        return Skipped(entry.path, CTakeRecovery::tr("it is another file now."));
    // Killed before the encoder wrote its first byte (libFLAC writes its header with its first
    // frame): the take's own file, empty.
    const auto nothing = [&] {
        ::unlink(QFile::encodeName(entry.path).constData());
        return Skipped(entry.path, {}, CTakeFile::NothingRecordedMessage(entry.path));
    };
    if (st.st_size == 0)
        return nothing();
    if (mp3 ? !StartsWithOurTag(take.fd, entry.headerOffset) : !CContainerMender::StartsAs(entry.format, take.fd))
        return Skipped(entry.path, CTakeRecovery::tr("it is not the recording any more."));
    double seconds = 0;
    QString error;
    const bool mended = mp3 ? CMp3Mender::Mend(take.fd, entry.headerOffset, entry.headerBytes, &seconds, &error)
                            : CContainerMender::Mend(entry.format, take.fd, &seconds, &error);
    if (!mended)
        return Outcome{Outcome::Kind::Failed, entry.path, 0,
                       CTakeRecovery::tr("Cannot recover '%1': %2").arg(entry.path, error)};
    // Killed before its first sound: headers alone, which no player opens. The file is the
    // take's (its inode and its start say so), and it holds nothing.
    if (seconds <= 0)
        return nothing();
    // The marks noted as they were made become the mended file's chapters; one made in the
    // moments the kill lost (the encoder's last, the half second not yet written) is at its end.
    const int64_t frames = std::llround(seconds * CTakeMarks::kRate);
    CTakeMarks marks;
    for (const TakeMark& mark : entry.marks.List())
        marks.Add(std::min(mark.frame, frames), mark.name);
    QString message = CTakeRecovery::RecoveredMessage(entry.path, seconds);
    if (!CChapterWriter::PutIn(entry.format, take.fd, entry.path, marks, frames, &error))
        message += QStringLiteral("; ") + error;
    else if (::fdatasync(take.fd) != 0 && errno != EINVAL)
        message += QStringLiteral("; ") + QString::fromLocal8Bit(strerror(errno));
    return Outcome{Outcome::Kind::Recovered, entry.path, seconds, message};
}

} // namespace

QString CTakeRecovery::RecoveredMessage(const QString& path, double seconds)
{
    return QStringLiteral("Recovered %1 (%2)").arg(path, TakeFiles::MinutesSeconds(seconds));
}

std::vector<CTakeRecovery::Outcome> CTakeRecovery::RecoverAll()
{
    std::vector<Outcome> outcomes;
    for (const CTakeJournal::Entry& entry : CTakeJournal::List()) {
        std::optional<Outcome> outcome = Recover(entry);
        if (!outcome)
            continue;
        // A take that could not be mended or reached stays noted, to be tried again.
        if (outcome->kind == Outcome::Kind::Recovered || outcome->kind == Outcome::Kind::Skipped)
            CTakeJournal::Remove(entry.note);
        outcomes.push_back(std::move(*outcome));
    }
    return outcomes;
}
