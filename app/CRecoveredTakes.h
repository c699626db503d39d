#pragma once
#include "capture/takes/CTakeRecovery.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <vector>

class CPulseCaptureControl;

// The takes a crash or a kill left unfinished, finished at start on a thread of their own (a
// long take takes a while). The status says that they are being mended, then what could not be
// (said first: it is still unfinished) or what was; each take recovered joins the window's list.
class CRecoveredTakes : public QObject {
    Q_OBJECT
public:
    // status: where it is said (none: the takes are only listed); list: lists a recovered take;
    // otherwise: what the status says when nothing was recovered and nothing failed.
    CRecoveredTakes(CPulseCaptureControl* status, std::function<void(const QString&)> list,
                    std::function<QString()> otherwise);
    // A take being mended is finished first: cut off half way, it would be mended again anyway.
    ~CRecoveredTakes() override;

    // Mends what the journal keeps, if anything.
    void Start();

private:
    void Show();

    CPulseCaptureControl* m_status;
    std::function<void(const QString&)> m_list;
    std::function<QString()> m_otherwise;
    std::unique_ptr<QThread> m_thread;
    std::vector<CTakeRecovery::Outcome> m_outcomes; // written by m_thread until it finishes
};
