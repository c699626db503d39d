#include "capture/takes/CMp3Writer.h"

#include <QDateTime>
#include <algorithm>
#include <functional>
#include <string>

#include "capture/takes/CChapterWriter.h"
#include "capture/takes/CMp3Mender.h"
#include "capture/takes/TakeTags.h"

#include <cerrno>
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

// LAME's blank length frame for a take at kbps, as its output starts with it; empty when LAME
// writes none at that rate (the frame would be too small to hold it). Found with an encoder of
// its own, so that the take can have the frame on disk before its first sound.
std::vector<unsigned char> BlankHeaderFrame(int kbps)
{
    lame_global_flags* gf = CreateEncoder(kbps);
    if (!gf)
        return {};
    std::vector<short> silence(size_t(CMp3Writer::kSampleRate) / 4 * 2, 0);
    std::vector<unsigned char> out(silence.size() * 5 / 8 + 7200);
    const int n = lame_encode_buffer_interleaved(gf, silence.data(), int(silence.size() / 2), out.data(), int(out.size()));
    const size_t size = lame_get_lametag_frame(gf, nullptr, 0);
    lame_close(gf);
    if (n <= 0 || size == 0 || size > size_t(n))
        return {};
    out.resize(size);
    return out;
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
    const TakeTags tags = TakeTags::For(path, now);
    m_lame = CreateEncoder(kbps, [&](lame_global_flags* gf) {
        lame_set_write_id3tag_automatic(gf, 0);
        id3tag_init(gf);
        id3tag_v2_only(gf);
        SetText(gf, "TIT2", tags.title);
        // ID3v2.3 keeps the date as a year and a day and month.
        SetText(gf, "TYER", now.toString(QStringLiteral("yyyy")));
        SetText(gf, "TDAT", now.toString(QStringLiteral("ddMM")));
        SetText(gf, "TSSE", tags.encoder);
    });
    if (!m_lame) {
        *error = tr("The MP3 encoder cannot make %1 kbit/s.").arg(kbps);
        return false;
    }
    if (!m_file.Open(path, error)) {
        Close();
        return false;
    }
    unsigned char tag[4096];
    const size_t tagSize = lame_get_id3v2_tag(m_lame, tag, sizeof tag);
    m_nTagBytes = tagSize <= sizeof tag ? tagSize : 0;
    // Room in the tag for the chapters of the take's marks, written at the end.
    std::vector<unsigned char> roomy(tag, tag + m_nTagBytes);
    if (m_nTagBytes >= 10) {
        roomy.resize(m_nTagBytes + CChapterWriter::kRoomBytes, 0);
        const size_t body = roomy.size() - 10;
        for (int i = 0; i < 4; ++i)
            roomy[6 + size_t(i)] = uint8_t(body >> (7 * (3 - i)) & 0x7F);
        m_nTagBytes = roomy.size();
    }
    m_nFrames = 0;
    m_pending.clear();
    m_pending.reserve(4 * kWriteChunk);
    m_pending.insert(m_pending.end(), roomy.begin(), roomy.end());
    // The length frame is on disk before any sound: finishing after a full disk, and mending
    // after a crash, write it in place. The encoder's own copy of it is left out of its output.
    const std::vector<unsigned char> blank = m_file.Seekable() ? BlankHeaderFrame(kbps) : std::vector<unsigned char>();
    m_nHeaderBytes = blank.size();
    m_nSkip = m_nHeaderBytes;
    m_pending.insert(m_pending.end(), blank.begin(), blank.end());
    if (m_file.Seekable() && !WritePending(error)) {
        Close();
        return false;
    }
    m_lastWrite = std::chrono::steady_clock::now();
    m_lastHeader = {}; // the first write with sound writes it
    m_file.Note(QStringLiteral("mp3"), kbps, now, int64_t(m_nTagBytes), int64_t(m_nHeaderBytes));
    return true;
}

