/*
 * A click checks the button, then tells any host its index.
 */
#include "CSkinOptionButton.h"

#include "ISkinHost.h"

void CSkinOptionButton::OnClick()
{
    m_bChecked = true;
    update();
    if (ISkinHost* host = ISkinHost::Of(this))
        host->OptionClicked(m_nIndex);
}
