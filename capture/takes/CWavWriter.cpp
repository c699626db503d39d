/*
 * Writes a take as 16-bit stereo PCM in a WAV container. Open puts out a header whose sizes are
 * still open, Write appends the samples behind it, and Finish measures the file and has the real
 * sizes stated in that header before it closes. The layout kept by Open tells Finish where the
 * fields are. A failed write is remembered, so Finish still reports it after putting the sizes
 * right.
 */
#include "capture/takes/CWavWriter.h"

#include "capture/takes/ByteOrder.h"
#include "capture/takes/TakeTags.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr uint32_t kRate = 44100, kChannels = 2, kBlockAlign = kChannels * 2;
// Sizes a reader is to take as "up to the end of the file".
constexpr uint32_t kToTheEnd = 0xFFFFFFFFu;

void PutId(QByteArray& out, const char* id) { out.append(id, 4); }

void Put32(QByteArray& out, uint32_t value)
{
    uint8_t bytes[4];
    ByteOrder::PutLE32(bytes, value);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

void Put16(QByteArray& out, uint16_t value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

// A LIST-INFO text: its bytes and the NUL after them, padded to an even length.
void PutInfo(QByteArray& out, const char* id, const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\0';
    PutId(out, id);
    // The size counts the NUL but not the padding: "abc" states 4 and needs no pad, "ab" states 3
    // and takes one pad byte.
    Put32(out, uint32_t(bytes.size()));
    out.append(bytes);
    if (bytes.size() & 1)
        out.append('\0');
}

} // namespace

QByteArray CWavWriter::Header(const TakeTags& tags, bool room)
{
    // The list's body is built first because its size has to be written ahead of it.
    QByteArray info("INFO");
    PutInfo(info, "INAM", tags.title);
    PutInfo(info, "ICRD", tags.date);
    PutInfo(info, "ISFT", tags.encoder);

    QByteArray out;
    PutId(out, "RIFF");
    Put32(out, kToTheEnd);
    PutId(out, "WAVE");
    if (room) {
        // RF64 wants its ds64 chunk first after WAVE, so the room has to stand here, ahead of the
        // format chunk.
        PutId(out, "JUNK");
        Put32(out, kRoomBytes);
        out.append(QByteArray(kRoomBytes, '\0'));
    }
    PutId(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, kChannels);
    Put32(out, kRate);
    // Bytes a second: 44100 * 4 = 176400.
    Put32(out, kRate * kBlockAlign);
    Put16(out, kBlockAlign);
    Put16(out, 16);
    PutId(out, "LIST");
    Put32(out, uint32_t(info.size()));
    out.append(info);
    // This id and size must stay the header's last 8 bytes: Open finds the chunk by stepping 8
    // back from the header's end, and the samples follow directly.
    PutId(out, "data");
    Put32(out, kToTheEnd);
    return out;
}

bool CWavWriter::Open(const QString& path, int kbps, QString* error)
{
    (void)kbps;
    m_file.Close(nullptr);
    // An error left from an earlier take would make this one's Finish fail.
    m_strWriteError.clear();
    m_nFrames = 0;
    if (!m_file.Open(path, error))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray header = Header(TakeTags::For(path, now), m_file.Seekable());
    if (!m_file.WriteAll(header.constData(), size_t(header.size()), error)) {
        m_file.Close(nullptr);
        return false;
    }
    m_layout = {};
    m_layout.dataChunk = size_t(header.size()) - 8;
    m_layout.blockAlign = kBlockAlign;
    m_layout.roomBytes = m_file.Seekable() ? kRoomBytes : 0;
    m_file.Note(TakeFormats::Key(TakeFormat::Wav), 0, now, 0, 0);
    return true;
}

bool CWavWriter::Write(const int16_t* frames, size_t count, QString* error)
{
    if (!m_file.IsOpen())
        return false;
    if constexpr (std::endian::native == std::endian::big) {
        m_swapped.resize(count * kChannels);
        // 0x1234 becomes 0x3412. The unsigned casts keep a negative sample's sign bits out of the
        // shifted byte.
        for (size_t i = 0; i < m_swapped.size(); ++i)
            m_swapped[i] = int16_t(uint16_t(frames[i]) >> 8 | uint16_t(frames[i]) << 8);
        frames = m_swapped.data();
    }
    if (!m_file.WriteAll(frames, count * kBlockAlign, error)) {
        if (m_strWriteError.isEmpty())
            m_strWriteError = *error;
        return false;
    }
    m_nFrames += int64_t(count);
    return true;
}

bool CWavWriter::Finish(QString* error)
{
    if (!m_file.IsOpen())
        return true;
    if (m_nFrames == 0)
        return m_file.DiscardEmpty(error);
    const bool ok = m_strWriteError.isEmpty();
    if (!ok)
        *error = m_strWriteError;
    // The sizes of what the file holds, which is whole frames however the take went: a failed
    // write was taken back.
    bool stated = true;
    if (m_file.Seekable()) {
        QString why;
        struct stat st;
        const uint64_t soundStart = m_layout.dataChunk + 8;
        if (::fstat(m_file.Fd(), &st) != 0) {
            why = m_file.WriteError(errno);
            stated = false;
        } else {
            // The maximum keeps the subtraction from wrapping when the file is shorter than its
            // header. Below, the size is cut to whole frames: 1003 bytes held are stated as 1000.
            const uint64_t held = std::max<uint64_t>(uint64_t(st.st_size), soundStart) - soundStart;
            stated = CContainerMender::StateWavSizes(m_file.Fd(), m_layout, held / kBlockAlign * kBlockAlign, &why);
        }
        if (ok && !stated)
            *error = why;
    }
    // Chapters go only into a take that is whole and has its sizes. Their failure is told through
    // ChaptersError and does not make Finish fail.
    m_strChaptersError = ok && stated ? m_file.PutChapters(TakeFormats::Key(TakeFormat::Wav), m_nFrames) : QString();
    // Closing gets the error pointer only while nothing has failed, so it cannot overwrite the
    // first reason.
    const bool closed = m_file.End(stated, [](int fd) {
        double seconds = 0;
        QString ignored;
        return CContainerMender::MendWav(fd, &seconds, &ignored);
    }, ok && stated ? error : nullptr);
    return ok && stated && closed;
}
