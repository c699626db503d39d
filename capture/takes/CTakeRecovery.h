#pragma once
#include <QCoreApplication>
#include <QString>
#include <vector>

// Finishes the takes that the journal says were never finished: every note whose take no
// program writes any more (its lock is free) gets its file mended and its note removed.
class CTakeRecovery {
    Q_DECLARE_TR_FUNCTIONS(CTakeRecovery)

public:
    struct Outcome {
        // Skipped: its note goes. Failed and Later: its note stays for another try.
        enum class Kind { Recovered, Skipped, Failed, Later };
        Kind kind = Kind::Skipped;
        QString path;
        double seconds = 0;
        QString message; // the line to show or print
    };

    // Takes still being written (by this or another process), and takes another machine wrote,
    // are left alone and not reported. A take whose folder cannot be reached now (a disk that is
    // not mounted) is left for later.
    static std::vector<Outcome> RecoverAll();
    static QString RecoveredMessage(const QString& path, double seconds);
};
