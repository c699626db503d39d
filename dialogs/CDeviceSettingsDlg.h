#pragma once
#include "platform/Colour.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class CTrackbar;
class CVelorin;
class IPlatformUi;
class CVelorin;
namespace Ui { class CDeviceSettingsDlg; }

// Device and waveform settings: list choices are read at the next recording start;
// divisor, offsets and colours go to the capture control at once.
class CDeviceSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CDeviceSettingsDlg();
    ~CDeviceSettingsDlg() override;

    // Creates the window, hidden, as a child of the recorder, and fills the device lists.
    void Create(QWidget* parent);

    QCheckBox* m_chkShowWave = nullptr;
    QCheckBox* m_chkRightDown = nullptr;
    QCheckBox* m_chkLeftDown = nullptr;
    CTrackbar* m_sldRightOffset = nullptr;
    CTrackbar* m_sldLeftOffset = nullptr;
    CTrackbar* m_sldDivisor = nullptr;
    QComboBox* m_cboInputPin = nullptr;
    QComboBox* m_cboAudioDevice = nullptr;
    QComboBox* m_cboSpeaker = nullptr;
    QCheckBox* m_chkMixing = nullptr;
    QCheckBox* m_chkSkipSilence = nullptr;
    QCheckBox* m_chkSplitChannels = nullptr;
    QCheckBox* m_chkCancelEcho = nullptr;
    QCheckBox* m_chkDenoise = nullptr;
    QString m_strCaption = tr("My WaveForm");
    int32_t m_nDivisor = 0;
    int32_t m_nLeftOffset = 0;
    int32_t m_nRightOffset = 0;
    int32_t m_bMixWithSpeaker = 1;
    int32_t m_bSkipSilence = 0;
    int32_t m_bSplitChannels = 0; // the input left, the speakers right
    int32_t m_bCancelEcho = 0;    // the speakers' echo taken out of the input
    int32_t m_bDenoise = 0;
    int32_t m_bLeftDown = 0;
    int32_t m_bRightDown = 0;
    int32_t m_bShowWaveForm = 1;
    // The capture control whose settings the dialog changes, and what shows its boxes.
    CVelorin* m_pCapture = nullptr;
    IPlatformUi* m_pUi = nullptr;
    COLORREF m_crBackground = 0xFFFFFF;
    COLORREF m_crLeftChannel = 0xFFFFFF;
    COLORREF m_crRightChannel = 0xFFFFFF;

    void OnReleasedCaptureDivisor();
    void OnReleasedCaptureLeftOffset();
    void OnReleasedCaptureRightOffset();
    void OnMixingClicked();
    void OnSkipSilenceClicked();
    void OnLeftDownClicked();
    void OnRightDownClicked();
    void OnShowWaveClicked();
    void OnBackgroundColor();
    void OnLeftChannelColor();
    void OnRightChannelColor();

    void accept() override;

private:
    bool OnInitDialog();
    CVelorin& Capture() const;
    // Runs a handler that talks to the capture control, showing its rejection.
    template <class F> void Guarded(F&& handler);
    int32_t ReleaseTrackbar(CTrackbar* slider, int maximum);
    void ChooseColour(COLORREF& colour, const std::function<void(COLORREF)>& send);

    std::unique_ptr<Ui::CDeviceSettingsDlg> m_ui;
};
