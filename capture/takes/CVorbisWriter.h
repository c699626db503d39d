#pragma once
#include "capture/takes/CTakeFile.h"
#include "capture/takes/ITakeWriter.h"

#include <QCoreApplication>
#include <memory>

// Writes Ogg Vorbis through libvorbisenc and libogg. A page goes out at least every kMaxPageMs of
// sound, so a killed take loses little (libsndfile's writer puts one out only every 255 packets:
// about six seconds of silence). The bitrate picks the encoder's quality (quality 0 to 10 is
// about 64 to 500 kbit/s at 44.1 kHz stereo); tags are Vorbis comments.
class CVorbisWriter : public ITakeWriter {
    Q_DECLARE_TR_FUNCTIONS(CVorbisWriter)

public:
    CVorbisWriter();
    ~CVorbisWriter() override;
    CVorbisWriter(const CVorbisWriter&) = delete;
    CVorbisWriter& operator=(const CVorbisWriter&) = delete;

    bool Open(const QString& path, int kbps, QString* error) override;
    bool Write(const int16_t* frames, size_t count, QString* error) override;
    bool Finish(QString* error) override;
    bool IsOpen() const override { return m_codec != nullptr; }
    int64_t FramesWritten() const override { return m_nFrames; }
    const QString& NoteError() const override { return m_file.NoteError(); }
    void Cancel() override { m_file.Cancel(); }
    bool DiskFull() const override { return m_file.DiskFull(); }
    bool OutputClosed() const override { return m_file.OutputClosed(); }
    const QString& Path() const override { return m_file.Path(); }
    std::optional<TakeMark> AddMark(int64_t frame, const QString& name) override { return m_file.AddMark(frame, name); }
    const CTakeMarks& Marks() const override { return m_file.Marks(); }
    const QString& ChaptersError() const override { return m_strChaptersError; }

    // The encoder's quality, 0 … 1, for a target of kbps.
    static float Quality(int kbps);

    static constexpr int kMaxPageMs = 250;

private:
    struct Codec;
    // Encodes what the encoder holds in whole blocks and writes the pages that are full or due.
    bool Encode(QString* error);
    bool WritePage(const unsigned char* header, long headerBytes, const unsigned char* body, long bodyBytes,
                   QString* error);
    void Close();

    std::unique_ptr<Codec> m_codec;
    CTakeFile m_file;
    int64_t m_nFrames = 0;
    int64_t m_nPageGranule = 0; // where the last page ended, in samples
    QString m_strChaptersError;
};
