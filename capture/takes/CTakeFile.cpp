#include "capture/takes/CTakeFile.h"

#include "capture/takes/CChapterWriter.h"
#include "capture/takes/CContainerMender.h"
#include "capture/takes/CTakeJournal.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <chrono>
#include <optional>
#include <poll.h>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

QString CTakeFile::WriteError(int error) const
{
    return tr("Cannot write '%1': %2").arg(m_strPath, QString::fromLocal8Bit(strerror(error)));
}

bool CTakeFile::Open(const QString& path, QString* error)
{
    Close(nullptr);
    m_strPath = path;
    m_nWritten = 0;
    m_bDiskFull = false;
    m_strNote.clear();
    m_strNoteError.clear();
    m_entry = {};
    m_marks.Clear();
    m_bCancelled = false;
    m_bStalled = false;
    m_bClosed = false;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // A pipe, a FIFO or a device is opened to write only: were this process a reader of its
        // own pipe, it would never see the real reader go.
        m_fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0 && errno == ENXIO && S_ISFIFO(st.st_mode)) {
            m_bAwaitingReader = true;
            m_nDevice = uint64_t(st.st_dev);
            m_nInode = uint64_t(st.st_ino);
            m_bSeekable = false;
            return true;
        }
    } else {
        // Read as well, to mend the header from what is in the file after a full disk; a file
        // that may only be written is still recorded into.
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0 && errno == EACCES)
            m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    }
    if (m_fd < 0) {
        *error = WriteError(errno);
        return false;
    }
    m_bSeekable = ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode);
    // A pipe whose reader stalls must not hold the take's end up: its writes wait in poll().
    if (!m_bSeekable)
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_nDevice = uint64_t(st.st_dev);
    m_nInode = uint64_t(st.st_ino);
    // Lock first, empty after: a file that another take is writing is never touched.
    if (m_bSeekable && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        *error = errno == EWOULDBLOCK ? BeingRecordedMessage(path)
                                      : tr("Cannot lock '%1': %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        Close(nullptr);
        return false;
    }
    if (m_bSeekable && ::ftruncate(m_fd, 0) != 0) {
        *error = WriteError(errno);
        Close(nullptr);
        return false;
    }
    return true;
}

bool CTakeFile::IsBeingRecorded(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    const bool held = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) != 0
                      && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QString CTakeFile::BeingRecordedMessage(const QString& path)
{
    return tr("'%1' is being recorded now. Choose another file.").arg(path);
}

QString CTakeFile::NothingRecordedMessage(const QString& path)
{
    return tr("Nothing was recorded into %1").arg(path);
}

QString CTakeFile::OutputClosedMessage() { return tr("The output closed: nothing reads it any more"); }

bool CTakeFile::OutputClosed() const
{
    if (m_bClosed)
        return true;
    if (m_bSeekable || m_fd < 0)
        return false;
    pollfd out{m_fd, POLLOUT, 0};
    return ::poll(&out, 1, 0) > 0 && (out.revents & (POLLERR | POLLHUP)) != 0;
}

bool CTakeFile::ConnectReader()
{
    const int fd = ::open(QFile::encodeName(m_strPath).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Still the FIFO that was there at the start, and nothing put in its place.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode) || uint64_t(st.st_dev) != m_nDevice
        || uint64_t(st.st_ino) != m_nInode) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_bAwaitingReader = false;
    return true;
}

bool CTakeFile::WriteAll(const void* data, size_t size, QString* error)
{
    if (m_bClosed) {
        *error = OutputClosedMessage();
        return false;
    }
    // A reader given up on once is not waited for again.
    if (m_bStalled) {
        *error = StalledMessage();
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (m_bAwaitingReader) {
        if (!ConnectReader() && m_waiting.size() + size <= kPipeRoom) {
            m_waiting.insert(m_waiting.end(), bytes, bytes + size);
            m_nWritten += off_t(size);
            return true;
        }
        if (!AwaitReader(error))
            return false;
    }
    if (!Put(bytes, size, error))
        return false;
    m_nWritten += off_t(size);
    return true;
}

bool CTakeFile::AwaitReader(QString* error)
{
    std::optional<std::chrono::steady_clock::time_point> giveUp;
    while (m_bAwaitingReader && !ConnectReader()) {
        if (m_bCancelled && !giveUp)
            giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCancelledWaitMs);
        if (giveUp && std::chrono::steady_clock::now() >= *giveUp) {
            m_bStalled = true;
            *error = StalledMessage();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::vector<unsigned char> waiting = std::exchange(m_waiting, {});
    return Put(waiting.data(), waiting.size(), error);
}

QString CTakeFile::StalledMessage() const { return tr("Cannot write '%1': nothing reads it any more.").arg(m_strPath); }

namespace {

// A write into a pipe whose reader has gone raises SIGPIPE, which would end the program before
// the take is finished: the signal is held back on this thread while it writes, and the one the
// write raised taken off again.
ssize_t WriteHoldingSigpipe(int fd, const void* data, size_t size)
{
    sigset_t pipeSignal, before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    const ssize_t n = ::write(fd, data, size);
    const int why = errno;
    if (n < 0 && why == EPIPE) {
        const timespec now{};
        ::sigtimedwait(&pipeSignal, nullptr, &now);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = why;
    return n;
}

} // namespace

bool CTakeFile::Put(const unsigned char* bytes, size_t size, QString* error)
{
    std::optional<std::chrono::steady_clock::time_point> giveUp;
    while (size > 0) {
        const ssize_t n = m_bSeekable ? ::write(m_fd, bytes, size) : WriteHoldingSigpipe(m_fd, bytes, size);
        if (n < 0 && errno == EAGAIN) {
            if (m_bCancelled && !giveUp)
                giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCancelledWaitMs);
            if (giveUp && std::chrono::steady_clock::now() >= *giveUp) {
                m_bStalled = true;
                *error = StalledMessage();
                return false;
            }
            pollfd out{m_fd, POLLOUT, 0};
            ::poll(&out, 1, 50);
            continue;
        }
        if (n > 0)
            giveUp.reset();
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE) {
                m_bClosed = true;
                *error = OutputClosedMessage();
                return false;
            }
            const int why = errno;
            m_bDiskFull = why == ENOSPC || why == EDQUOT;
            // What part of this write got in is taken back: the file ends where a whole write did.
            if (m_bSeekable && ::ftruncate(m_fd, m_nWritten) == 0)
                ::lseek(m_fd, m_nWritten, SEEK_SET);
            *error = WriteError(why);
            return false;
        }
        bytes += n;
        size -= size_t(n);
    }
    return true;
}

