/*
 * Carries the window's settings between the remembered values and the fields of the dialogs. The
 * constructor loads bitrate and flags into the dialogs; Restore later hooks up the check boxes,
 * which must exist by then, and moves the window. From there each toggle is stored at once, while
 * a new window position passes through OnPressed, OnMoved and a delay timer before it is stored.
 */
#include "CWindowChoices.h"

#include "dialogs/CDeviceSettingsDlg.h"
#include "dialogs/CMp3FormatDlg.h"
#include "platform/RememberedChoices.h"
#include "platform/TakeFiles.h"
#include "skinwnd/CSkinDialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

CWindowChoices::CWindowChoices(QWidget& window, CDeviceSettingsDlg& devices, CMp3FormatDlg& bitrate)
    : m_window(window), m_devices(devices), m_bitrate(bitrate)
{
    // A remembered bitrate without a position in the list gives a negative result, and the dialog
    // keeps its own index.
    if (const int position = PositionForBitrate(RememberedChoices::Bitrate()); position >= 0)
        m_bitrate.m_nBitrateIndex = position;
    m_devices.m_bMixWithSpeaker = RememberedChoices::Mixing() ? 1 : 0;
    m_devices.m_bSkipSilence = RememberedChoices::SkipSilence() ? 1 : 0;
    m_devices.m_bSplitChannels = RememberedChoices::SplitChannels() ? 1 : 0;
    m_devices.m_bCancelEcho = RememberedChoices::CancelEcho() ? 1 : 0;
    m_devices.m_bDenoise = RememberedChoices::Denoise() ? 1 : 0;
    m_placeTimer.setSingleShot(true);
    m_placeTimer.setInterval(500);
    connect(&m_placeTimer, &QTimer::timeout, this, [this] { RememberedChoices::RememberWindowPlace(m_window.pos()); });
}

CWindowChoices::~CWindowChoices()
{
    // An active timer means a move within the last 500 ms is still unsaved; the window must still
    // exist here, as its position is read.
    if (m_placeTimer.isActive())
        RememberedChoices::RememberWindowPlace(m_window.pos());
}

TakeFormat CWindowChoices::Format()
{
    return TakeFormats::FromKey(TakeFiles::RememberedFormat()).value_or(TakeFormat::Mp3);
}

void CWindowChoices::RememberFormat(TakeFormat format) { TakeFiles::RememberFormat(TakeFormats::Key(format)); }

void CWindowChoices::RememberBitrate() const
{
    // The rate is stored, not its list index, and a position without a positive rate leaves the
    // earlier choice alone.
    if (BitrateForPosition(m_bitrate.m_nBitrateIndex) > 0)
        RememberedChoices::RememberBitrate(BitrateForPosition(m_bitrate.m_nBitrateIndex));
}

int CWindowChoices::Skin(const QString& packageFolder)
{
    const int skin = RememberedChoices::Skin();
    const auto& skins = CSkinDialog::SkinCatalogue();
    // The negative test comes first, because the cast to size_t would turn -1 into a huge index.
    // With five skins, 0 to 4 pass and 5 gives -1.
    if (skin < 0 || size_t(skin) >= skins.size())
        return -1;
    return QFileInfo(packageFolder + QLatin1Char('/') + skins[size_t(skin)].second).isFile() ? skin : -1;
}

void CWindowChoices::RememberSkin(int index) { RememberedChoices::RememberSkin(index); }

bool CWindowChoices::PlacesWindows() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void CWindowChoices::Restore()
{
    // Call Restore once: a second call would connect every check box again. A box that is null is
    // skipped.
    if (QCheckBox* mixing = m_devices.m_chkMixing)
        connect(mixing, &QCheckBox::toggled, this, [](bool on) { RememberedChoices::RememberMixing(on); });
    if (QCheckBox* skip = m_devices.m_chkSkipSilence)
        connect(skip, &QCheckBox::toggled, this, [](bool on) { RememberedChoices::RememberSkipSilence(on); });
    if (QCheckBox* split = m_devices.m_chkSplitChannels)
        connect(split, &QCheckBox::toggled, this, [](bool on) { RememberedChoices::RememberSplitChannels(on); });
    if (QCheckBox* echo = m_devices.m_chkCancelEcho)
        connect(echo, &QCheckBox::toggled, this, [](bool on) { RememberedChoices::RememberCancelEcho(on); });
    if (QCheckBox* denoise = m_devices.m_chkDenoise)
        connect(denoise, &QCheckBox::toggled, this, [](bool on) { RememberedChoices::RememberDenoise(on); });
    // A place that no screen holds whole now (one gone, a smaller one, another scale) is left
    // to the desktop.
    if (const std::optional<QPoint> place = RememberedChoices::WindowPlace(); place && PlacesWindows()) {
        // Uses the window's present size, so that has to be final before Restore. A 300 wide
        // window remembered at x 1800 on a single 1920 wide screen would reach 2100, so it is not
        // moved.
        const QRect wanted(*place, m_window.size());
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen->availableGeometry().contains(wanted)) {
                m_window.move(*place);
                break;
            }
    }
}

// Once set by a left press, the flag stays set for the life of the object.
void CWindowChoices::OnPressed(bool leftButton) { m_bDragged = m_bDragged || leftButton; }

void CWindowChoices::OnMoved()
{
    // Each move restarts the 500 ms wait, so a drag is stored once, at its end. Restore's own move
    // does not count unless a press came before it.
    if (m_bDragged && PlacesWindows())
        m_placeTimer.start();
}