void CMp3Writer::TakeEncoded(const unsigned char* data, size_t size)
{
    const size_t skip = std::min(size, m_nSkip);
    m_nSkip -= skip;
    m_pending.insert(m_pending.end(), data + skip, data + size);
}

void CMp3Writer::WriteHeader()
{
    unsigned char frame[CMp3Mender::kMaxFrameBytes];
    const size_t size = lame_get_lametag_frame(m_lame, frame, sizeof frame);
    if (m_file.Seekable() && size == m_nHeaderBytes && size > 0 && off_t(m_nTagBytes + size) <= m_file.Written()
        && ::pwrite(m_file.Fd(), frame, size, off_t(m_nTagBytes)) != ssize_t(size))
        m_bHeaderFailed = true;
    else
        m_bHeaderFailed = false;
}

int CMp3Writer::OutSampleRate() const { return m_lame ? lame_get_out_samplerate(m_lame) : 0; }
int CMp3Writer::Channels() const { return m_lame ? (lame_get_mode(m_lame) == MONO ? 1 : 2) : 0; }

bool CMp3Writer::Write(const int16_t* frames, size_t count, QString* error)
{
    if (!m_lame || !m_file.IsOpen())
        return false;
    // LAME's documented worst case: 1.25 × samples + 7200.
    m_buffer.resize(count * 5 / 4 + 7200);
    const int n = lame_encode_buffer_interleaved(m_lame, const_cast<short*>(frames), int(count), m_buffer.data(),
                                                 int(m_buffer.size()));
    if (n < 0) {
        *error = tr("The MP3 encoder failed (%1).").arg(n);
        return false;
    }
    m_nFrames += int64_t(count);
    TakeEncoded(m_buffer.data(), size_t(n));
    // Few large writes, yet never more than kMaxHoldMs of the recording only in memory.
    const auto now = std::chrono::steady_clock::now();
    if (m_pending.size() < kWriteChunk && now - m_lastWrite < std::chrono::milliseconds(kMaxHoldMs))
        return true;
    return WritePending(error);
}

bool CMp3Writer::WritePending(QString* error)
{
    m_lastWrite = std::chrono::steady_clock::now();
    const bool ok = m_file.WriteAll(m_pending.data(), m_pending.size(), error);
    m_pending.clear();
    // The length header follows the file every second or so: a player reading the take while
    // it runs, or after a crash before it is mended, is told nearly the right length.
    if (ok && m_nFrames > 0 && m_lastWrite - m_lastHeader >= std::chrono::seconds(1)) {
        m_lastHeader = m_lastWrite;
        WriteHeader();
    }
    return ok;
}

bool CMp3Writer::Finish(QString* error)
{
    if (!m_lame || !m_file.IsOpen()) {
        Close();
        return true;
    }
    if (m_nFrames == 0) {
        m_file.DiscardEmpty(error);
        Close();
        return false;
    }
    m_buffer.resize(7200);
    const int n = lame_encode_flush(m_lame, m_buffer.data(), int(m_buffer.size()));
    if (n > 0)
        TakeEncoded(m_buffer.data(), size_t(n));
    bool ok = WritePending(error);
    // The header goes over the frame kept for it at the start: it needs no new space, so a full
    // disk still gets it. After a failed write the encoder counts frames the file lacks: the
    // header is then made from the frames that are there.
    WriteHeader();
    if (m_bHeaderFailed && ok) {
        *error = m_file.WriteError(errno);
        ok = false;
    }
    m_strChaptersError = ok ? m_file.PutChapters(QStringLiteral("mp3"), m_nFrames) : QString();
    const bool closed = m_file.End(ok && !m_file.DiskFull(), [this](int fd) {
        double seconds = 0;
        QString ignored;
        return CMp3Mender::Mend(fd, int64_t(m_nTagBytes), int64_t(m_nHeaderBytes), &seconds, &ignored);
    }, ok ? error : nullptr);
    Close();
    return ok && closed;
}

void CMp3Writer::Close()
{
    m_file.Close(nullptr);
    if (m_lame) {
        lame_close(m_lame);
        m_lame = nullptr;
    }
}
