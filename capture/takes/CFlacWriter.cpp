/*
 * Encodes 16-bit stereo sound at 44.1 kHz to FLAC with libsndfile, which does its file access
 * through five callbacks on the take file's descriptor. Calls run Open, then Write repeatedly,
 * then Finish; Close ends a take without the finishing steps and also runs at the start of Open
 * and on destruction. The callbacks can only report a byte count, so a failed append leaves its
 * message in m_strWriteError, where Open, Write and Finish prefer it to libsndfile's own text.
 * Finish lets the codec write its last bytes, corrects the software tag, stores the chapters and
 * ends the file.
 */
#include "capture/takes/CFlacWriter.h"

#include "capture/takes/ByteOrder.h"
#include "capture/takes/CContainerMender.h"
#include "capture/takes/TakeTags.h"

#include <cerrno>
#include <vector>
#include <string_view>
#include <algorithm>
#include <unistd.h>

namespace {

using ByteOrder::BE24;
using ByteOrder::LE32;
using ByteOrder::PutLE32;

// libsndfile adds its own name to the software tag, " (libsndfile-X)": every take says only
// "skinrec VERSION". In place, in the headers of a finished file: the comment gets its true
// length, and a PADDING block takes the bytes freed.
void OwnEncoderTag(int fd, const QByteArray& encoder)
{
    // Only the first 64 KiB are searched; a tag beyond them keeps its text.
    std::vector<uint8_t> head(65536);
    const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
    if (got <= 0)
        return;
    head.resize(size_t(got));
    const QByteArray added = encoder + " (libsndfile";
    const auto found = std::search(head.begin(), head.end(), added.begin(), added.end());
    if (found == head.end())
        return;
    // The cut starts just after our own name, at the space before the bracket, and runs through
    // the closing bracket.
    const size_t at = size_t(found - head.begin()) + size_t(encoder.size());
    const auto close = std::find(head.begin() + std::ptrdiff_t(at), head.end(), uint8_t(')'));
    if (close == head.end())
        return;
    const size_t end = size_t(close - head.begin()) + 1;
    // The metadata block holding the comment, and the comment's own length before it.
    size_t block = 4;
    // Blocks start after the 4-byte "fLaC" marker, each with a type byte, whose top bit marks the
    // last block, and a 24-bit length. The walk stops at the first block that reaches the end of
    // the cut, or at the last one.
    while (block + 4 <= head.size() && block + 4 + BE24(&head[block + 1]) < end && !(head[block] & 0x80))
        block += 4 + BE24(&head[block + 1]);
    if (block + 4 > head.size())
        return;
    const size_t length = BE24(&head[block + 1]), freed = end - at;
    // Type 4 is VORBIS_COMMENT. Fewer than 4 freed bytes could not hold the header of the padding
    // block.
    if ((head[block] & 0x7F) != 4 || block + 4 + length > head.size() || freed < 4)
        return;
    // The comment: its length, then "software=" and the value.
    const size_t key = std::string_view("software=").size() + 4;
    if (size_t(found - head.begin()) < block + 4 + key)
        return;
    const size_t entry = size_t(found - head.begin()) - key;
    // The stored length must end exactly at the closing bracket, or the match is not the whole
    // tail of one comment and nothing is changed.
    if (LE32(&head[entry]) != end - entry - 4)
        return;
    PutLE32(&head[entry], LE32(&head[entry]) - uint32_t(freed));
    std::vector<uint8_t> rewritten(head.begin() + std::ptrdiff_t(block), head.begin() + std::ptrdiff_t(block + 4 + length));
    rewritten.erase(rewritten.begin() + std::ptrdiff_t(at - block), rewritten.begin() + std::ptrdiff_t(end - block));
    const bool last = head[block] & 0x80;
    const uint32_t shorter = uint32_t(length - freed);
    // The last-block bit is dropped here and handed to the padding, which now follows this block.
    rewritten[0] = 4;
    rewritten[1] = uint8_t(shorter >> 16);
    rewritten[2] = uint8_t(shorter >> 8);
    rewritten[3] = uint8_t(shorter);
    // With 19 bytes freed, the padding is a 4-byte header and 15 zeros, so both blocks fill
    // exactly the old one's place and the audio frames do not move.
    const uint32_t pad = uint32_t(freed - 4);
    const uint8_t padding[4] = {uint8_t(1 | (last ? 0x80 : 0)), uint8_t(pad >> 16), uint8_t(pad >> 8), uint8_t(pad)};
    rewritten.insert(rewritten.end(), padding, padding + 4);
    rewritten.resize(rewritten.size() + pad, 0);
    (void)::pwrite(fd, rewritten.data(), rewritten.size(), off_t(block));
}

} // namespace

CFlacWriter::~CFlacWriter() { Close(); }

sf_count_t CFlacWriter::Length(void* self)
{
    // The descriptor's offset is shared with the other callbacks, so it is put back after the end
    // is measured.
    const off_t here = ::lseek(static_cast<CFlacWriter*>(self)->m_file.Fd(), 0, SEEK_CUR);
    const off_t end = ::lseek(static_cast<CFlacWriter*>(self)->m_file.Fd(), 0, SEEK_END);
    ::lseek(static_cast<CFlacWriter*>(self)->m_file.Fd(), here, SEEK_SET);
    return end;
}

