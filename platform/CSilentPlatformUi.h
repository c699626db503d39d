#pragma once
#include "IPlatformUi.h"

// Where no one is there to answer: every question gets No, every dialog is cancelled.
class CSilentPlatformUi final : public IPlatformUi {
public:
    int MessageBox(QWidget*, const QString&, const QString&, MsgButtons buttons, MsgIcon) override
    {
        return buttons == MsgButtons::YesNo ? IDNO : IDOK;
    }
    std::optional<QString> GetSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<COLORREF> ChooseColor(QWidget*, COLORREF) override { return {}; }
    int Ask(QWidget*, const QString&, const QString&, const QStringList& answers, const QString&, bool* remembered) override
    {
        if (remembered)
            *remembered = false;
        return int(answers.size()) - 1;
    }
};
