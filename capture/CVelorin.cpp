/*
 * Turns typed calls into numbered dispatch calls on a control that it owns. The setters and
 * commands wrap their arguments as variants and go through Invoke; the getters unwrap the answer
 * through InvokeShort or InvokeString. SetControl has to supply a control first, since without one
 * each of these calls throws. Exceptions from the control pass through to the caller, as nothing
 * here catches them.
 */
#include "capture/CVelorin.h"

#include "capture/CDispatchException.h"

CVelorin::CVelorin(QWidget* parent) : QWidget(parent) {}

CVelorin::~CVelorin() = default;

// Takes ownership, and any earlier control is destroyed by the move. A null control is accepted:
// the class id is then kept for the message that Invoke throws.
void CVelorin::SetControl(std::unique_ptr<IDispatchControl> control, const QString& classId)
{
    m_control = std::move(control);
    m_strClassId = classId;
    if (m_control)
        m_control->AttachWindow(this);
}

CVariant CVelorin::Invoke(DISPID id, DispatchKind kind, const std::vector<CVariant>& args)
{
    if (!m_control)
        throw CDispatchException(
            tr("The capture control (class %1) is not available in this build.").arg(m_strClassId));
    return m_control->Invoke(id, kind, args);
}

// The value travels as the single argument, and whatever the control answers is dropped.
void CVelorin::PutProperty(DISPID id, const CVariant& value) { Invoke(id, DispatchKind::PropertyPut, {value}); }

// Accepts a 16-bit or a 32-bit answer; values from -32768 to 32767 come back unchanged. An answer
// of another type gives 0, which a caller cannot tell from a real 0.
int16_t CVelorin::InvokeShort(DISPID id, const std::vector<CVariant>& args)
{
    const CVariant r = Invoke(id, DispatchKind::Method, args);
    if (const auto* s = std::get_if<int16_t>(&r))
        return *s;
    if (const auto* l = std::get_if<int32_t>(&r))
        return int16_t(*l);
    return 0;
}

QString CVelorin::InvokeString(DISPID id, const std::vector<CVariant>& args)
{
    const CVariant r = Invoke(id, DispatchKind::Method, args);
    if (const auto* s = std::get_if<QString>(&r))
        return *s;
    // An answer that is not a string reads as an empty one, with no error raised.
    return QString();
}

// Makes any nonzero value true and gives it a type of its own, so that the control can tell a
// switch from a number.
static CVariant Bool(BOOL b) { return VariantBool{b != 0}; }

void CVelorin::SetAudioDevice(int16_t index) { PutProperty(dispid::AudioDevice, index); }
void CVelorin::SetInputPin(int16_t index) { PutProperty(dispid::InputPin, index); }
void CVelorin::SetOutputFile(const QString& path) { PutProperty(dispid::OutputFile, path); }
// The parameter's type picks the variant's: this goes out as 32 bits, the device indexes as 16.
// Changing a signature changes what the control receives.
void CVelorin::SetOutputFormat(int32_t format) { PutProperty(dispid::OutputFormat, format); }
void CVelorin::SetMp3Bitrate(int16_t kbps) { PutProperty(dispid::Mp3Bitrate, kbps); }
void CVelorin::SetWaveFormEnabled(BOOL enabled) { PutProperty(dispid::WaveFormEnabled, Bool(enabled)); }
void CVelorin::SetSpeakerDevice(int16_t index) { PutProperty(dispid::SpeakerDevice, index); }
void CVelorin::SetSpeakerMixing(BOOL mixing) { PutProperty(dispid::SpeakerMixing, Bool(mixing)); }
void CVelorin::Stop() { Invoke(dispid::Stop, DispatchKind::Method); }

// Only a VariantBool counts as success: a control answering with the integer 1 would be reported
// as 0.
BOOL CVelorin::Start()
{
    const CVariant r = Invoke(dispid::Start, DispatchKind::Method);
    if (const auto* b = std::get_if<VariantBool>(&r))
        return b->value ? 1 : 0;
    return 0;
}

void CVelorin::Pause() { Invoke(dispid::Pause, DispatchKind::Method); }
void CVelorin::SetWaveFormCaption(const QString& caption)
{
    Invoke(dispid::SetWaveFormCaption, DispatchKind::Method, {caption});
}
void CVelorin::SetWaveFormRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The arguments are positional, so their order here is part of the call.
    Invoke(dispid::SetWaveFormRect, DispatchKind::Method, {left, top, right, bottom});
}
// The braces make a list holding one argument, not a list of that length.
void CVelorin::ShowWaveForm(int16_t show) { Invoke(dispid::ShowWaveForm, DispatchKind::Method, {show}); }
void CVelorin::SetWaveFormDivisor(int16_t divisor)
{
    Invoke(dispid::SetWaveFormDivisor, DispatchKind::Method, {divisor});
}
void CVelorin::SetChannelOffset(int16_t channel, int16_t offset)
{
    Invoke(dispid::SetChannelOffset, DispatchKind::Method, {channel, offset});
}
void CVelorin::SetChannelColor(int16_t channel, int32_t colour)
{
    Invoke(dispid::SetChannelColor, DispatchKind::Method, {channel, colour});
}
void CVelorin::SetWaveFormBackColor(int32_t colour)
{
    Invoke(dispid::SetWaveFormBackColor, DispatchKind::Method, {colour});
}
void CVelorin::SetWaveFormHost(int32_t window) { Invoke(dispid::SetWaveFormHost, DispatchKind::Method, {window}); }
void CVelorin::SetWaveFormFloating(BOOL floating)
{
    Invoke(dispid::SetWaveFormFloating, DispatchKind::Method, {Bool(floating)});
}
// The counts and names below are asked of the control on each call; nothing is cached here.
int16_t CVelorin::GetSpeakerCount() { return InvokeShort(dispid::GetSpeakerCount); }
QString CVelorin::GetSpeakerName(int16_t index) { return InvokeString(dispid::GetSpeakerName, {index}); }
int16_t CVelorin::GetAudioDeviceCount() { return InvokeShort(dispid::GetAudioDeviceCount); }
QString CVelorin::GetAudioDeviceName(int16_t index) { return InvokeString(dispid::GetAudioDeviceName, {index}); }
int16_t CVelorin::GetInputPinCount() { return InvokeShort(dispid::GetInputPinCount); }
QString CVelorin::GetInputPinName(int16_t index) { return InvokeString(dispid::GetInputPinName, {index}); }
