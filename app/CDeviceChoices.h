#pragma once
#include "capture/sound/CPulseConnection.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class CDeviceSettingsDlg;
class CPulseCaptureControl;

// The window's sound input, its port and the speakers, chosen by the sound server's names and
// remembered between runs. Fills the device dialog's lists from the capture control with what is
// connected now and selects what was chosen; a chosen device that is not connected gives way to
// what the desktop uses, said in a notice, and comes back at the next fill once it is there.
class CDeviceChoices : public QObject {
    Q_OBJECT
public:
    CDeviceChoices(CDeviceSettingsDlg& dialog, CPulseCaptureControl& control);

    // Fills the lists; the notice for each chosen device that is not connected (empty: none).
    QString Fill();
    // "Microphone 'A' is not connected; using 'B'", and the same of speakers.
    static QString InputMissing(const QString& chosen, const QString& used);
    static QString SpeakerMissing(const QString& chosen, const QString& used);
    // The speakers' row for what one application plays.
    static QString OnlyApplication(const QString& name) { return tr("Only %1").arg(name); }
    // Tells the capture control which application the speakers' list has chosen (none: a speaker).
    void ApplyApplication();

private:
    void FillPorts();
    void OnInputChosen(int row);
    void OnPortChosen(int row);
    void OnSpeakerChosen(int row);

    CDeviceSettingsDlg& m_dialog;
    CPulseCaptureControl& m_control;
    // The lists' rows, as filled.
    std::vector<CPulseConnection::Device> m_inputs, m_speakers;
    std::vector<CPulseConnection::Port> m_ports;
    QStringList m_applications; // the speakers' list's rows after the speakers
};
