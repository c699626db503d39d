#include "CRecorderApp.h"

#include "CRecorderDlg.h"
#include "capture/CDispatchException.h"
#include "capture/CStopSignals.h"
#include "platform/CQtPlatformUi.h"

#include <QCoreApplication>

CRecorderApp theApp;

bool CRecorderApp::InitInstance()
{
    CQtPlatformUi ui;
    CRecorderDlg dlg(ui);
    dlg.m_bNotifier = true;
    // Logout (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C end the program with the take
    // finished first, whatever dialog is open: every event loop is left.
    CStopSignals stopSignals;
    QObject::connect(&stopSignals, &CStopSignals::stopRequested, &dlg, [&dlg] {
        try {
            dlg.m_capture.Stop();
        } catch (const CDispatchException&) {
            // The control's own destructor finishes the take then.
        }
        QCoreApplication::exit(0);
    });
    dlg.DoModal();
    return false;
}
