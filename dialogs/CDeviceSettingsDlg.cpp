/*
 * Shows the device and waveform settings and keeps the user's choices in plain member fields.
 * Create builds the form, wires the controls and ends in OnInitDialog, which copies fields into
 * the boxes and asks the capture control for its device lists, so m_pCapture and m_pUi have to be
 * set first. After that the check boxes just store 0 or 1, while slider releases and colour picks
 * also send their value on through Guarded.
 */
#include "CDeviceSettingsDlg.h"

#include "capture/CVelorin.h"
#include "platform/IPlatformUi.h"
#include "capture/DispatchGuard.h"
#include "ui_CDeviceSettingsDlg.h"

CDeviceSettingsDlg::CDeviceSettingsDlg() : QDialog(nullptr) {}

CDeviceSettingsDlg::~CDeviceSettingsDlg() = default;

CVelorin& CDeviceSettingsDlg::Capture() const { return *m_pCapture; }

template <class F> void CDeviceSettingsDlg::Guarded(F&& handler)
{
    GuardDispatch(*m_pUi, this, std::forward<F>(handler));
}

void CDeviceSettingsDlg::Create(QWidget* parent)
{
    // The constructor gives no parent, so it is set here; the Qt::Dialog flag keeps this a window
    // of its own instead of a widget drawn inside the parent.
    setParent(parent, Qt::Dialog);
    m_ui = std::make_unique<Ui::CDeviceSettingsDlg>();
    m_ui->setupUi(this);
    m_chkShowWave = m_ui->chkShowWave;
    m_chkRightDown = m_ui->chkRightDown;
    m_chkLeftDown = m_ui->chkLeftDown;
    m_sldRightOffset = m_ui->sldRightOffset;
    m_sldLeftOffset = m_ui->sldLeftOffset;
    m_sldDivisor = m_ui->sldDivisor;
    m_cboInputPin = m_ui->cboInputPin;
    m_cboAudioDevice = m_ui->cboAudioDevice;
    m_cboSpeaker = m_ui->cboSpeaker;
    m_chkMixing = m_ui->chkMixing;
    m_chkSkipSilence = m_ui->chkSkipSilence;
    m_chkSplitChannels = m_ui->chkSplitChannels;
    m_chkCancelEcho = m_ui->chkCancelEcho;
    m_chkDenoise = m_ui->chkDenoise;

    connect(m_sldDivisor, &CTrackbar::releasedCapture, this, &CDeviceSettingsDlg::OnReleasedCaptureDivisor);
    connect(m_sldLeftOffset, &CTrackbar::releasedCapture, this, &CDeviceSettingsDlg::OnReleasedCaptureLeftOffset);
    connect(m_sldRightOffset, &CTrackbar::releasedCapture, this, &CDeviceSettingsDlg::OnReleasedCaptureRightOffset);
    connect(m_chkMixing, &QCheckBox::clicked, this, &CDeviceSettingsDlg::OnMixingClicked);
    connect(m_chkSkipSilence, &QCheckBox::clicked, this, &CDeviceSettingsDlg::OnSkipSilenceClicked);
    connect(m_chkSplitChannels, &QCheckBox::clicked, this,
            [this] { m_bSplitChannels = m_chkSplitChannels->isChecked() ? 1 : 0; });
    connect(m_chkCancelEcho, &QCheckBox::clicked, this, [this] { m_bCancelEcho = m_chkCancelEcho->isChecked() ? 1 : 0; });
    connect(m_chkDenoise, &QCheckBox::clicked, this, [this] { m_bDenoise = m_chkDenoise->isChecked() ? 1 : 0; });
    connect(m_chkLeftDown, &QCheckBox::clicked, this, &CDeviceSettingsDlg::OnLeftDownClicked);
    connect(m_chkRightDown, &QCheckBox::clicked, this, &CDeviceSettingsDlg::OnRightDownClicked);
    connect(m_chkShowWave, &QCheckBox::clicked, this, &CDeviceSettingsDlg::OnShowWaveClicked);
    connect(m_ui->btnBackgroundColor, &QPushButton::clicked, this, &CDeviceSettingsDlg::OnBackgroundColor);
    connect(m_ui->btnLeftChannelColor, &QPushButton::clicked, this, &CDeviceSettingsDlg::OnLeftChannelColor);
    connect(m_ui->btnRightChannelColor, &QPushButton::clicked, this, &CDeviceSettingsDlg::OnRightChannelColor);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &CDeviceSettingsDlg::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &CDeviceSettingsDlg::reject);

    // Runs last because it writes through the control pointers fetched above. The boxes are wired
    // to clicked, which setChecked does not emit, so filling them in calls none of the handlers.
    OnInitDialog();
}

