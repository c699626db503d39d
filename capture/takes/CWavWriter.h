#pragma once
#include "capture/takes/CContainerMender.h"
#include "capture/takes/CTakeFile.h"
#include "capture/takes/ITakeWriter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <vector>

struct TakeTags;

// Writes WAV: 16-bit PCM as format tag 1, which every reader opens (libsndfile's RF64 writer
// says WAVE_FORMAT_EXTENSIBLE, which older readers refuse). A file keeps room for RF64's sizes
// in a JUNK chunk ahead of the sound, so that a take past 4 GiB, or its mend after a kill,
// becomes RF64 in place; until it is finished its sizes say "to the end". Into a pipe goes one
// plain header whose sizes say "to the end", as streaming writers write it, and then only the
// sound. Tags go in a LIST-INFO chunk before the sound. The bitrate is ignored.
class CWavWriter : public ITakeWriter {
    Q_DECLARE_TR_FUNCTIONS(CWavWriter)

public:
    CWavWriter() = default;
    CWavWriter(const CWavWriter&) = delete;
    CWavWriter& operator=(const CWavWriter&) = delete;

    bool Open(const QString& path, int kbps, QString* error) override;
    bool Write(const int16_t* frames, size_t count, QString* error) override;
    bool Finish(QString* error) override;
    bool IsOpen() const override { return m_file.IsOpen(); }
    int64_t FramesWritten() const override { return m_nFrames; }
    const QString& NoteError() const override { return m_file.NoteError(); }
    void Cancel() override { m_file.Cancel(); }
    bool DiskFull() const override { return m_file.DiskFull(); }
    bool OutputClosed() const override { return m_file.OutputClosed(); }
    const QString& Path() const override { return m_file.Path(); }
    std::optional<TakeMark> AddMark(int64_t frame, const QString& name) override { return m_file.AddMark(frame, name); }
    const CTakeMarks& Marks() const override { return m_file.Marks(); }
    const QString& ChaptersError() const override { return m_strChaptersError; }

    // The header up to the sound: with the JUNK room for a file, without it for a pipe.
    static QByteArray Header(const TakeTags& tags, bool room);
    // The JUNK chunk's size: ds64's, with its table length.
    static constexpr uint32_t kRoomBytes = 28;

private:
    CTakeFile m_file;
    CContainerMender::WavLayout m_layout;
    int64_t m_nFrames = 0;
    QString m_strWriteError; // the first failed write
    std::vector<int16_t> m_swapped; // little-endian samples on a big-endian machine
    QString m_strChaptersError;
};
