/*
 * Keeps three combo boxes in step with the vectors they are filled from. A row number is the only
 * link between the two, so a list is rebuilt whenever its vector is. Fill asks the control what
 * exists and selects the remembered entries; the handlers turn a picked row back into a name and
 * store it for the next Fill to read. The speakers' list holds speakers first and applications
 * after them, so m_speakers.size() is the offset between a row and an application's index.
 */
#include "CDeviceChoices.h"

#include "capture/CPulseCaptureControl.h"
#include "dialogs/CDeviceSettingsDlg.h"
#include "platform/RememberedChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

// The row of the remembered name; the first row (what the desktop uses) when it is not there.
template <class Entry> int RowOf(const std::vector<Entry>& entries, const QString& name, bool* missing)
{
    // A match returns without writing to missing, so the caller has to set it to false beforehand.
    // Among the names a, b, c, looking for c gives row 2.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name)
            return int(i);
    *missing = !name.isEmpty() && !entries.empty();
    // An empty list gives -1, no selection, and leaves missing false: Fill names front() in its
    // notice, which needs at least one entry.
    return entries.empty() ? -1 : 0;
}

template <class Entry> void FillList(QComboBox* list, const std::vector<Entry>& entries, int row)
{
    // Keeps currentIndexChanged from going out while the rows are cleared and refilled.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const Entry& entry : entries)
        list->addItem(entry.description.isEmpty() ? entry.name : entry.description);
    list->setCurrentIndex(row);
}

QString Described(const RememberedChoices::Device& device)
{
    return device.description.isEmpty() ? device.name : device.description;
}

} // namespace

CDeviceChoices::CDeviceChoices(CDeviceSettingsDlg& dialog, CPulseCaptureControl& control)
    : m_dialog(dialog), m_control(control)
{
    if (m_dialog.m_cboAudioDevice)
        connect(m_dialog.m_cboAudioDevice, &QComboBox::activated, this, &CDeviceChoices::OnInputChosen);
    if (m_dialog.m_cboInputPin)
        connect(m_dialog.m_cboInputPin, &QComboBox::activated, this, &CDeviceChoices::OnPortChosen);
    if (m_dialog.m_cboSpeaker)
        connect(m_dialog.m_cboSpeaker, &QComboBox::activated, this, &CDeviceChoices::OnSpeakerChosen);
}

QString CDeviceChoices::InputMissing(const QString& chosen, const QString& used)
{
    return tr("Microphone '%1' is not connected; using '%2'").arg(chosen, used);
}

QString CDeviceChoices::SpeakerMissing(const QString& chosen, const QString& used)
{
    return tr("Speakers '%1' are not connected; using '%2'").arg(chosen, used);
}

QString CDeviceChoices::Fill()
{
    if (!m_dialog.m_cboAudioDevice || !m_dialog.m_cboSpeaker || !m_dialog.m_cboInputPin)
        return {};
    QStringList notices;
    m_inputs = m_control.AudioDevices();
    const RememberedChoices::Device input = RememberedChoices::Input();
    bool inputMissing = false;
    const int inputRow = RowOf(m_inputs, input.name, &inputMissing);
    FillList(m_dialog.m_cboAudioDevice, m_inputs, inputRow);
    if (inputMissing)
        notices << InputMissing(Described(input), m_inputs.front().description);

    m_speakers = m_control.Speakers();
    const RememberedChoices::Device speaker = RememberedChoices::Speaker();
    bool speakerMissing = false;
    FillList(m_dialog.m_cboSpeaker, m_speakers, RowOf(m_speakers, speaker.name, &speakerMissing));
    if (speakerMissing)
        notices << SpeakerMissing(Described(speaker), m_speakers.front().description);
    // Then each application playing now, and the one chosen even while it plays nothing.
    m_applications.clear();
    // Several players of one application share a row, and a player without an application name
    // goes by its binary.
    for (const CPulseConnection::Player& player : m_control.Applications()) {
        const QString name = player.application.isEmpty() ? player.binary : player.application;
        if (!m_applications.contains(name))
            m_applications << name;
    }
    const QString application = RememberedChoices::SpeakerApplication();
    if (!application.isEmpty() && !m_applications.contains(application))
        m_applications << application;
    {
        const QSignalBlocker quiet(m_dialog.m_cboSpeaker);
        for (const QString& name : m_applications)
            m_dialog.m_cboSpeaker->addItem(OnlyApplication(name));
        // This replaces the speaker's row selected above: with 3 speakers, the second application
        // is at row 3 + 1 = 4.
        if (!application.isEmpty())
            m_dialog.m_cboSpeaker->setCurrentIndex(int(m_speakers.size()) + int(m_applications.indexOf(application)));
    }

    // Comes after the input list is filled, because the ports are asked for by that list's current
    // row.
    FillPorts();
    return notices.join(u'\n'); // each read from its start
}

void CDeviceChoices::FillPorts()
{
    const int device = m_dialog.m_cboAudioDevice->currentIndex();
    m_ports = device >= 0 ? m_control.InputPins(device) : std::vector<CPulseConnection::Port>{};
    // A port of another device, or one gone, leaves the device's own choice.
    bool missing = false;
    FillList(m_dialog.m_cboInputPin, m_ports, RowOf(m_ports, RememberedChoices::InputPort(), &missing));
}

void CDeviceChoices::OnInputChosen(int row)
{
    if (row < 0 || size_t(row) >= m_inputs.size())
        return;
    RememberedChoices::RememberInput({m_inputs[size_t(row)].name, m_inputs[size_t(row)].description});
    // The remembered port is not cleared here; if the new input has no port of that name, the
    // first row is selected instead.
    FillPorts();
}

void CDeviceChoices::OnPortChosen(int row)
{
    if (row >= 0 && size_t(row) < m_ports.size())
        RememberedChoices::RememberInputPort(m_ports[size_t(row)].name);
}

void CDeviceChoices::OnSpeakerChosen(int row)
{
    if (row >= 0 && size_t(row) < m_speakers.size()) {
        RememberedChoices::RememberSpeaker({m_speakers[size_t(row)].name, m_speakers[size_t(row)].description});
        // Without this the next Fill would find the old application and select its row over the
        // speaker just picked.
        RememberedChoices::RememberSpeakerApplication(QString());
    } else if (const qsizetype app = row - qsizetype(m_speakers.size()); app >= 0 && app < m_applications.size()) {
        // Row 4 after 3 speakers is application 1. The remembered speaker is left as it was.
        RememberedChoices::RememberSpeakerApplication(m_applications[app]);
    }
}

void CDeviceChoices::ApplyApplication()
{
    // A speaker's row comes out negative (row 1 of 3 speakers gives -2), and so does no selection;
    // both send an empty name. The subtraction holds only for the list as last filled.
    const qsizetype app = m_dialog.m_cboSpeaker ? m_dialog.m_cboSpeaker->currentIndex() - qsizetype(m_speakers.size()) : -1;
    m_control.SetSpeakerApp(app >= 0 && app < m_applications.size() ? m_applications[app] : QString());
}
