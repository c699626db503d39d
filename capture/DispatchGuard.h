#pragma once
#include "capture/CDispatchException.h"
#include "platform/IPlatformUi.h"

// Runs one handler; a call the capture control rejects ends the handler there and is shown
// in a message box, so no exception reaches Qt's event loop.
template <class Handler>
bool GuardDispatch(IPlatformUi& ui, QWidget* owner, Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const CDispatchException& e) {
        ui.MessageBox(owner, e.Description(), AppName(), MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
}
