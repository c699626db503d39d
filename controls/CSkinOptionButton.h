#pragma once
#include "CSkinButton.h"

// One of the window's radio group: a click checks it; the window unchecks the others.
class CSkinOptionButton : public CSkinButton {
    Q_OBJECT
public:
    using CSkinButton::CSkinButton;

protected:
    void OnClick() override;
    bool HoverWhileChecked() const override { return false; }
};
