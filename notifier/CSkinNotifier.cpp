#include "CSkinNotifier.h"

#include "CHtmlCtrl.h"
#include "CTaskNotifierDlg.h"
#include "controls/CSkinButton.h"
#include "skin/SkinPackage.h"

#include <QTimer>
#include <QWidget>
#include <utility>

namespace {
constexpr uint32_t kShowMs = 300, kStayMs = 1000, kHideMs = 300;
}

CSkinNotifier::CSkinNotifier(QWidget& window) : m_window(window) {}

CSkinNotifier::~CSkinNotifier() { SkinPackage::RemoveFolder(std::exchange(m_strKeptFolder, QString())); }

bool CSkinNotifier::Prepare()
{
    if (m_wndNotifier) {
        m_wndNotifier->HideNotifier();
        // Drops the previous skin's button, since the popup itself is reused.
        m_wndNotifier->SetTaskButton(nullptr);
    } else {
        m_wndNotifier = std::make_unique<CTaskNotifierDlg>(&m_window, !CTaskNotifierDlg::ScreenPlacementPossible());
        m_wndNotifier->HideNotifier();
    }
    // Magenta (255, 0, 255) is the key colour cut out of the card.
    const bool card = m_wndNotifier->LoadSkinBitmap(m_strFolder + QStringLiteral("dlgTaskNotifier.bmp"), 255, 0, 255);
    m_wndNotifier->Html()->ShowSkinName(m_strSkinName);
    return card;
}

void CSkinNotifier::BeginLoad(const QString& folder, const QString& skinName, ButtonReader readButtons)
{
    SkinPackage::RemoveFolder(std::exchange(m_strKeptFolder, QString()));
    m_strFolder = folder;
    m_strSkinName = skinName;
    m_readButtons = std::move(readButtons);
    // Inside the window too the first popup waits for the window's first frame: the window it
    // slides within is a child of the recorder's, which the compositor must know first.
    m_bNow = m_wndNotifier || m_window.isVisible();
    m_bPending = !m_bNow;
    m_bCard = m_bNow && Prepare();
    if (m_bCard && !m_wndNotifier->IsInside())
        m_wndNotifier->ShowNotifier(kShowMs, kStayMs, kHideMs);
}

void CSkinNotifier::EndLoad()
{
    if (!m_bNow)
        return;
    if (m_bCard)
        m_readButtons();
    // Inside the window the popup slides within the new background's size and above the
    // controls just made, so it starts once they are there.
    if (m_bCard && m_wndNotifier->IsInside())
        m_wndNotifier->ShowNotifier(kShowMs, kStayMs, kHideMs);
}

bool CSkinNotifier::KeepFolder(const QString& folder)
{
    if (!m_bPending)
        return false;
    // From here this object removes the folder: after the pending start, at the next load or on
    // destruction.
    m_strKeptFolder = folder;
    return true;
}

void CSkinNotifier::OnWindowPainted()
{
    if (m_bPending) {
        m_bPending = false;
        // The zero timer defers the work until control returns to the event loop.
        QTimer::singleShot(0, &m_window, [this] { StartPending(); });
    }
}

void CSkinNotifier::StartPending()
{
    // A load that began after the paint may already have made the popup, in which case nothing is
    // started here.
    if (!m_wndNotifier && Prepare()) {
        m_readButtons();
        m_wndNotifier->ShowNotifier(kShowMs, kStayMs, kHideMs);
    }
    SkinPackage::RemoveFolder(std::exchange(m_strKeptFolder, QString()));
}

void CSkinNotifier::SlideOut()
{
    // Shown but not yet a step out counts too: it goes back before it has come.
    if (m_wndNotifier && m_wndNotifier->isVisible())
        m_wndNotifier->SlideOut();
}

void CSkinNotifier::Hide()
{
    if (m_wndNotifier)
        m_wndNotifier->HideNotifier();
}
