#pragma once
#include "capture/takes/CTakeMarks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

// A note for each take being written, kept in $XDG_STATE_HOME/skinrec/ (else
// ~/.local/state/skinrec/) from before its first frame until its file is finished. A note that
// outlives its take names a file that a crash, a kill or a power cut left unfinished.
class CTakeJournal {
    Q_DECLARE_TR_FUNCTIONS(CTakeJournal)

public:
    struct Entry {
        QString path;                // the take's file, absolute
        QString format;              // "mp3"
        int kbps = 0;
        QDateTime start;
        int64_t pid = 0;
        QString host;                // the machine that wrote it (a shared home serves several)
        uint64_t device = 0, inode = 0; // which file it was: a file put in its place later is not the take
        int64_t headerOffset = 0;    // where the length header frame starts
        int64_t headerBytes = 0;     // its size; 0 when the take has none
        CTakeMarks marks;            // made so far, as List reads them
        QString note;                // the note's own file
    };

    static QString Folder();
    // Writes a note for the take and reads it back; fills entry.note. False with why set (a
    // reason, not a sentence) when it cannot: nothing is left of the note then.
    static bool Add(Entry& entry, QString* why);
    // Notes a mark of entry's take beside its note in one append, so that each mark costs the
    // same however many came before, and a kill keeps every one made before it; false with why
    // set when not.
    static bool AddMark(const Entry& entry, const TakeMark& mark, QString* why);
    // Removes the notes of takes once written to path: a take that opens it now replaces them.
    static void Forget(const QString& path);
    static void Remove(const QString& note);
    // Every note there is; notes that cannot be read come back with an empty path.
    static std::vector<Entry> List();
};