sf_count_t CFlacWriter::Seek(sf_count_t offset, int whence, void* self)
{
    return ::lseek(static_cast<CFlacWriter*>(self)->m_file.Fd(), offset, whence);
}

sf_count_t CFlacWriter::Read(void* ptr, sf_count_t count, void* self)
{
    const ssize_t n = ::read(static_cast<CFlacWriter*>(self)->m_file.Fd(), ptr, size_t(count));
    // The callback returns a byte count, so a read error looks like the end of the file.
    return n < 0 ? 0 : n;
}

sf_count_t CFlacWriter::Tell(void* self) { return ::lseek(static_cast<CFlacWriter*>(self)->m_file.Fd(), 0, SEEK_CUR); }

sf_count_t CFlacWriter::WriteBytes(const void* ptr, sf_count_t count, void* self)
{
    auto* writer = static_cast<CFlacWriter*>(self);
    CTakeFile& file = writer->m_file;
    // A header written back over its place needs no new room; what goes on at the end is
    // written whole or taken back.
    const off_t at = ::lseek(file.Fd(), 0, SEEK_CUR);
    if (file.Seekable() && at >= 0 && at < file.Written()) {
        const ssize_t n = ::write(file.Fd(), ptr, size_t(count));
        return n < 0 ? 0 : n;
    }
    QString error;
    if (file.WriteAll(ptr, size_t(count), &error))
        return count;
    // The first failure is kept; later ones must not replace it.
    if (writer->m_strWriteError.isEmpty())
        writer->m_strWriteError = error;
    return 0;
}

bool CFlacWriter::Open(const QString& path, int kbps, QString* error)
{
    Close();
    m_strWriteError.clear();
    m_nFrames = 0;
    if (!m_file.Open(path, error))
        return false;
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SF_VIRTUAL_IO io{&CFlacWriter::Length, &CFlacWriter::Seek, &CFlacWriter::Read,
                     &CFlacWriter::WriteBytes, &CFlacWriter::Tell};
    // The file has to be open by now, since libsndfile may call back through this during the call.
    m_snd = sf_open_virtual(&io, SFM_WRITE, &info, this);
    if (!m_snd) {
        *error = !m_strWriteError.isEmpty() ? m_strWriteError
                                             : tr("Cannot write '%1': %2").arg(path, QString::fromUtf8(sf_strerror(nullptr)));
        m_file.Close(nullptr);
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const TakeTags tags = TakeTags::For(path, now);
    // Tags are set before any sound, as FLAC keeps its metadata ahead of the audio frames.
    sf_set_string(m_snd, SF_STR_TITLE, tags.title.toUtf8().constData());
    sf_set_string(m_snd, SF_STR_DATE, tags.date.toUtf8().constData());
    sf_set_string(m_snd, SF_STR_SOFTWARE, tags.encoder.toUtf8().constData());
    m_file.Note(TakeFormats::Key(TakeFormat::Flac), TakeFormats::EncodedBitrate(TakeFormat::Flac, kbps), now, 0, 0);
    return true;
}

bool CFlacWriter::Write(const int16_t* frames, size_t count, QString* error)
{
    if (!m_snd)
        return false;
    // The count is in stereo frames, not samples; a short write adds nothing to m_nFrames.
    if (sf_writef_short(m_snd, frames, sf_count_t(count)) == sf_count_t(count)) {
        m_nFrames += int64_t(count);
        return true;
    }
    *error = !m_strWriteError.isEmpty() ? m_strWriteError
                                         : tr("Cannot write '%1': %2").arg(m_file.Path(), QString::fromUtf8(sf_strerror(m_snd)));
    return false;
}

bool CFlacWriter::Finish(QString* error)
{
    if (!m_snd)
        return true;
    // An empty take is discarded, but the codec goes first because closing it can still use the
    // descriptor.
    if (m_nFrames == 0) {
        sf_close(m_snd);
        m_snd = nullptr;
        return m_file.DiscardEmpty(error);
    }
    // Closing writes what the codec still holds and the header's final sizes.
    const bool codecClosed = sf_close(m_snd) == 0;
    m_snd = nullptr;
    // A failed append earlier in the take counts too, even when the codec closes without an error.
    const bool ok = codecClosed && m_strWriteError.isEmpty();
    if (!ok)
        *error = !m_strWriteError.isEmpty() ? m_strWriteError : m_file.WriteError(EIO);
    else if (m_file.Seekable())
        OwnEncoderTag(m_file.Fd(), TakeTags::For(m_file.Path(), {}).encoder.toUtf8());
    // A chapter error is kept apart and does not make Finish fail.
    m_strChaptersError = ok ? m_file.PutChapters(TakeFormats::Key(TakeFormat::Flac), m_nFrames) : QString();
    // After a failed write the header counts sound the file lacks: it is made from what is there.
    const bool closed = m_file.End(ok && !m_file.DiskFull(), [this](int fd) {
        double seconds = 0;
        QString ignored;
        return CContainerMender::Mend(TakeFormats::Key(TakeFormat::Flac), fd, &seconds, &ignored);
    }, ok ? error : nullptr);
    // End was given the error pointer only if all had gone well, so an earlier message is not
    // overwritten.
    return ok && closed;
}

void CFlacWriter::Close()
{
    // The codec closes before the file, since sf_close may still write through the callbacks.
    if (m_snd) {
        sf_close(m_snd);
        m_snd = nullptr;
    }
    m_file.Close(nullptr);
}
