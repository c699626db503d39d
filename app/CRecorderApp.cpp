#include "CRecorderApp.h"

#include "CRecorderDlg.h"
#include "platform/CQtPlatformUi.h"

CRecorderApp theApp;

bool CRecorderApp::InitInstance()
{
    CQtPlatformUi ui;
    CRecorderDlg dlg(ui);
    dlg.m_bNotifier = true;
    dlg.DoModal();
    return false;
}
