#include "CRecorderService.h"

#include "CRecorderCommands.h"
#include "capture/takes/CTakeMarks.h"
#include "capture/takes/TakeDuration.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>
#include <cstdio>

CRecorderService::CRecorderService(CRecorderCommands& recorder) : QObject(&recorder), m_recorder(recorder)
{
    m_strState = State();
    connect(&m_recorder, &CRecorderCommands::takeStateChanged, this, &CRecorderService::OnStateChanged);
}

bool CRecorderService::Publish()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerService(kName))
        return false;
    return bus.registerObject(kPath, this, QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties);
}

QString CRecorderService::State() const
{
    switch (m_recorder.TakeState()) {
    case CRecorderCommands::Take::Recording: return QStringLiteral("recording");
    case CRecorderCommands::Take::Paused: return QStringLiteral("paused");
    default: return QStringLiteral("stopped");
    }
}

void CRecorderService::OnStateChanged()
{
    const QString state = State();
    if (state == m_strState)
        return;
    m_strState = state;
    emit StateChanged(state);
    // Property watchers (docks, applets) listen for the standard signal.
    QDBusMessage changed = QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    changed << kName << QVariantMap{{QStringLiteral("State"), state}} << QStringList();
    QDBusConnection::sessionBus().send(changed);
}

QString CRecorderService::Refusal(const QString& command) const
{
    const bool starts =
        command == QLatin1String("Record")
        || (command == QLatin1String("Toggle") && m_recorder.TakeState() == CRecorderCommands::Take::Stopped);
    if (!starts)
        return QString();
    if (m_recorder.Ending())
        return CRecorderCommands::EndingReason();
    return m_recorder.InDialog() ? tr("The recorder has a dialog open: close it, then try again.") : QString();
}

void CRecorderService::Answer(const QString& name, std::function<QString()> command)
{
    if (const QString refusal = Refusal(name); !refusal.isEmpty()) {
        sendErrorReply(kBusyError, refusal);
        return;
    }
    setDelayedReply(true);
    const QDBusMessage call = message();
    const QDBusConnection bus = connection();
    QTimer::singleShot(0, this, [this, name, call, bus, command] {
        QString reason = Refusal(name);
        if (reason.isEmpty())
            reason = command();
        bus.send(reason.isEmpty() ? call.createReply() : call.createErrorReply(kFailedError, reason));
        m_recorder.ShowError(reason);
    });
}

void CRecorderService::Record() { Answer(QStringLiteral("Record"), [this] { return RecordNow(); }); }
void CRecorderService::Pause() { Answer(QStringLiteral("Pause"), [this] { return PauseNow(); }); }
void CRecorderService::Stop() { Answer(QStringLiteral("Stop"), [this] { return StopNow(); }); }
void CRecorderService::Toggle() { Answer(QStringLiteral("Toggle"), [this] { return ToggleNow(); }); }
void CRecorderService::Mark(const QString& name)
{
    Answer(QStringLiteral("Mark"), [this, name] { return m_recorder.Mark(name); });
}

void CRecorderService::RecordFor(double seconds)
{
    Answer(QStringLiteral("Record"), [this, seconds] {
        return TakeDuration::IsLength(seconds)
                   ? m_recorder.Record(seconds)
                   : tr("A take's length is above 0 and up to a week.");
    });
}

void CRecorderService::RecordWith(const QVariantMap& options)
{
    double seconds = 0, skip = 0;
    std::optional<bool> cancelEcho, denoise;
    QString wrong;
    for (auto it = options.begin(); it != options.end(); ++it) {
        bool ok = false;
        const double value = it.value().toDouble(&ok);
        const bool isSwitch = it.key() == QLatin1String("cancel-echo") || it.key() == QLatin1String("denoise");
        // A switch is true or false (1 or 0 from a caller without booleans).
        const bool flag = it.value().typeId() == QMetaType::Bool || (ok && (value == 0 || value == 1));
        if (isSwitch && flag)
            (it.key() == QLatin1String("denoise") ? denoise : cancelEcho) = it.value().toBool();
        else if (isSwitch)
            wrong = tr("RecordWith takes \"cancel-echo\" and \"denoise\" as true or false, not \"%1\" = %2.")
                        .arg(it.key(), it.value().toString());
        else if (it.key() == QLatin1String("for") && ok && TakeDuration::IsLength(value))
            seconds = value;
        else if (it.key() == QLatin1String("skip-silence") && ok && TakeDuration::IsLength(value, TakeDuration::kMaxSilenceSeconds))
            skip = value;
        else
            wrong = tr("RecordWith takes \"for\" (seconds, up to a week) and \"skip-silence\" (seconds, up to an "
                       "hour), not \"%1\" = %2.").arg(it.key(), it.value().toString());
    }
    Answer(QStringLiteral("Record"),
           [this, seconds, skip, cancelEcho, denoise, wrong] {
               return wrong.isEmpty() ? m_recorder.Record(seconds, skip, cancelEcho, denoise) : wrong;
           });
}

void CRecorderService::Activate()
{
    m_recorder.BringToFront();
}

QString CRecorderService::RecordNow() { return m_recorder.Record(); }
QString CRecorderService::PauseNow() { return m_recorder.Pause(); }
QString CRecorderService::StopNow() { return m_recorder.Stop(); }
QString CRecorderService::ToggleNow()
{
    return m_recorder.TakeState() == CRecorderCommands::Take::Stopped ? m_recorder.Record() : m_recorder.Stop();
}

void CRecorderService::Run(const QString& command, double seconds, double skipSilence)
{
    QString reason;
    if (command == QLatin1String("Record"))
        reason = m_recorder.Record(seconds, skipSilence);
    else if (command == QLatin1String("Pause"))
        reason = PauseNow();
    else if (command == QLatin1String("Stop"))
        reason = StopNow();
    else if (command == QLatin1String("Toggle"))
        reason = ToggleNow();
    else if (command == QLatin1String("Activate"))
        Activate();
    // The command line that asked is told, as a second start would be.
    if (!reason.isEmpty())
        std::fprintf(stderr, "skinrec: %s\n", qPrintable(reason));
    m_recorder.ShowError(reason);
}

CRecorderService::Sent CRecorderService::SendToRunning(const QString& command, double seconds, double skipSilence,
                                                       const QString& markName)
{
    // A connection of its own, closed again: the shared one would stay bound to the event loop
    // of a probe that a recorder started right after must not inherit.
    const QString connection = QStringLiteral("skinrec-command");
    const Sent result = [&] {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection);
        if (!bus.isConnected())
            return Sent::NoBus;
        if (!bus.interface() || !bus.interface()->isServiceRegistered(kName).value())
            return Sent::NoRecorder;
        const bool with = skipSilence > 0;
        QDBusMessage call = QDBusMessage::createMethodCall(kName, kPath, kName,
                                                           with ? command + "With" : seconds > 0 ? command + "For" : command);
        if (with) {
            QVariantMap options{{QStringLiteral("skip-silence"), skipSilence}};
            if (seconds > 0)
                options.insert(QStringLiteral("for"), seconds);
            call << options;
        } else if (seconds > 0) {
            call << seconds;
        } else if (command == QLatin1String("Mark")) {
            call << markName;
        }
        const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            std::fprintf(stderr, "skinrec: %s\n",
                         qPrintable(tr("the running recorder did not take %1: %2").arg(command.toLower(), reply.errorMessage())));
            return Sent::Failed;
        }
        return Sent::Done;
    }();
    QDBusConnection::disconnectFromBus(connection);
    return result;
}
