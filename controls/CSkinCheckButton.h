#pragma once
#include "CSkinButton.h"

// A button that toggles its checked state on each click.
class CSkinCheckButton : public CSkinButton {
    Q_OBJECT
public:
    using CSkinButton::CSkinButton;

protected:
    void OnClick() override;
    bool HoverWhileChecked() const override { return false; }
};
