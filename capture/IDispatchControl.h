#pragma once
#include "capture/DispatchTypes.h"

class QWidget;

// The capture control as its host sees it: calls by DISPID with variant arguments.
// A rejected call throws CDispatchException.
class IDispatchControl {
public:
    virtual ~IDispatchControl() = default;
    virtual CVariant Invoke(DISPID id, DispatchKind kind, const std::vector<CVariant>& args) = 0;
    // The control's own window inside its host; called once before any Invoke.
    virtual void AttachWindow(QWidget* window) { (void)window; }
};
