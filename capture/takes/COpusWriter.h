#pragma once
#include "capture/takes/CTakeFile.h"
#include "capture/takes/ITakeWriter.h"

#include <QCoreApplication>
#include <chrono>

struct OggOpusEnc;

// Writes Ogg Opus through libopusenc, which resamples the 44.1 kHz take to Opus's 48 kHz
// (libsndfile writes Opus only from rates Opus has). The bitrate is the encoder's target, 12 to
// 512 kbit/s; tags are Opus comments. Pages go out at least every kMaxPageMs, so a killed take
// loses little.
class COpusWriter : public ITakeWriter {
    Q_DECLARE_TR_FUNCTIONS(COpusWriter)

public:
    COpusWriter() = default;
    ~COpusWriter() override;
    COpusWriter(const COpusWriter&) = delete;
    COpusWriter& operator=(const COpusWriter&) = delete;

    bool Open(const QString& path, int kbps, QString* error) override;
    bool Write(const int16_t* frames, size_t count, QString* error) override;
    bool Finish(QString* error) override;
    bool IsOpen() const override { return m_enc != nullptr; }
    int64_t FramesWritten() const override { return m_nFrames; }
    const QString& NoteError() const override { return m_file.NoteError(); }
    void Cancel() override { m_file.Cancel(); }
    bool DiskFull() const override { return m_file.DiskFull(); }
    bool OutputClosed() const override { return m_file.OutputClosed(); }
    const QString& Path() const override { return m_file.Path(); }
    std::optional<TakeMark> AddMark(int64_t frame, const QString& name) override { return m_file.AddMark(frame, name); }
    const CTakeMarks& Marks() const override { return m_file.Marks(); }
    const QString& ChaptersError() const override { return m_strChaptersError; }

    static constexpr int kMaxPageMs = 200;

private:
    static int WritePage(void* self, const unsigned char* data, int32_t size);
    static int CloseStream(void* self);
    void Close();

    CTakeFile m_file;
    OggOpusEnc* m_enc = nullptr;
    int64_t m_nFrames = 0;
    QString m_strWriteError;
    QString m_strChaptersError;
};
