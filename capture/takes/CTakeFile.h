#pragma once
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/CTakeMarks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <atomic>
#include <cstddef>
#include <functional>
#include <cstdint>
#include <sys/types.h>
#include <vector>

// A take's file while a writer writes it: emptied only once it is locked (flock: no second
// writer, in this process or another, can open it), its writes whole or taken back, and noted in
// the take journal from before its first sound until it is finished. Closing it without
// Finished() leaves the note, as a kill would: the take is then mended by the next recovery.
class CTakeFile {
    Q_DECLARE_TR_FUNCTIONS(CTakeFile)

public:
    CTakeFile() = default;
    CTakeFile(const CTakeFile&) = delete;
    CTakeFile& operator=(const CTakeFile&) = delete;
    ~CTakeFile() { Close(nullptr); }

    // Creates or empties the file; false with error set when it cannot be written or is being
    // recorded already (then it is left as it is).
    bool Open(const QString& path, QString* error);
    // Whether a writer holds the file now.
    static bool IsBeingRecorded(const QString& path);
    static QString BeingRecordedMessage(const QString& path);
    static QString NothingRecordedMessage(const QString& path);

    // All of it or, after a failed write, the file cut back to what it held before. A pipe is
    // waited for while its reader is slow, or not there yet; after Cancel() for kCancelledWaitMs
    // at the most. A pipe whose reader has gone fails at once, and for good (OutputClosed()).
    bool WriteAll(const void* data, size_t size, QString* error);
    // The reader of a pipe has gone, seen by a write or by the pipe itself.
    bool OutputClosed() const;
    static QString OutputClosedMessage();
    // From any thread: the take is ending, and a reader that does not read is not waited for.
    void Cancel() { m_bCancelled = true; }
    static constexpr int kCancelledWaitMs = 300;
    // Notes the take in the journal (a pipe or a device gets no note), in place of any older
    // note of a take in the same file. When the note cannot be written, NoteError() says so.
    void Note(const QString& format, int kbps, const QDateTime& start, int64_t headerOffset, int64_t headerBytes);
    // The file is whole: its note goes.
    void Finished();
    // Marks the take at frame (its own time line), and notes the mark with the take at once: a
    // crash keeps it. The mark as kept; none when the take holds as many as it can.
    std::optional<TakeMark> AddMark(int64_t frame, const QString& name);
    const CTakeMarks& Marks() const { return m_marks; }
    // Writes the marks into the finished file of a take of totalFrames as the format's
    // chapters (a file only: a pipe's header has gone by). Why they are not in it; empty when
    // they are, or when there are none.
    QString PutChapters(const QString& formatKey, int64_t totalFrames);
    // Ends the take. whole: everything the writer made is in the file; when not (a full disk),
    // mend first makes the file whole from what it holds. The note goes once the file is whole.
    // False with error set (when given) when the close fails.
    bool End(bool whole, const std::function<bool(int fd)>& mend, QString* error);
    // false with error set (when given) when the close failed.
    bool Close(QString* error);
    // Closes and removes the file (still ours: the same file at its path) and its note: a take
    // that got no sound.
    void Discard();
    // Discard() for a writer's Finish: false, with error saying that nothing was recorded.
    bool DiscardEmpty(QString* error);
    // End() of an Ogg stream, which needs no header written back: what is there plays once cut
    // after its last whole page.
    bool EndOgg(bool whole, QString* error);

    int Fd() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0 || m_bAwaitingReader; }
    // A regular file, which can be locked, sought and mended; a pipe or a terminal cannot.
    bool Seekable() const { return m_bSeekable; }
    bool DiskFull() const { return m_bDiskFull; }
    off_t Written() const { return m_nWritten; }
    const QString& Path() const { return m_strPath; }
    QString WriteError(int error) const;
    // Why the take is not protected against a crash; empty while its note is kept.
    const QString& NoteError() const { return m_strNoteError; }

private:
    bool Put(const unsigned char* bytes, size_t size, QString* error);
    bool ConnectReader();
    bool AwaitReader(QString* error);
    QString StalledMessage() const;
    // What a pipe holds before its reader reads (Linux's default).
    static constexpr size_t kPipeRoom = 65536;

    int m_fd = -1;
    QString m_strPath;
    bool m_bSeekable = false;
    bool m_bDiskFull = false;
    off_t m_nWritten = 0;
    uint64_t m_nDevice = 0, m_nInode = 0;
    QString m_strNote;
    CTakeJournal::Entry m_entry; // as noted
    CTakeMarks m_marks;
    QString m_strNoteError;
    std::atomic<bool> m_bCancelled{false};
    bool m_bStalled = false;
    bool m_bClosed = false;
    // A FIFO that nobody has opened to read yet: what is written meanwhile waits here, as it
    // would in the pipe, until a reader comes.
    bool m_bAwaitingReader = false;
    std::vector<unsigned char> m_waiting;
};
