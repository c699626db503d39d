#pragma once
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

class CRecorderCommands;

// The recorder on the session bus, under its application id: Record, Pause, Stop, Toggle and
// Activate, and its State ("stopped", "recording" or "paused") with a signal when it changes.
// A call is answered once it is carried out, with the reason when the recorder could not. A call
// that would start a take is refused at once (kBusyError) while one of the window's dialogs is
// open; Stop and Pause never are: no dialog may keep a user from ending or holding a take.
class CRecorderService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.skinrec.skinrec")
    Q_PROPERTY(QString State READ State NOTIFY StateChanged)
public:
    static inline const QString kName = QStringLiteral("io.github.skinrec.skinrec");
    static inline const QString kPath = QStringLiteral("/io/github/skinrec/skinrec");
    static inline const QString kBusyError = QStringLiteral("io.github.skinrec.skinrec.Error.DialogOpen");
    static inline const QString kFailedError = QStringLiteral("io.github.skinrec.skinrec.Error.Failed");
    // Why the command of that D-Bus name is not taken now; empty when it is.
    QString Refusal(const QString& command) const;

    explicit CRecorderService(CRecorderCommands& recorder);

    // Takes the name and puts the service on the session bus; false when another recorder
    // holds the name (or there is no bus).
    bool Publish();
    QString State() const;
    // Runs one command by its D-Bus name, as a remote call would; for "Record", seconds > 0 is a
    // take of that length, and skipSilence > 0 the silence it keeps of a pause.
    void Run(const QString& command, double seconds = 0, double skipSilence = 0);

    // Hands a command to the recorder that runs already. Failures are said on stderr, except
    // that no recorder runs.
    enum class Sent { Done, Failed, NoRecorder, NoBus };
    static Sent SendToRunning(const QString& command, double seconds = 0, double skipSilence = 0,
                              const QString& markName = QString());

public slots:
    Q_SCRIPTABLE void Record();
    // Records a new take of that many seconds, which stops by itself.
    Q_SCRIPTABLE void RecordFor(double seconds);
    // Records a new take with options: "for" (seconds: a take of that length) and "skip-silence"
    // (seconds: a silence keeps at most that much of itself, then the take waits for sound).
    Q_SCRIPTABLE void RecordWith(const QVariantMap& options);
    Q_SCRIPTABLE void Pause();
    Q_SCRIPTABLE void Stop();
    Q_SCRIPTABLE void Toggle();
    // Marks this moment of the take being recorded (an empty name: "Mark N"); refused when no
    // take runs.
    Q_SCRIPTABLE void Mark(const QString& name);
    // Brings the window to the front, as a second start without a command asks.
    Q_SCRIPTABLE void Activate();

signals:
    Q_SCRIPTABLE void StateChanged(const QString& state);

private:
    // Refuses the call when Refusal gives a reason; otherwise answers it from the event loop,
    // once the command is carried out.
    void Answer(const QString& name, std::function<QString()> command);
    QString RecordNow();
    QString PauseNow();
    QString StopNow();
    QString ToggleNow();
    void OnStateChanged();

    CRecorderCommands& m_recorder;
    QString m_strState;
};
