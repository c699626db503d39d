#pragma once
#include "CSkinButton.h"

class CSkinComboBox;

// The drop button of a skinned combo box: a click opens or closes that box's list.
class CSkinComboButton : public CSkinButton {
    Q_OBJECT
public:
    CSkinComboButton(QWidget* parent, CSkinComboBox& combo) : CSkinButton(parent), m_combo(combo) {}

protected:
    void OnClick() override;

private:
    CSkinComboBox& m_combo;
};
