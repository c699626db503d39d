#include "capture/takes/CVorbisWriter.h"

#include "capture/takes/CChapterWriter.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/takes/TakeTags.h"

#include <QRandomGenerator>
#include <algorithm>
#include <iterator>
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

// Each piece made once its predecessor is: Close() clears exactly those.
struct CVorbisWriter::Codec {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool hasInfo = false, hasDsp = false, hasBlock = false, hasStream = false;

    ~Codec()
    {
        if (hasStream)
            ogg_stream_clear(&stream);
        if (hasBlock)
            vorbis_block_clear(&block);
        if (hasDsp)
            vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        if (hasInfo)
            vorbis_info_clear(&info);
    }
};

CVorbisWriter::CVorbisWriter() = default;
CVorbisWriter::~CVorbisWriter() { Close(); }

float CVorbisWriter::Quality(int kbps)
{
    // libvorbis's nominal rates for quality 0, 1, … 10 at 44.1 kHz stereo.
    static constexpr int kRates[] = {64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 500};
    const int rate = std::clamp(kbps, kRates[0], kRates[10]);
    int q = 0;
    while (q < 9 && kRates[q + 1] <= rate)
        ++q;
    return std::min(1.0f, (float(q) + float(rate - kRates[q]) / float(kRates[q + 1] - kRates[q])) / 10.0f);
}

bool CVorbisWriter::WritePage(const unsigned char* header, long headerBytes, const unsigned char* body, long bodyBytes,
                              QString* error)
{
    // One write for the page: a kill leaves whole pages or a torn last one, which the mender cuts.
    std::vector<unsigned char> page(header, header + headerBytes);
    page.insert(page.end(), body, body + bodyBytes);
    return m_file.WriteAll(page.data(), page.size(), error);
}

bool CVorbisWriter::Open(const QString& path, int kbps, QString* error)
{
    Close();
    m_nFrames = 0;
    m_nPageGranule = 0;
    if (!m_file.Open(path, error))
        return false;
    const auto fail = [&](const QString& why) {
        *error = why;
        Close();
        return false;
    };
    m_codec = std::make_unique<Codec>();
    Codec& c = *m_codec;
    vorbis_info_init(&c.info);
    c.hasInfo = true;
    vorbis_comment_init(&c.comment);
    const int bitrate = TakeFormats::EncodedBitrate(TakeFormat::Vorbis, kbps);
    if (vorbis_encode_init_vbr(&c.info, 2, CMp3Writer::kSampleRate, Quality(bitrate)) != 0)
        return fail(tr("The Vorbis encoder cannot start."));
    const QDateTime now = QDateTime::currentDateTime();
    const TakeTags tags = TakeTags::For(path, now);
    vorbis_comment_add_tag(&c.comment, "TITLE", tags.title.toUtf8().constData());
    vorbis_comment_add_tag(&c.comment, "DATE", tags.date.toUtf8().constData());
    vorbis_comment_add_tag(&c.comment, "ENCODER", tags.encoder.toUtf8().constData());
    if (vorbis_analysis_init(&c.dsp, &c.info) != 0)
        return fail(tr("The Vorbis encoder cannot start."));
    c.hasDsp = true;
    if (vorbis_block_init(&c.dsp, &c.block) != 0)
        return fail(tr("The Vorbis encoder cannot start."));
    c.hasBlock = true;
    if (ogg_stream_init(&c.stream, int(QRandomGenerator::global()->generate() & 0x7FFFFFFF)) != 0)
        return fail(tr("The Vorbis encoder cannot start: out of memory."));
    c.hasStream = true;
    ogg_packet id, comments, books;
    vorbis_analysis_headerout(&c.dsp, &c.comment, &id, &comments, &books);
    // Room after the comments' framing bit for the chapters of the marks, written at the end.
    std::vector<unsigned char> roomy(comments.packet, comments.packet + comments.bytes);
    roomy.resize(roomy.size() + CChapterWriter::kRoomBytes, 0);
    comments.packet = roomy.data();
    comments.bytes = long(roomy.size());
    for (ogg_packet* p : {&id, &comments, &books})
        ogg_stream_packetin(&c.stream, p);
    // The headers on pages of their own: the file is a valid Ogg Vorbis stream from now on.
    ogg_page page;
    while (ogg_stream_flush(&c.stream, &page) != 0)
        if (!WritePage(page.header, page.header_len, page.body, page.body_len, error)) {
            Close();
            return false;
        }
    m_file.Note(TakeFormats::Key(TakeFormat::Vorbis), bitrate, now, 0, 0);
    return true;
}

bool CVorbisWriter::Write(const int16_t* frames, size_t count, QString* error)
{
    if (!m_codec)
        return false;
    if (count == 0)
        return true;
    float** buffer = vorbis_analysis_buffer(&m_codec->dsp, int(count));
    for (size_t i = 0; i < count; ++i) {
        buffer[0][i] = float(frames[i * 2]) / 32768.0f;
        buffer[1][i] = float(frames[i * 2 + 1]) / 32768.0f;
    }
    vorbis_analysis_wrote(&m_codec->dsp, int(count));
    m_nFrames += int64_t(count);
    return Encode(error);
}

bool CVorbisWriter::Encode(QString* error)
{
    Codec& c = *m_codec;
    constexpr int64_t kPageSamples = int64_t(kMaxPageMs) * CMp3Writer::kSampleRate / 1000;
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&c.dsp, &c.block) == 1) {
        vorbis_analysis(&c.block, nullptr);
        vorbis_bitrate_addblock(&c.block);
        while (vorbis_bitrate_flushpacket(&c.dsp, &packet) == 1) {
            ogg_stream_packetin(&c.stream, &packet);
            for (;;) {
                const bool due = packet.e_o_s || packet.granulepos - m_nPageGranule >= kPageSamples;
                if ((due ? ogg_stream_flush(&c.stream, &page) : ogg_stream_pageout(&c.stream, &page)) == 0)
                    break;
                if (!WritePage(page.header, page.header_len, page.body, page.body_len, error))
                    return false;
                if (ogg_page_granulepos(&page) >= 0)
                    m_nPageGranule = ogg_page_granulepos(&page);
            }
        }
    }
    return true;
}

bool CVorbisWriter::Finish(QString* error)
{
    if (!m_codec)
        return true;
    if (m_nFrames == 0) {
        m_codec.reset();
        return m_file.DiscardEmpty(error);
    }
    // The end of the sound: the encoder gives out what it holds and marks the last page.
    vorbis_analysis_wrote(&m_codec->dsp, 0);
    const bool ok = Encode(error);
    m_codec.reset();
    m_strChaptersError = ok ? m_file.PutChapters(TakeFormats::Key(TakeFormat::Vorbis), m_nFrames) : QString();
    const bool closed = m_file.EndOgg(ok && !m_file.DiskFull(), ok ? error : nullptr);
    return ok && closed;
}

void CVorbisWriter::Close()
{
    m_codec.reset();
    m_file.Close(nullptr);
}
