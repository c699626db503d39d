#include "CMp3Writer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <string>

#include "platform/About.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <lame/lame.h>
#include <unistd.h>

namespace {

constexpr int kMpeg1Rates[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr int kMpeg2Rates[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

bool In(const int* begin, const int* end, int v) { return std::find(begin, end, v) != end; }

// Sets up LAME for exactly kbps; the output rate is LAME's own choice unless that choice cannot
// carry the rate (144 kbit/s exists only at the half sample rates), then the nearest that can.
// tag, when given, fills in the ID3v2 tag before the parameters are fixed.
lame_global_flags* CreateEncoder(int kbps, const std::function<void(lame_global_flags*)>& tag = {})
{
    for (const int outRate : {0, 24000, 22050, 16000, 12000, 11025, 8000}) {
        for (const MPEG_mode mode : {JOINT_STEREO, MONO}) {
            lame_global_flags* gf = lame_init();
            if (!gf)
                return nullptr;
            lame_set_in_samplerate(gf, CMp3Writer::kSampleRate);
            lame_set_num_channels(gf, 2);
            lame_set_out_samplerate(gf, outRate);
            lame_set_brate(gf, kbps);
            lame_set_VBR(gf, vbr_off);
            lame_set_mode(gf, mode);
            lame_set_quality(gf, 3);
            lame_set_bWriteVbrTag(gf, 1);
            if (tag)
                tag(gf);
            if (lame_init_params(gf) >= 0 && lame_get_brate(gf) == kbps) {
                const bool mpeg1 = lame_get_out_samplerate(gf) >= 32000;
                const bool fits = mpeg1 ? In(std::begin(kMpeg1Rates), std::end(kMpeg1Rates), kbps)
                                        : In(std::begin(kMpeg2Rates), std::end(kMpeg2Rates), kbps);
                if (fits)
                    return gf;
            }
            lame_close(gf);
        }
    }
    return nullptr;
}

} // namespace

CMp3Writer::~CMp3Writer() { Close(); }

bool CMp3Writer::IsSupportedBitrate(int kbps)
{
    lame_global_flags* gf = CreateEncoder(kbps);
    if (!gf)
        return false;
    lame_close(gf);
    return true;
}

namespace {

// A text frame in UTF-16 with its byte-order mark, as LAME writes such frames.
void SetText(lame_global_flags* gf, const char* frame, const QString& text)
{
    std::u16string value = u"\uFEFF" + text.toStdU16String();
    id3tag_set_textinfo_utf16(gf, frame, reinterpret_cast<const unsigned short*>(value.c_str()));
}

} // namespace

bool CMp3Writer::Open(const QString& path, int kbps, QString* error)
{
    Close();
    // The tag goes at the very start, written here, so that the length frame's place after it is known.
    const QDateTime now = QDateTime::currentDateTime();
    m_lame = CreateEncoder(kbps, [&](lame_global_flags* gf) {
        lame_set_write_id3tag_automatic(gf, 0);
        id3tag_init(gf);
        id3tag_v2_only(gf);
        SetText(gf, "TIT2", QFileInfo(path).completeBaseName());
        SetText(gf, "TYER", now.toString(QStringLiteral("yyyy")));
        SetText(gf, "TDAT", now.toString(QStringLiteral("ddMM")));
        SetText(gf, "TSSE", QStringLiteral("skinrec ") + ProgramVersion());
    });
    if (!m_lame) {
        *error = QStringLiteral("The MP3 encoder cannot make %1 kbit/s.").arg(kbps);
        return false;
    }
    // Lock first, empty after: a file that another take is writing is never touched.
    m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        *error = QStringLiteral("Cannot write '%1': %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        Close();
        return false;
    }
    struct stat st;
    m_bSeekable = ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode);
    if (m_bSeekable && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        *error = errno == EWOULDBLOCK ? BeingRecordedMessage(path)
                                      : QStringLiteral("Cannot lock '%1': %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        Close();
        return false;
    }
    if (m_bSeekable && ::ftruncate(m_fd, 0) != 0) {
        *error = QStringLiteral("Cannot write '%1': %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        Close();
        return false;
    }
    m_strPath = path;
    m_nWritten = 0;
    m_bDiskFull = false;
    unsigned char tag[4096];
    const size_t tagSize = lame_get_id3v2_tag(m_lame, tag, sizeof tag);
    m_nTagBytes = tagSize <= sizeof tag ? tagSize : 0;
    m_nFrames = 0;
    m_pending.clear();
    m_pending.reserve(4 * kWriteChunk);
    // The tag leads the first write, with the first audio.
    m_pending.insert(m_pending.end(), tag, tag + m_nTagBytes);
    m_lastWrite = std::chrono::steady_clock::now();
    return true;
}

bool CMp3Writer::IsBeingRecorded(const QString& path)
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

QString CMp3Writer::BeingRecordedMessage(const QString& path)
{
    return QStringLiteral("'%1' is being recorded now. Choose another file.").arg(path);
}

int CMp3Writer::OutSampleRate() const { return m_lame ? lame_get_out_samplerate(m_lame) : 0; }
int CMp3Writer::Channels() const { return m_lame ? (lame_get_mode(m_lame) == MONO ? 1 : 2) : 0; }

bool CMp3Writer::WriteAll(const unsigned char* data, size_t size, QString* error)
{
    const size_t whole = size;
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int why = errno;
            m_bDiskFull = why == ENOSPC || why == EDQUOT;
            // A write holds whole frames: what part of one got in is taken back, so the file
            // ends on a frame.
            if (m_bSeekable && ::ftruncate(m_fd, m_nWritten) == 0)
                ::lseek(m_fd, m_nWritten, SEEK_SET);
            *error = QStringLiteral("Cannot write '%1': %2").arg(m_strPath, QString::fromLocal8Bit(strerror(why)));
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    m_nWritten += off_t(whole);
    return true;
}

bool CMp3Writer::Write(const int16_t* frames, size_t count, QString* error)
{
    if (!m_lame || m_fd < 0)
        return false;
    // LAME's documented worst case: 1.25 × samples + 7200.
    m_buffer.resize(count * 5 / 4 + 7200);
    const int n = lame_encode_buffer_interleaved(m_lame, const_cast<short*>(frames), int(count), m_buffer.data(),
                                                 int(m_buffer.size()));
    if (n < 0) {
        *error = QStringLiteral("The MP3 encoder failed (%1).").arg(n);
        return false;
    }
    m_nFrames += int64_t(count);
    m_pending.insert(m_pending.end(), m_buffer.data(), m_buffer.data() + n);
    // Few large writes, yet never more than kMaxHoldMs of the recording only in memory.
    const auto now = std::chrono::steady_clock::now();
    if (m_pending.size() < kWriteChunk && now - m_lastWrite < std::chrono::milliseconds(kMaxHoldMs))
        return true;
    return WritePending(error);
}

bool CMp3Writer::WritePending(QString* error)
{
    m_lastWrite = std::chrono::steady_clock::now();
    const bool ok = WriteAll(m_pending.data(), m_pending.size(), error);
    m_pending.clear();
    return ok;
}

bool CMp3Writer::Finish(QString* error)
{
    if (!m_lame || m_fd < 0) {
        Close();
        return true;
    }
    m_buffer.resize(7200);
    const int n = lame_encode_flush(m_lame, m_buffer.data(), int(m_buffer.size()));
    if (n > 0)
        m_pending.insert(m_pending.end(), m_buffer.data(), m_buffer.data() + n);
    bool ok = WritePending(error);
    // The tag goes over the frame kept for it at the start: it needs no new space, so a full
    // disk still gets it.
    unsigned char tag[2880];
    const size_t size = lame_get_lametag_frame(m_lame, tag, sizeof tag);
    if (m_bSeekable && size > 0 && size <= sizeof tag && ::pwrite(m_fd, tag, size, off_t(m_nTagBytes)) != ssize_t(size) && ok) {
        *error = QStringLiteral("Cannot write '%1': %2").arg(m_strPath, QString::fromLocal8Bit(strerror(errno)));
        ok = false;
    }
    if (::close(m_fd) != 0 && ok) {
        *error = QStringLiteral("Cannot write '%1': %2").arg(m_strPath, QString::fromLocal8Bit(strerror(errno)));
        ok = false;
    }
    m_fd = -1;
    Close();
    return ok;
}

void CMp3Writer::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_lame) {
        lame_close(m_lame);
        m_lame = nullptr;
    }
}