void CTakeFile::Note(const QString& format, int kbps, const QDateTime& start, int64_t headerOffset, int64_t headerBytes)
{
    if (!m_bSeekable)
        return;
    CTakeJournal::Entry entry;
    entry.path = QFileInfo(m_strPath).absoluteFilePath();
    entry.format = format;
    entry.kbps = kbps;
    entry.start = start;
    entry.pid = ::getpid();
    entry.host = QSysInfo::machineHostName();
    entry.device = m_nDevice;
    entry.inode = m_nInode;
    entry.headerOffset = headerOffset;
    entry.headerBytes = headerBytes;
    // Whatever an older note says of this file, the file is this take's now.
    CTakeJournal::Forget(entry.path);
    QString why;
    // Without its note the take is still recorded; only a crash could not be mended.
    if (CTakeJournal::Add(entry, &why)) {
        m_strNote = entry.note;
        m_entry = entry;
    }
    else
        m_strNoteError = tr("This take is not protected against a crash: cannot write its note in %1 (%2)")
                             .arg(CTakeJournal::Folder(), why);
}

std::optional<TakeMark> CTakeFile::AddMark(int64_t frame, const QString& name)
{
    std::optional<TakeMark> mark = m_marks.Add(frame, name);
    if (mark && !m_strNote.isEmpty()) {
        QString why;
        if (!CTakeJournal::AddMark(m_entry, *mark, &why))
            m_strNoteError = tr("This take is not protected against a crash: cannot write its note in %1 (%2)")
                                 .arg(CTakeJournal::Folder(), why);
    }
    return mark;
}

QString CTakeFile::PutChapters(const QString& formatKey, int64_t totalFrames)
{
    QString error;
    if (m_marks.Empty() || !m_bSeekable || m_fd < 0
        || CChapterWriter::PutIn(formatKey, m_fd, m_strPath, m_marks, totalFrames, &error))
        return {};
    return error;
}

void CTakeFile::Finished() { CTakeJournal::Remove(std::exchange(m_strNote, QString())); }

bool CTakeFile::End(bool whole, const std::function<bool(int fd)>& mend, QString* error)
{
    // What waits for a FIFO's reader goes to it if it comes now.
    if (m_bAwaitingReader && !m_waiting.empty()) {
        m_bCancelled = true;
        QString why;
        if (!AwaitReader(&why)) {
            Close(nullptr);
            if (error)
                *error = why;
            return false;
        }
    }
    if (whole) {
        // On the disk before its note goes: a power cut just after a stop must not leave a take
        // that never reached the disk whole and has no note to mend it by.
        if (m_bSeekable && ::fdatasync(m_fd) != 0 && errno != EINVAL) {
            const int why = errno;
            Close(nullptr);
            if (error)
                *error = WriteError(why);
            return false;
        }
        Finished();
    } else if (m_bSeekable && mend(m_fd)) {
        Finished(); // the menders sync what they mend
    }
    return Close(error);
}

void CTakeFile::Discard()
{
    if (!IsOpen())
        return;
    const QByteArray name = QFile::encodeName(m_strPath);
    struct stat st;
    if (m_bSeekable && ::stat(name.constData(), &st) == 0 && uint64_t(st.st_dev) == m_nDevice
        && uint64_t(st.st_ino) == m_nInode)
        ::unlink(name.constData());
    Finished();
    Close(nullptr);
}

bool CTakeFile::DiscardEmpty(QString* error)
{
    *error = NothingRecordedMessage(m_strPath);
    Discard();
    return false;
}

bool CTakeFile::EndOgg(bool whole, QString* error)
{
    return End(whole, [](int fd) {
        double seconds = 0;
        QString ignored;
        return CContainerMender::MendOgg(fd, &seconds, &ignored);
    }, error);
}

bool CTakeFile::Close(QString* error)
{
    m_bAwaitingReader = false;
    m_waiting.clear();
    if (m_fd < 0)
        return true;
    const bool ok = ::close(m_fd) == 0;
    if (!ok && error)
        *error = WriteError(errno);
    m_fd = -1;
    return ok;
}
