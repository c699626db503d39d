#pragma once
#include "skin/SkinFolder.h"

#include <QString>

// The application: runs the recorder window and ends when it closes.
class CRecorderApp {
public:
    // Runs the recorder window modally; false: no message loop follows.
    bool InitInstance();

    // A command to run once the window is up ("Record", "Toggle"), from the command line.
    QString m_strStartCommand;
    double m_dStartFor = 0; // with "Record": the take's length in seconds
    double m_dStartSkipSilence = 0; // with "Record": the silence a pause keeps, in seconds
};

extern CRecorderApp theApp;
