#pragma once
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

using DISPID = int32_t;
using BOOL = int32_t;

// A dispatch argument or result: short, long, BOOL, string; monostate for "no value".
struct VariantBool {
    bool value = false;
    friend bool operator==(VariantBool, VariantBool) = default;
};
using CVariant = std::variant<std::monostate, int16_t, int32_t, VariantBool, QString>;

enum class DispatchKind { PropertyPut, Method };

// The capture control's operations and their DISPIDs.
namespace dispid {
inline constexpr DISPID AudioDevice = 2;
inline constexpr DISPID InputPin = 4;
inline constexpr DISPID OutputFile = 5;
inline constexpr DISPID OutputFormat = 8;
inline constexpr DISPID Mp3Bitrate = 12;
inline constexpr DISPID WaveFormEnabled = 19;
inline constexpr DISPID SpeakerDevice = 22;
inline constexpr DISPID SpeakerMixing = 23;
inline constexpr DISPID Stop = 24;
inline constexpr DISPID Start = 25;
inline constexpr DISPID Pause = 26;
inline constexpr DISPID SetWaveFormCaption = 34;
inline constexpr DISPID SetWaveFormRect = 35;
inline constexpr DISPID ShowWaveForm = 36;
inline constexpr DISPID SetWaveFormDivisor = 37;
inline constexpr DISPID SetChannelOffset = 38;
inline constexpr DISPID SetChannelColor = 39;
inline constexpr DISPID SetWaveFormBackColor = 40;
inline constexpr DISPID SetWaveFormHost = 41;
inline constexpr DISPID SetWaveFormFloating = 42;
inline constexpr DISPID GetSpeakerCount = 44;
inline constexpr DISPID GetSpeakerName = 45;
inline constexpr DISPID GetAudioDeviceCount = 46;
inline constexpr DISPID GetAudioDeviceName = 47;
inline constexpr DISPID GetInputPinCount = 48;
inline constexpr DISPID GetInputPinName = 49;
} // namespace dispid

struct DispatchEntry {
    DISPID id;
    const char* name;
    DispatchKind kind;
};

// The operation of that DISPID, or null.
const DispatchEntry* FindDispatchEntry(DISPID id);
const std::vector<DispatchEntry>& DispatchTable();

// Readable form of a variant, for logs and messages: 5, TRUE, "text".
QString VariantToString(const CVariant& v);
