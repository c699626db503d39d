#include "RememberedChoices.h"

namespace RememberedChoices {

namespace {

Device ReadDevice(const QString& group)
{
    QSettings store = Store();
    return {store.value(group + QStringLiteral("/name")).toString(),
            store.value(group + QStringLiteral("/description")).toString()};
}

void WriteDevice(const QString& group, const Device& device)
{
    QSettings store = Store();
    store.setValue(group + QStringLiteral("/name"), device.name);
    store.setValue(group + QStringLiteral("/description"), device.description);
}

} // namespace

QSettings Store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("skinrec"), QStringLiteral("skinrec"));
}

Device Input() { return ReadDevice(QStringLiteral("input")); }
void RememberInput(const Device& device) { WriteDevice(QStringLiteral("input"), device); }
QString InputPort() { return Store().value(QStringLiteral("input/port")).toString(); }
void RememberInputPort(const QString& name) { Store().setValue(QStringLiteral("input/port"), name); }
Device Speaker() { return ReadDevice(QStringLiteral("speaker")); }
void RememberSpeaker(const Device& device) { WriteDevice(QStringLiteral("speaker"), device); }
QString SpeakerApplication() { return Store().value(QStringLiteral("speaker/application")).toString(); }
void RememberSpeakerApplication(const QString& name) { Store().setValue(QStringLiteral("speaker/application"), name); }
bool Mixing() { return Store().value(QStringLiteral("speaker/mixing"), true).toBool(); }
void RememberMixing(bool mixing) { Store().setValue(QStringLiteral("speaker/mixing"), mixing); }
bool SkipSilence() { return Store().value(QStringLiteral("takes/skip-silence"), false).toBool(); }
void RememberSkipSilence(bool skip) { Store().setValue(QStringLiteral("takes/skip-silence"), skip); }
bool SplitChannels() { return Store().value(QStringLiteral("takes/split-channels"), false).toBool(); }
void RememberSplitChannels(bool split) { Store().setValue(QStringLiteral("takes/split-channels"), split); }
bool AutoMarks() { return Store().value(QStringLiteral("takes/auto-marks"), false).toBool(); }
void RememberAutoMarks(bool on) { Store().setValue(QStringLiteral("takes/auto-marks"), on); }
bool Labels() { return Store().value(QStringLiteral("takes/labels"), false).toBool(); }
void RememberLabels(bool on) { Store().setValue(QStringLiteral("takes/labels"), on); }
bool CancelEcho() { return Store().value(QStringLiteral("takes/cancel-echo"), false).toBool(); }
void RememberCancelEcho(bool cancel) { Store().setValue(QStringLiteral("takes/cancel-echo"), cancel); }
bool Denoise() { return Store().value(QStringLiteral("takes/denoise"), false).toBool(); }
void RememberDenoise(bool denoise) { Store().setValue(QStringLiteral("takes/denoise"), denoise); }
int Bitrate() { return Store().value(QStringLiteral("takes/bitrate"), 0).toInt(); }
void RememberBitrate(int kbps) { Store().setValue(QStringLiteral("takes/bitrate"), kbps); }
OnClose CloseWhileRecording()
{
    const QString answer = Store().value(QStringLiteral("window/close-while-recording")).toString();
    return answer == QLatin1String("stop")   ? OnClose::StopTake
           : answer == QLatin1String("tray") ? OnClose::KeepInTray
                                             : OnClose::Ask;
}
void RememberCloseWhileRecording(OnClose answer)
{
    Store().setValue(QStringLiteral("window/close-while-recording"),
                     answer == OnClose::StopTake     ? QStringLiteral("stop")
                     : answer == OnClose::KeepInTray ? QStringLiteral("tray")
                                                     : QString());
}
int Skin() { return Store().value(QStringLiteral("window/skin"), -1).toInt(); }
void RememberSkin(int index) { Store().setValue(QStringLiteral("window/skin"), index); }

std::optional<QPoint> WindowPlace()
{
    const QVariant place = Store().value(QStringLiteral("window/place"));
    return place.isValid() ? std::optional(place.toPoint()) : std::nullopt;
}

void RememberWindowPlace(const QPoint& place) { Store().setValue(QStringLiteral("window/place"), place); }

} // namespace RememberedChoices
