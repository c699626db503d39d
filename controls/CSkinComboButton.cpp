/*
 * A click goes to the owning combo box, not to the host.
 */
#include "CSkinComboButton.h"

#include "CSkinComboBox.h"

void CSkinComboButton::OnClick() { m_combo.ToggleDropDown(); }
