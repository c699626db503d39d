#pragma once
#include <QPoint>
#include <QSettings>
#include <QString>
#include <optional>

// What the user chose in the window, for the next run: kept in the program's settings file
// ($XDG_CONFIG_HOME/skinrec/skinrec.conf), which the take folder and format use too. Devices
// are kept by the sound server's names, with their descriptions for saying which one is missing.
namespace RememberedChoices {

QSettings Store();

struct Device {
    QString name, description; // both empty: what the desktop uses
};
Device Input();
void RememberInput(const Device& device);
// The input's port, by the server's name; empty: the device's own choice.
QString InputPort();
void RememberInputPort(const QString& name);
Device Speaker();
void RememberSpeaker(const Device& device);
// Instead of the speakers, what one application plays (its name); empty: the speakers.
QString SpeakerApplication();
void RememberSpeakerApplication(const QString& name);
// Whether the speakers are mixed in (yes unless said otherwise), and whether silence is skipped.
bool Mixing();
void RememberMixing(bool mixing);
bool SkipSilence();
void RememberSkipSilence(bool skip);
// Whether the input goes left and the speakers right, rather than mixed.
bool SplitChannels();
void RememberSplitChannels(bool split);
// Whether takes get the recorder's own marks where something happened, and a label file of
// their marks beside them.
bool AutoMarks();
void RememberAutoMarks(bool on);
bool Labels();
void RememberLabels(bool on);
bool CancelEcho();
void RememberCancelEcho(bool cancel);
bool Denoise();
void RememberDenoise(bool denoise);
// kbit/s; 0 when none was chosen.
int Bitrate();
void RememberBitrate(int kbps);
// The skin menu's entry; −1 when none was chosen.
int Skin();
void RememberSkin(int index);
// Where the window stood (where the desktop lets programs place their windows).
std::optional<QPoint> WindowPlace();
void RememberWindowPlace(const QPoint& place);
// What closing the window does to a running take, once the user said it for good.
enum class OnClose { Ask, StopTake, KeepInTray };
OnClose CloseWhileRecording();
void RememberCloseWhileRecording(OnClose answer);

} // namespace RememberedChoices
