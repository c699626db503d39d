#include "CRecorderApp.h"

#include "CRecorderDlg.h"
#include "CRecorderService.h"
#include "capture/sound/CStopSignals.h"
#include "platform/CQtPlatformUi.h"

#include <QApplication>
#include <QTimer>

CRecorderApp theApp;

bool CRecorderApp::InitInstance()
{
    CQtPlatformUi ui;
    CRecorderDlg dlg(ui);
    dlg.m_bNotifier = true;
    // Logout (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C end the program with the take
    // finished first, whatever dialog is open: every event loop is left.
    CStopSignals stopSignals;
    QObject::connect(&stopSignals, &CStopSignals::stopRequested, &dlg.Commands(), &CRecorderCommands::EndBySignal);
    // One recorder a session: a second start hands its command to the first and ends. Without a
    // session bus the window works all the same.
    CRecorderService service(dlg.Commands());
    if (!service.Publish()) {
        const auto sent =
            CRecorderService::SendToRunning(m_strStartCommand.isEmpty() ? QStringLiteral("Activate") : m_strStartCommand,
                                            m_dStartFor, m_dStartSkipSilence);
        if (sent == CRecorderService::Sent::Done || sent == CRecorderService::Sent::Failed)
            return false;
    }
    // The window is not modal: hidden in the tray it keeps the program running, and the program
    // ends when the window is done.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&dlg, &QDialog::finished, qApp, &QCoreApplication::quit);
    dlg.OnInitDialog();
    // A signal while start-up asked about its skin ends the program here, before the command
    // of the command line or anything else begins.
    if (dlg.Commands().Ending())
        return false;
    if (!m_strStartCommand.isEmpty())
        QTimer::singleShot(0, &dlg, [&] { service.Run(m_strStartCommand, m_dStartFor, m_dStartSkipSilence); });
    dlg.show();
    QApplication::exec();
    return false;
}
