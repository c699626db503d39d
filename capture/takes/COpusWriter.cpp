/*
 * Feeds 44.1 kHz stereo samples to libopusenc and puts the Ogg pages it hands back into m_file.
 * Pages arrive through WritePage in the middle of library calls, so a failed file write is kept in
 * m_strWriteError, and Open, Write and Finish look there before they blame the encoder. A non-null
 * m_enc marks an open take: Open sets it, Finish and Close clear it. Finish must drain the encoder
 * before the file is ended, or the last samples are lost.
 */
#include "capture/takes/COpusWriter.h"

#include "capture/takes/CChapterWriter.h"
#include "capture/takes/TakeTags.h"

#include <opus/opusenc.h>

COpusWriter::~COpusWriter() { Close(); }

int COpusWriter::WritePage(void* self, const unsigned char* data, int32_t size)
{
    auto* writer = static_cast<COpusWriter*>(self);
    QString error;
    if (writer->m_file.WriteAll(data, size_t(size), &error))
        return 0;
    // The first failure is the one reported; a later page's error does not replace it.
    if (writer->m_strWriteError.isEmpty())
        writer->m_strWriteError = error;
    return 1;
}

// Leaves the file open: Finish still needs its descriptor for the chapters and for EndOgg.
int COpusWriter::CloseStream(void*) { return 0; }

bool COpusWriter::Open(const QString& path, int kbps, QString* error)
{
    Close();
    m_strWriteError.clear();
    m_nFrames = 0;
    if (!m_file.Open(path, error))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const TakeTags tags = TakeTags::For(path, now);
    OggOpusComments* comments = ope_comments_create();
    if (!comments) {
        *error = tr("The Opus encoder cannot start: out of memory.");
        m_file.Close(nullptr);
        return false;
    }
    ope_comments_add(comments, "TITLE", tags.title.toUtf8().constData());
    ope_comments_add(comments, "DATE", tags.date.toUtf8().constData());
    ope_comments_add(comments, "ENCODER", tags.encoder.toUtf8().constData());
    static const OpusEncCallbacks kCallbacks{&COpusWriter::WritePage, &COpusWriter::CloseStream};
    int err = 0;
    m_enc = ope_encoder_create_callbacks(&kCallbacks, this, comments, 44100, 2, 0, &err);
    // The encoder has its own copy by now, so the comments are freed whether or not it was
    // created.
    ope_comments_destroy(comments);
    if (!m_enc) {
        *error = tr("The Opus encoder cannot start: %1").arg(QString::fromUtf8(ope_strerror(err)));
        m_file.Close(nullptr);
        return false;
    }
    const int bitrate = TakeFormats::EncodedBitrate(TakeFormat::Opus, kbps);
    ope_encoder_ctl(m_enc, OPUS_SET_BITRATE(bitrate * 1000));
    // In 48 kHz samples: a page waits at most this long for more packets.
    ope_encoder_ctl(m_enc, OPE_SET_MUXING_DELAY(48 * kMaxPageMs));
    // Audio held back before encoding gets the same cap, 48 * 200 = 9600 samples or 200 ms.
    ope_encoder_ctl(m_enc, OPE_SET_DECISION_DELAY(48 * kMaxPageMs));
    // The comments go out first, the marks come later: room for their chapters.
    ope_encoder_ctl(m_enc, OPE_SET_COMMENT_PADDING(int(CChapterWriter::kRoomBytes)));
    // The headers go out now: the file is a valid Ogg Opus stream from the first page on.
    if (ope_encoder_flush_header(m_enc) != OPE_OK || !m_strWriteError.isEmpty()) {
        *error = !m_strWriteError.isEmpty() ? m_strWriteError : m_file.WriteError(EIO);
        Close();
        return false;
    }
    // Zero header offset and size: an Ogg stream has no header to write back.
    m_file.Note(TakeFormats::Key(TakeFormat::Opus), bitrate, now, 0, 0);
    return true;
}

bool COpusWriter::Write(const int16_t* frames, size_t count, QString* error)
{
    if (!m_enc)
        return false;
    const int err = ope_encoder_write(m_enc, frames, int(count));
    // Counted at the input's 44.1 kHz, not Opus's 48 kHz; Finish passes this total on with the
    // marks.
    if (err == OPE_OK)
        m_nFrames += int64_t(count);
    if (err == OPE_OK && m_strWriteError.isEmpty())
        return true;
    *error = !m_strWriteError.isEmpty() ? m_strWriteError
                                         : tr("The Opus encoder failed: %1").arg(QString::fromUtf8(ope_strerror(err)));
    return false;
}

bool COpusWriter::Finish(QString* error)
{
    // A second Finish, or one after a failed Open, succeeds and does nothing.
    if (!m_enc)
        return true;
    // libopusenc reads memory it never set when drained without samples: such a take is dropped
    // before it gets there.
    if (m_nFrames == 0) {
        ope_encoder_destroy(m_enc);
        m_enc = nullptr;
        return m_file.DiscardEmpty(error);
    }
    const int err = ope_encoder_drain(m_enc);
    ope_encoder_destroy(m_enc);
    m_enc = nullptr;
    const bool ok = err == OPE_OK && m_strWriteError.isEmpty();
    if (!ok)
        *error = !m_strWriteError.isEmpty() ? m_strWriteError
                                             : tr("The Opus encoder failed: %1").arg(QString::fromUtf8(ope_strerror(err)));
    // Before EndOgg, which syncs and closes the file.
    m_strChaptersError = ok ? m_file.PutChapters(TakeFormats::Key(TakeFormat::Opus), m_nFrames) : QString();
    // After a failure EndOgg gets no error pointer, so the first cause is not overwritten.
    const bool closed = m_file.EndOgg(ok && !m_file.DiskFull(), ok ? error : nullptr);
    return ok && closed;
}

void COpusWriter::Close()
{
    if (m_enc) {
        // Without a drain, samples still in the encoder are dropped.
        ope_encoder_destroy(m_enc);
        m_enc = nullptr;
    }
    m_file.Close(nullptr);
}
