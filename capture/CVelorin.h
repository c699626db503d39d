/*
 * Declares the QWidget that owns one IDispatchControl and wraps its operations in typed calls. The
 * public operations take plain numbers, BOOLs and strings, while the private helpers deal in
 * DISPIDs and variants. SetControl has to supply a control before the other operations can
 * succeed.
 */
#pragma once
#include "capture/IDispatchControl.h"

#include <QWidget>
#include <memory>

// The hosted capture control's window; each operation is one dispatch call.
class CVelorin : public QWidget {
    Q_OBJECT
public:
    explicit CVelorin(QWidget* parent = nullptr);
    ~CVelorin() override;

    // Hosts the control (replacing any earlier one); null leaves the window without a control,
    // and every call then fails with a readable message.
    void SetControl(std::unique_ptr<IDispatchControl> control, const QString& classId = QString());
    // The window keeps ownership: the pointer dangles once SetControl replaces the control or the
    // window is destroyed. Null when no control is hosted.
    IDispatchControl* Control() const { return m_control.get(); }

    void SetAudioDevice(int16_t index);
    void SetInputPin(int16_t index);
    void SetOutputFile(const QString& path);
    void SetOutputFormat(int32_t format);
    void SetMp3Bitrate(int16_t kbps);
    void SetWaveFormEnabled(BOOL enabled);
    void SetSpeakerDevice(int16_t index);
    void SetSpeakerMixing(BOOL mixing);
    void Stop();
    BOOL Start();
    void Pause();
    void SetWaveFormCaption(const QString& caption);
    void SetWaveFormRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void ShowWaveForm(int16_t show);
    void SetWaveFormDivisor(int16_t divisor);
    void SetChannelOffset(int16_t channel, int16_t offset);
    void SetChannelColor(int16_t channel, int32_t colour);
    void SetWaveFormBackColor(int32_t colour);
    void SetWaveFormHost(int32_t window);
    void SetWaveFormFloating(BOOL floating);
    int16_t GetSpeakerCount();
    QString GetSpeakerName(int16_t index);
    int16_t GetAudioDeviceCount();
    QString GetAudioDeviceName(int16_t index);
    int16_t GetInputPinCount();
    QString GetInputPinName(int16_t index);

private:
    // BOOL is an alias of int32_t, so a BOOL put straight into args becomes the int32_t
    // alternative of CVariant; a boolean has to be wrapped in VariantBool.
    CVariant Invoke(DISPID id, DispatchKind kind, const std::vector<CVariant>& args = {});
    void PutProperty(DISPID id, const CVariant& value);
    int16_t InvokeShort(DISPID id, const std::vector<CVariant>& args = {});
    QString InvokeString(DISPID id, const std::vector<CVariant>& args);

    std::unique_ptr<IDispatchControl> m_control;
    QString m_strClassId;
};