bool CDeviceSettingsDlg::OnInitDialog()
{
    m_ui->edtCaption->setText(m_strCaption);
    m_chkShowWave->setChecked(m_bShowWaveForm != 0);

    // Takes the count and name getters as member pointers so one loop serves the three lists. A
    // negative count is treated as 0, and an empty list gets index -1, which selects nothing.
    const auto fill = [this](QComboBox* list, int16_t (CVelorin::*count)(), QString (CVelorin::*name)(int16_t)) {
        const int16_t n = std::max<int16_t>(0, (Capture().*count)());
        for (int16_t i = 0; i < n; ++i)
            list->addItem((Capture().*name)(i));
        list->setCurrentIndex(n > 0 ? 0 : -1);
    };
    Guarded([&] {
        fill(m_cboSpeaker, &CVelorin::GetSpeakerCount, &CVelorin::GetSpeakerName);
        fill(m_cboAudioDevice, &CVelorin::GetAudioDeviceCount, &CVelorin::GetAudioDeviceName);
        fill(m_cboInputPin, &CVelorin::GetInputPinCount, &CVelorin::GetInputPinName);
    });
    m_chkMixing->setChecked(m_bMixWithSpeaker != 0);
    m_chkSkipSilence->setChecked(m_bSkipSilence != 0);
    m_chkSplitChannels->setChecked(m_bSplitChannels != 0);
    m_chkCancelEcho->setChecked(m_bCancelEcho != 0);
    m_chkDenoise->setChecked(m_bDenoise != 0);
    return true;
}

int32_t CDeviceSettingsDlg::ReleaseTrackbar(CTrackbar* slider, int maximum)
{
    // The scale is set on release, as the thumb's first release brings it from 0–100 into range.
    const QSignalBlocker quiet(slider);
    // setRange pulls the current value into the new range, so the value is read after it: with a
    // maximum of 12, a thumb at 70 becomes 12 and one at 5 stays 5.
    slider->setRange(0, maximum);
    return slider->value();
}

void CDeviceSettingsDlg::OnReleasedCaptureDivisor()
{
    m_nDivisor = ReleaseTrackbar(m_sldDivisor, 12);
    Guarded([&] { Capture().SetWaveFormDivisor(int16_t(m_nDivisor)); });
}

void CDeviceSettingsDlg::OnReleasedCaptureLeftOffset()
{
    m_nLeftOffset = ReleaseTrackbar(m_sldLeftOffset, 50);
    // The slider gives just the size, 0 to 50, and the check box the sign: 20 is sent as 20 when
    // ticked and as -20 when not. The field keeps the unsigned size.
    Guarded([&] { Capture().SetChannelOffset(0, int16_t(m_bLeftDown ? m_nLeftOffset : -m_nLeftOffset)); });
}

void CDeviceSettingsDlg::OnReleasedCaptureRightOffset()
{
    m_nRightOffset = ReleaseTrackbar(m_sldRightOffset, 50);
    Guarded([&] { Capture().SetChannelOffset(1, int16_t(m_bRightDown ? m_nRightOffset : -m_nRightOffset)); });
}

void CDeviceSettingsDlg::OnMixingClicked() { m_bMixWithSpeaker = m_chkMixing->isChecked() ? 1 : 0; }
void CDeviceSettingsDlg::OnSkipSilenceClicked() { m_bSkipSilence = m_chkSkipSilence->isChecked() ? 1 : 0; }
// Storing the flag sends nothing; it decides the sign the next time the left slider is released.
void CDeviceSettingsDlg::OnLeftDownClicked() { m_bLeftDown = m_chkLeftDown->isChecked() ? 1 : 0; }
void CDeviceSettingsDlg::OnRightDownClicked() { m_bRightDown = m_chkRightDown->isChecked() ? 1 : 0; }
void CDeviceSettingsDlg::OnShowWaveClicked() { m_bShowWaveForm = m_chkShowWave->isChecked() ? 1 : 0; }

void CDeviceSettingsDlg::ChooseColour(COLORREF& colour, const std::function<void(COLORREF)>& send)
{
    const std::optional<COLORREF> chosen = m_pUi->ChooseColor(this, colour);
    // No choice leaves the field as it was and sends nothing. A chosen colour is stored before it
    // is sent.
    if (!chosen)
        return;
    colour = *chosen;
    Guarded([&] { send(colour); });
}

void CDeviceSettingsDlg::OnBackgroundColor()
{
    ChooseColour(m_crBackground, [this](COLORREF c) { Capture().SetWaveFormBackColor(int32_t(c)); });
}

void CDeviceSettingsDlg::OnLeftChannelColor()
{
    ChooseColour(m_crLeftChannel, [this](COLORREF c) { Capture().SetChannelColor(0, int32_t(c)); });
}

void CDeviceSettingsDlg::OnRightChannelColor()
{
    ChooseColour(m_crRightChannel, [this](COLORREF c) { Capture().SetChannelColor(1, int32_t(c)); });
}

void CDeviceSettingsDlg::accept()
{
    // The caption box has no handler of its own, so its text reaches the field here, and
    // cancelling keeps the old caption.
    m_strCaption = m_ui->edtCaption->text();
    m_bShowWaveForm = m_chkShowWave->isChecked() ? 1 : 0;
    QDialog::accept();
}
