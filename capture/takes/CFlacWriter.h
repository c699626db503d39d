#pragma once
#include "capture/takes/CTakeFile.h"
#include "capture/takes/ITakeWriter.h"

#include <QCoreApplication>
#include <sndfile.h>

// Writes FLAC (16-bit) through libsndfile, into a take file of ours: libsndfile reads and writes
// through the file's locked descriptor. The bitrate is ignored; tags go in as Vorbis comments.
class CFlacWriter : public ITakeWriter {
    Q_DECLARE_TR_FUNCTIONS(CFlacWriter)

public:
    CFlacWriter() = default;
    ~CFlacWriter() override;
    CFlacWriter(const CFlacWriter&) = delete;
    CFlacWriter& operator=(const CFlacWriter&) = delete;

    bool Open(const QString& path, int kbps, QString* error) override;
    bool Write(const int16_t* frames, size_t count, QString* error) override;
    bool Finish(QString* error) override;
    bool IsOpen() const override { return m_snd != nullptr; }
    int64_t FramesWritten() const override { return m_nFrames; }
    const QString& NoteError() const override { return m_file.NoteError(); }
    void Cancel() override { m_file.Cancel(); }
    bool DiskFull() const override { return m_file.DiskFull(); }
    bool OutputClosed() const override { return m_file.OutputClosed(); }
    const QString& Path() const override { return m_file.Path(); }
    std::optional<TakeMark> AddMark(int64_t frame, const QString& name) override { return m_file.AddMark(frame, name); }
    const CTakeMarks& Marks() const override { return m_file.Marks(); }
    const QString& ChaptersError() const override { return m_strChaptersError; }

private:
    static sf_count_t Length(void* self);
    static sf_count_t Seek(sf_count_t offset, int whence, void* self);
    static sf_count_t Read(void* ptr, sf_count_t count, void* self);
    static sf_count_t WriteBytes(const void* ptr, sf_count_t count, void* self);
    static sf_count_t Tell(void* self);
    void Close();

    CTakeFile m_file;
    SNDFILE* m_snd = nullptr;
    int64_t m_nFrames = 0;
    QString m_strWriteError; // the first failed write, in our words
    QString m_strChaptersError;
};
