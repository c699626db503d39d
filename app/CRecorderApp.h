#pragma once
#include "skin/SkinFolder.h"

// The application: runs the recorder window and ends when it closes.
class CRecorderApp {
public:
    // Runs the recorder window modally; false: no message loop follows.
    bool InitInstance();
};

extern CRecorderApp theApp;
