/*
 * Ties each DISPID to a name and a call kind, looks operations up by DISPID, and formats variants
 * as text. FindDispatchEntry searches the table that DispatchTable returns, so an operation has to
 * have a row there to be found; a constant in dispid alone is not enough.
 */
#include "capture/DispatchTypes.h"

#include <algorithm>

const std::vector<DispatchEntry>& DispatchTable()
{
    using K = DispatchKind;
    // Built on the first call and constant from then on, so pointers to its rows stay valid until
    // static objects are destroyed at exit.
    static const std::vector<DispatchEntry> table = {
        {dispid::AudioDevice, "AudioDevice", K::PropertyPut},
        {dispid::InputPin, "InputPin", K::PropertyPut},
        {dispid::OutputFile, "OutputFile", K::PropertyPut},
        {dispid::OutputFormat, "OutputFormat", K::PropertyPut},
        {dispid::Mp3Bitrate, "Mp3Bitrate", K::PropertyPut},
        {dispid::WaveFormEnabled, "WaveFormEnabled", K::PropertyPut},
        {dispid::SpeakerDevice, "SpeakerDevice", K::PropertyPut},
        {dispid::SpeakerMixing, "SpeakerMixing", K::PropertyPut},
        {dispid::Stop, "Stop", K::Method},
        {dispid::Start, "Start", K::Method},
        {dispid::Pause, "Pause", K::Method},
        {dispid::SetWaveFormCaption, "SetWaveFormCaption", K::Method},
        {dispid::SetWaveFormRect, "SetWaveFormRect", K::Method},
        {dispid::ShowWaveForm, "ShowWaveForm", K::Method},
        {dispid::SetWaveFormDivisor, "SetWaveFormDivisor", K::Method},
        {dispid::SetChannelOffset, "SetChannelOffset", K::Method},
        {dispid::SetChannelColor, "SetChannelColor", K::Method},
        {dispid::SetWaveFormBackColor, "SetWaveFormBackColor", K::Method},
        {dispid::SetWaveFormHost, "SetWaveFormHost", K::Method},
        {dispid::SetWaveFormFloating, "SetWaveFormFloating", K::Method},
        {dispid::GetSpeakerCount, "GetSpeakerCount", K::Method},
        {dispid::GetSpeakerName, "GetSpeakerName", K::Method},
        {dispid::GetAudioDeviceCount, "GetAudioDeviceCount", K::Method},
        {dispid::GetAudioDeviceName, "GetAudioDeviceName", K::Method},
        {dispid::GetInputPinCount, "GetInputPinCount", K::Method},
        {dispid::GetInputPinName, "GetInputPinName", K::Method},
    };
    return table;
}

const DispatchEntry* FindDispatchEntry(DISPID id)
{
    const auto& t = DispatchTable();
    // The first row with the DISPID wins, so a duplicate further down would never be returned. 25
    // finds Start; 3 has no row and gives null.
    const auto it = std::find_if(t.begin(), t.end(), [id](const DispatchEntry& e) { return e.id == id; });
    return it == t.end() ? nullptr : &*it;
}

QString VariantToString(const CVariant& v)
{
    // std::visit needs a call for every alternative of CVariant, so a type added there needs a
    // matching overload here.
    struct Visitor {
        QString operator()(std::monostate) const { return QStringLiteral("(none)"); }
        QString operator()(int16_t n) const { return QString::number(n); }
        QString operator()(int32_t n) const { return QString::number(n); }
        // VariantBool is a type apart from int32_t: a wrapped true prints TRUE, while a plain BOOL
        // of 1 prints 1.
        QString operator()(VariantBool b) const { return b.value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }
        QString operator()(const QString& s) const { return QLatin1Char('"') + s + QLatin1Char('"'); }
    };
    return std::visit(Visitor{}, v);
}
