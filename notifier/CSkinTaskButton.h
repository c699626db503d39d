#pragma once
#include "controls/CSkinButton.h"

class CTaskNotifierDlg;

// A skinned button on the notification popup: "TASKBUTTON_EXIT" slides the popup out.
class CSkinTaskButton : public CSkinButton {
    Q_OBJECT
public:
    explicit CSkinTaskButton(CTaskNotifierDlg& popup);

protected:
    void OnClick() override;

private:
    CTaskNotifierDlg& m_popup;
};
