#pragma once
#include "capture/takes/CTakeFile.h"
#include "capture/takes/ITakeWriter.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <chrono>
#include <vector>

struct lame_global_struct;

// Encodes stereo 16-bit PCM to a CBR MP3 file as it comes. Encoded frames reach the file in
// writes of 8 KiB, and never later than kMaxHoldMs after they were encoded, so a killed process
// leaves all but the last fraction of a second. Every file starts with an ID3v2 tag (the file's
// base name as title, the recording date, "skinrec VERSION" as encoder) and LAME's length header
// frame, both on disk from Open on; the header is brought up to date every second and at Finish.
// While a take is written the file is locked (flock: no second writer, in this process or
// another, can open it) and noted in the take journal, so that an unfinished one can be mended.
class CMp3Writer : public ITakeWriter {
    Q_DECLARE_TR_FUNCTIONS(CMp3Writer)

public:
    static constexpr int kSampleRate = 44100;

    CMp3Writer() = default;
    CMp3Writer(const CMp3Writer&) = delete;
    CMp3Writer& operator=(const CMp3Writer&) = delete;
    ~CMp3Writer() override;

    // Creates (or replaces) the file; false with error set when it cannot be written or is being
    // recorded already (then it is left as it is).
    bool Open(const QString& path, int kbps, QString* error) override;
    // Frames of interleaved stereo samples; false with error set when writing failed.
    bool Write(const int16_t* frames, size_t count, QString* error) override;
    // Flushes the encoder, writes the tag and closes; the file stays whatever happens.
    bool Finish(QString* error) override;
    bool IsOpen() const override { return m_file.IsOpen(); }
    // The last write failed because the file system is full.
    bool DiskFull() const override { return m_file.DiskFull(); }
    bool OutputClosed() const override { return m_file.OutputClosed(); }

    int OutSampleRate() const;
    int Channels() const;
    int64_t FramesWritten() const override { return m_nFrames; }
    const QString& NoteError() const override { return m_file.NoteError(); }
    void Cancel() override { m_file.Cancel(); }
    const QString& Path() const override { return m_file.Path(); }
    std::optional<TakeMark> AddMark(int64_t frame, const QString& name) override { return m_file.AddMark(frame, name); }
    const CTakeMarks& Marks() const override { return m_file.Marks(); }
    const QString& ChaptersError() const override { return m_strChaptersError; }

    // The longest encoded audio waits in memory before it is written.
    static constexpr int kMaxHoldMs = 100;

    // Whether LAME can encode CBR at exactly that rate from 44.1 kHz stereo input.
    static bool IsSupportedBitrate(int kbps);

private:
    void Close();

    lame_global_struct* m_lame = nullptr;
    CTakeFile m_file;
    int64_t m_nFrames = 0;
    bool WritePending(QString* error);
    // Encoder output into the pending bytes, less the encoder's copy of the blank header frame.
    void TakeEncoded(const unsigned char* data, size_t size);
    // The encoder's length header over the frame kept for it.
    void WriteHeader();

    static constexpr size_t kWriteChunk = 8192;
    size_t m_nTagBytes = 0;  // the ID3v2 tag at the start; the length frame follows it
    size_t m_nHeaderBytes = 0; // the length frame; 0 at rates where LAME has none
    size_t m_nSkip = 0;        // of the encoder's output still to leave out
    bool m_bHeaderFailed = false;
    std::vector<unsigned char> m_buffer;
    std::vector<unsigned char> m_pending; // encoded, not yet written
    std::chrono::steady_clock::time_point m_lastWrite = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_lastHeader = m_lastWrite;
    QString m_strChaptersError;
};
