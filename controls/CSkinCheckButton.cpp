/*
 * Flips the state before telling the host, which can then read the new one.
 */
#include "CSkinCheckButton.h"

#include "ISkinHost.h"

void CSkinCheckButton::OnClick()
{
    m_bChecked = !m_bChecked;
    update();
    if (ISkinHost* host = ISkinHost::Of(this))
        host->CheckClicked(m_nIndex);
}
