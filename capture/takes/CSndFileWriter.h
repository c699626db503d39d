#pragma once
#include "capture/takes/CTakeFile.h"
#include "capture/takes/ITakeWriter.h"

#include <QCoreApplication>
#include <sndfile.h>

// Writes FLAC (16-bit) or WAV (16-bit PCM) through libsndfile, into a take file of ours:
// libsndfile reads and writes through the file's locked descriptor. Both ignore the bitrate.
// Tags go in as Vorbis comments (FLAC) or a LIST-INFO chunk (WAV).
class CSndFileWriter : public ITakeWriter {
    Q_DECLARE_TR_FUNCTIONS(CSndFileWriter)

public:
    explicit CSndFileWriter(TakeFormat format) : m_format(format) {}
    ~CSndFileWriter() override;
    CSndFileWriter(const CSndFileWriter&) = delete;
    CSndFileWriter& operator=(const CSndFileWriter&) = delete;

    bool Open(const QString& path, int kbps, QString* error) override;
    bool Write(const int16_t* frames, size_t count, QString* error) override;
    bool Finish(QString* error) override;
    bool IsOpen() const override { return m_snd != nullptr; }
    int64_t FramesWritten() const override { return m_nFrames; }
    const QString& NoteError() const override { return m_file.NoteError(); }
    void Cancel() override { m_file.Cancel(); }
    bool DiskFull() const override { return m_file.DiskFull(); }
    const QString& Path() const override { return m_file.Path(); }

private:
    static sf_count_t Length(void* self);
    static sf_count_t Seek(sf_count_t offset, int whence, void* self);
    static sf_count_t Read(void* ptr, sf_count_t count, void* self);
    static sf_count_t WriteBytes(const void* ptr, sf_count_t count, void* self);
    static sf_count_t Tell(void* self);
    void Close();

    TakeFormat m_format;
    CTakeFile m_file;
    SNDFILE* m_snd = nullptr;
    int64_t m_nFrames = 0;
    QString m_strWriteError; // the first failed write, in our words
};
