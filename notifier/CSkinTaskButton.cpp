/*
 * Passes a click to the popup with the button's own name.
 */
#include "CSkinTaskButton.h"

#include "CTaskNotifierDlg.h"

CSkinTaskButton::CSkinTaskButton(CTaskNotifierDlg& popup) : CSkinButton(&popup), m_popup(popup) {}

void CSkinTaskButton::OnClick() { m_popup.OnTaskButtonClicked(m_strName); }
