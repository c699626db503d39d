#pragma once
#include "capture/takes/CTakeMarks.h"
#include "capture/takes/TakeFormat.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

// Writes a take's stereo 16-bit PCM at 44.1 kHz to a file in one format, as it comes. Every
// writer locks its file while it writes (flock: a second writer cannot open it), notes the take
// in the take journal until it is finished, gets written audio to disk within a fraction of a
// second, and tags the file with its base name as title, the date and "skinrec VERSION".
class ITakeWriter {
public:
    virtual ~ITakeWriter() = default;
    // Creates (or replaces) the file; false with error set when it cannot be written or is
    // being recorded already (then it is left as it is).
    virtual bool Open(const QString& path, int kbps, QString* error) = 0;
    virtual bool Write(const int16_t* frames, size_t count, QString* error) = 0;
    // Flushes, finishes the file's header and closes; the file stays whatever happens. A take
    // that got no sound is no file that a player opens: it is removed, with its note, and Finish
    // says so (false, error: CTakeFile::NothingRecordedMessage).
    virtual bool Finish(QString* error) = 0;
    // The frames written so far.
    virtual int64_t FramesWritten() const = 0;
    // From any thread: the take is ending; a write that waits for a pipe's reader gives up soon.
    virtual void Cancel() = 0;
    // Why the take is not protected against a crash (its note could not be written); empty
    // while it is.
    virtual const QString& NoteError() const = 0;
    virtual bool IsOpen() const = 0;
    // The last write failed because the file system is full.
    virtual bool DiskFull() const = 0;
    // A pipe's reader has gone: told by the pipe itself, also while nothing is written.
    virtual bool OutputClosed() const = 0;
    virtual const QString& Path() const = 0;
    // Marks the take at frame of its own time line; the mark is noted in the journal at once and
    // goes into the file as a chapter when it is finished. None when the take holds all it can.
    virtual std::optional<TakeMark> AddMark(int64_t frame, const QString& name) = 0;
    virtual const CTakeMarks& Marks() const = 0;
    // Why the finished file lacks its chapters; empty when it has them (or had no marks).
    virtual const QString& ChaptersError() const = 0;
};

std::unique_ptr<ITakeWriter> CreateTakeWriter(TakeFormat format);
