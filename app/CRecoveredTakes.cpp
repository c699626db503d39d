/*
 * Runs the recovery of unfinished takes on a worker thread and reports its outcomes once that
 * thread is done. Start leaves the status alone and creates no thread when the journal is empty.
 * The worker fills m_outcomes, and Show reads it only after the thread's finished signal.
 */
#include "CRecoveredTakes.h"

#include "capture/CPulseCaptureControl.h"
#include "capture/takes/CTakeJournal.h"
#include "platform/TakeFiles.h"

#include <QFileInfo>
#include <QStringList>
#include <utility>

CRecoveredTakes::CRecoveredTakes(CPulseCaptureControl* status, std::function<void(const QString&)> list,
                                 std::function<QString()> otherwise)
    : m_status(status), m_list(std::move(list)), m_otherwise(std::move(otherwise))
{
}

CRecoveredTakes::~CRecoveredTakes()
{
    // The worker writes to m_outcomes, so this object must not go before the thread has ended.
    if (m_thread)
        m_thread->wait();
}

void CRecoveredTakes::Start()
{
    if (CTakeJournal::List().empty())
        return;
    if (m_status)
        m_status->SetInfo(tr("Mending unfinished takes…"));
    m_thread.reset(QThread::create([this] { m_outcomes = CTakeRecovery::RecoverAll(); }));
    // The signal comes from the worker while this object lives in the thread that created it, so
    // Show is queued to that thread.
    connect(m_thread.get(), &QThread::finished, this, &CRecoveredTakes::Show);
    m_thread->start();
}

void CRecoveredTakes::Show()
{
    QStringList recovered, failed, later;
    for (const CTakeRecovery::Outcome& outcome : std::exchange(m_outcomes, {})) {
        if (outcome.kind == CTakeRecovery::Outcome::Kind::Failed)
            failed << outcome.message;
        if (outcome.kind == CTakeRecovery::Outcome::Kind::Later)
            later << outcome.message;
        if (outcome.kind != CTakeRecovery::Outcome::Kind::Recovered) {
            qWarning("%s", qPrintable(outcome.message));
            continue;
        }
        m_list(outcome.path);
        recovered << QStringLiteral("%1 (%2)").arg(QFileInfo(outcome.path).fileName(),
                                                 TakeFiles::MinutesSeconds(outcome.seconds));
    }
    if (!m_status)
        return;
    // One message wins: failures, then recoveries, then takes left for later, then m_otherwise,
    // which replaces the mending text. With two failed and one recovered, the status gives the
    // count 2 and the first failure's message; the recovered take shows only in the list.
    if (!failed.isEmpty())
        m_status->SetInfo(failed.size() == 1 ? failed.front()
                                             : tr("%1 unfinished takes cannot be recovered. %2").arg(failed.size()).arg(failed.front()));
    else if (!recovered.isEmpty())
        m_status->SetInfo(recovered.size() == 1 ? tr("Recovered %1, left unfinished").arg(recovered.front())
                                                : tr("Recovered %1 takes left unfinished: %2")
                                                      .arg(recovered.size())
                                                      .arg(recovered.join(QStringLiteral(", "))));
    else
        m_status->SetInfo(later.isEmpty() ? m_otherwise() : later.front());
}
