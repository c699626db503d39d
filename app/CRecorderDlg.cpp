#include "CRecorderDlg.h"

#include "CAnnouncer.h"
#include "CDeviceChoices.h"
#include "CRecoveredTakes.h"
#include "CTrayIcon.h"
#include "CWindowAccessibility.h"
#include "CWindowChoices.h"
#include "SkinAccessibility.h"
#include "controls/SkinAccessibleName.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/views/CStatusView.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/CTakeRecovery.h"
#include "capture/CaptureControlFactory.h"
#include "capture/CDispatchException.h"
#include "capture/DispatchGuard.h"
#include "capture/sound/CStopSignals.h"
#include "skin/SkinFields.h"
#include "platform/RememberedChoices.h"
#include "platform/TakeFiles.h"
#include "skin/SkinLocations.h"

#include <QDesktopServices>
#include <QScopeGuard>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QShortcut>

namespace {
using Take = CRecorderCommands::Take;
}

CRecorderDlg::CRecorderDlg(IPlatformUi& ui, std::unique_ptr<IDispatchControl> control, QWidget* parent)
    : CSkinDialog(ui, parent), m_capture(this), m_hIcon(QStringLiteral(":/res/skinrec.png"))
{
    if (control) {
        m_capture.SetControl(std::move(control), QStringLiteral("(given)"));
    } else {
        const QString clsid = DefaultCaptureClassId();
        m_capture.SetControl(CreateCaptureControl(clsid), clsid);
    }
    setWindowTitle(AppName());
    SkinAccessibility::Install();
    m_announcer = std::make_unique<CAnnouncer>(this);
    m_dlgMp3Format.m_say = [this](const QString& text) { m_announcer->Announce(text); };
    m_commands = std::make_unique<CRecorderCommands>(
        m_capture, *m_announcer,
        CRecorderCommands::Window{this,
                                  [this](double skipSilence, std::optional<bool> cancelEcho, std::optional<bool> denoise) {
                                      // The silence and the echo removal are this take's only.
                                      m_dSkipSilence = skipSilence;
                                      m_cancelEcho = cancelEcho;
                                      m_denoise = denoise;
                                      const auto once = qScopeGuard([this] {
                                          m_dSkipSilence = 0;
                                          m_cancelEcho.reset();
                                          m_denoise.reset();
                                      });
                                      StartRecording(false);
                                  },
                                  [this] {
                                      // Only a dialog over the window counts (tests run the
                                      // window modal itself).
                                      const QWidget* modal = QApplication::activeModalWidget();
                                      return m_nDialogs > 0 || (modal && modal != this);
                                  },
                                  [this] { EndWith(IDOK); }});
    m_access = std::make_unique<CWindowAccessibility>(
        *this, std::vector<std::pair<const char*, QKeySequence>>{
                   {"BUTTON_PLAY", RecordKeys()}, {"BUTTON_PAUSE", PauseKeys()}, {"BUTTON_STOP", StopKeys()}});
    m_capture.setAccessibleName(tr("Take status"));
    // Keys that no field takes for itself: they work wherever the focus is.
    const auto shortcut = [this](const QKeySequence& keys, const char* element) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, element] {
            if (Ending())
                return;
            // The record keys resume a paused take at once; the button asks for a file first.
            if (QLatin1String(element) == QLatin1String("BUTTON_PLAY") && m_commands->TakeState() == Take::Paused)
                GuardDispatch(Ui(), this, [this] { m_capture.Start(); });
            else
                OnSkinButton(QString::fromLatin1(element));
        });
    };
    shortcut(RecordKeys(), "BUTTON_PLAY");
    shortcut(PauseKeys(), "BUTTON_PAUSE");
    shortcut(StopKeys(), "BUTTON_STOP");
    connect(new QShortcut(MarkKeys(), this), &QShortcut::activated, this, [this] {
        if (!Ending())
            m_commands->ShowError(m_commands->Mark());
    });
    connect(new QShortcut(StatusKeys(), this), &QShortcut::activated, this, [this] { m_announcer->Announce(StatusReport()); });
    // The mark key has no button of its own: the take's status, where a take shows, tells it.
    m_capture.setToolTip(tr("The take's state (%1 says it)").arg(StatusKeys().toString(QKeySequence::NativeText))
                         + QLatin1Char('\n') + MarkTip());
    m_capture.setAccessibleDescription(MarkTip());
    m_format = CWindowChoices::Format();
    m_choices = std::make_unique<CWindowChoices>(*this, m_dlgDeviceSettings, m_dlgMp3Format);
    if (auto* pulse = dynamic_cast<CPulseCaptureControl*>(m_capture.Control()))
    {
        connect(pulse, &CPulseCaptureControl::stateChanged, this, &CRecorderDlg::OnTakeStateChanged);
        // What ends or endangers a take is said as well as shown.
        // A box says it itself, and a screen reader reads the box.
        connect(pulse, &CPulseCaptureControl::faulted, this, [this, pulse](const QString& message) {
            if (!pulse->ShowsMessages())
                m_announcer->Announce(message);
        });
        connect(pulse, &CPulseCaptureControl::lowSpace, m_announcer.get(), &CAnnouncer::Announce);
        connect(pulse, &CPulseCaptureControl::speakersChanged, m_announcer.get(), &CAnnouncer::Announce);
        connect(pulse, &CPulseCaptureControl::silenceChanged, this, [this, pulse](bool silent, const QString&) {
            if (silent && pulse->StatusView())
                m_announcer->Announce(pulse->StatusView()->Notice());
        });
        connect(pulse, &CPulseCaptureControl::nothingRecorded, this, &CRecorderDlg::RemoveTake);
        connect(pulse, &CPulseCaptureControl::marked, m_announcer.get(), &CAnnouncer::Announce);
        connect(pulse, &CPulseCaptureControl::marksNotWritten, m_announcer.get(), &CAnnouncer::Announce);
        // The take being recorded is the last row.
        connect(pulse, &CPulseCaptureControl::marked, this, [this, pulse] {
            if (m_takeMarks.isEmpty())
                return;
            m_takeMarks.back() = int(pulse->Marks().Count());
            if (!m_arrLists.empty() && m_arrLists[0]->topLevelItemCount() == m_takeMarks.size())
                m_arrLists[0]->topLevelItem(int(m_takeMarks.size() - 1))->setText(1, TakeRowText(m_strTakes.back(), m_takeMarks.back()));
        });
        // A take of a set length ends by itself, finished like any other.
        connect(pulse, &CPulseCaptureControl::timeLimitReached, this, [this] { m_commands->ShowError(m_commands->Stop()); });
    }
}

QKeySequence CRecorderDlg::RecordKeys() { return QKeySequence(Qt::CTRL | Qt::Key_R); }
QKeySequence CRecorderDlg::PauseKeys() { return QKeySequence(Qt::CTRL | Qt::Key_P); }
QKeySequence CRecorderDlg::StopKeys() { return QKeySequence(Qt::CTRL | Qt::Key_Period); }
// Ctrl+M: no desktop, window manager or screen reader takes it.
QKeySequence CRecorderDlg::MarkKeys() { return QKeySequence(Qt::CTRL | Qt::Key_M); }

QString CRecorderDlg::MarkTip()
{
    return tr("Mark this moment of the take (%1)").arg(MarkKeys().toString(QKeySequence::NativeText));
}

QString CRecorderDlg::TakeRowText(const QString& path, int marks)
{
    const QString name = QFileInfo(path).fileName();
    return marks > 0 ? tr("%1 (marks: %2)").arg(name).arg(marks) : name;
}

QKeySequence CRecorderDlg::StatusKeys() { return QKeySequence(Qt::CTRL | Qt::Key_I); }

QString CRecorderDlg::StatusReport() const
{
    const auto* pulse = dynamic_cast<const CPulseCaptureControl*>(m_capture.Control());
    return pulse && pulse->StatusView() ? pulse->StatusView()->ReportText() : QString();
}

void CRecorderDlg::OnSkinMenu(bool open)
{
    m_announcer->Announce(open ? tr("Skin menu") : tr("Skin menu closed"));
}

void CRecorderDlg::OnTakeStateChanged()
{
    const Take take = m_commands->TakeState();
    ShowPaused();
    m_access->ShowTakeRunning(take != Take::Stopped);
    if (take == std::exchange(m_lastTake, take))
        return;
    // Only the capture control that tells the state has a status view to say it.
    const auto* pulse = dynamic_cast<const CPulseCaptureControl*>(m_capture.Control());
    if (pulse && pulse->StatusView())
        m_announcer->Announce(pulse->StatusView()->SpokenText());
}

bool CRecorderDlg::Ending() const { return m_commands->Ending(); }

void CRecorderDlg::EndWith(int result)
{
    // The take's file is finished before the window goes; what the control rejects is shown.
    GuardDispatch(Ui(), this, [this] {
        if (m_commands->TakeState() != Take::Stopped)
            m_capture.Stop();
    });
    CSkinDialog::done(result);
}

void CRecorderDlg::done(int result)
{
    if (m_commands->TakeState() != Take::Stopped && m_tray && CTrayIcon::Available()) {
        RememberedChoices::OnClose answer = RememberedChoices::CloseWhileRecording();
        if (answer == RememberedChoices::OnClose::Ask) {
            bool remember = false;
            ++m_nDialogs;
            const CloseQuestion question = QuestionOnClose();
            const int chosen = Ui().Ask(this, question.text, AppName(), question.answers, question.remember, &remember);
            --m_nDialogs;
            if (chosen == 2)
                return;
            answer = chosen == 0 ? RememberedChoices::OnClose::StopTake : RememberedChoices::OnClose::KeepInTray;
            if (remember)
                RememberedChoices::RememberCloseWhileRecording(answer);
        }
        if (answer == RememberedChoices::OnClose::KeepInTray) {
            hide();
            return;
        }
    }
    EndWith(result);
}

CRecorderDlg::CloseQuestion CRecorderDlg::QuestionOnClose()
{
    return {tr("A take is being recorded. Stop it, or keep recording in the tray?"),
            {tr("&Stop the take"), tr("&Keep recording"), tr("&Cancel")},
            tr("&Do not ask again")};
}

CRecorderDlg::~CRecorderDlg() = default;

bool CRecorderDlg::OnInitDialog()
{
    m_strPackageFolder = SkinLocations::WorkingFolder();
    // The skin chosen last, named before it loads: its popup says the name. Nobody picked it
    // just now, so its package is not asked about: one that no longer unpacks gives way to the
    // start-up skin, is said once and is forgotten.
    const int remembered = CWindowChoices::Skin(m_strPackageFolder);
    bool loaded = false;
    if (remembered >= 0) {
        const QString startName = std::exchange(m_strSkinName, SkinName(size_t(remembered)));
        QString fault;
        loaded = TryLoadSkinPackage(SkinCatalogue()[size_t(remembered)].second, &fault);
        if (!loaded) {
            m_strSkinNotice = tr("Cannot open skin '%1': %2").arg(m_strSkinName, fault);
            qWarning("%s", qPrintable(m_strSkinNotice));
            CWindowChoices::RememberSkin(-1);
            m_strSkinName = startName;
        }
    }
    if (!loaded)
        LoadSkinPackage(SkinLocations::kStartPackage, SkinLocations::NotFoundHint());
    BindTakesList();

    CSkinDialog::OnInitDialog();
    setWindowIcon(m_hIcon);
    // It shows itself once the window is shown, or a take starts.
    m_tray = std::make_unique<CTrayIcon>(*m_commands);

    if (!m_rcControl.IsEmpty())
        m_capture.setGeometry(m_rcControl.ToQRect());
    m_capture.raise();
    m_capture.show();

    BindWaveFields();

    m_dlgDeviceSettings.m_pCapture = &m_capture;
    m_dlgDeviceSettings.m_pUi = &Ui();
    m_dlgDeviceSettings.Create(this);
    RestoreChoices();

    // The output format box: "MP3" first, then the other formats; it shows the format of the
    // next take ("MP3" unless another was chosen in an earlier run).
    FillFormatBox();
    ApplySkinAccent();
    m_access->Apply();
    m_access->FocusRecord();
    // The journal keeps them for the next start.
    if (!Ending()) {
        m_recovered = std::make_unique<CRecoveredTakes>(
            dynamic_cast<CPulseCaptureControl*>(m_capture.Control()), [this](const QString& path) { AddTake(path); },
            [this] { return StartNotice(); });
        m_recovered->Start();
    }
    return true;
}

QString CRecorderDlg::StartNotice() const
{
    if (m_strSkinNotice.isEmpty() || m_strDeviceNotice.isEmpty())
        return m_strSkinNotice + m_strDeviceNotice;
    return m_strSkinNotice + QLatin1Char('\n') + m_strDeviceNotice;
}

void CRecorderDlg::RestoreChoices()
{
    if (auto* pulse = dynamic_cast<CPulseCaptureControl*>(m_capture.Control())) {
        m_devices = std::make_unique<CDeviceChoices>(m_dlgDeviceSettings, *pulse);
        m_strDeviceNotice = m_devices->Fill();
        pulse->SetInfo(StartNotice());
    }
    m_choices->Restore();
}

void CRecorderDlg::mousePressEvent(QMouseEvent* event)
{
    // A press on the background starts a drag (the desktop's or the window's own).
    m_choices->OnPressed(event->button() == Qt::LeftButton);
    CSkinDialog::mousePressEvent(event);
}

void CRecorderDlg::moveEvent(QMoveEvent* event)
{
    CSkinDialog::moveEvent(event);
    m_choices->OnMoved();
}

void CRecorderDlg::FillFormatBox()
{
    if (m_arrCombos.empty())
        return;
    CSkinComboBox& box = *m_arrCombos[0];
    // A switch's placeholder rows would be choices that choose nothing.
    box.m_pList->clear();
    for (const TakeFormat format : TakeFormats::kAll)
        box.AddItem(TakeFormats::Name(format));
    box.m_pEdit->setText(TakeFormats::Name(m_format));
    connect(box.m_pEdit.get(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const std::optional<TakeFormat> format = TakeFormats::FromName(text)) {
            m_format = *format;
            CWindowChoices::RememberFormat(*format);
        }
    });
    // A typed text that names no format is left behind with the field: the box shows the format
    // the next take will have, never one it will not.
    connect(box.m_pEdit.get(), &QLineEdit::editingFinished, this, [this, &box] {
        if (!TakeFormats::FromName(box.m_pEdit->text()))
            box.m_pEdit->setText(TakeFormats::Name(m_format));
    });
}

void CRecorderDlg::ApplySkinAccent()
{
    // A skin's highlight is its lists' selection colour; a skin without lists keeps the last.
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(m_capture.Control());
    if (pulse && !m_arrLists.empty())
        pulse->SetStatusAccent(ToQColor(m_arrLists[0]->SelBackColor()));
}

// Each click is a handler of its own: a call the capture control rejects ends it here, shown.
void CRecorderDlg::OnSkinButton(QString name)
{
    if (Ending())
        return;
    GuardDispatch(Ui(), this, [&] { RunCommand(name); });
}

void CRecorderDlg::RunCommand(const QString& name)
{
    if (name == QLatin1String("BUTTON_EXIT")) {
        done(IDOK);
    } else if (name == QLatin1String("BUTTON_CLOSE")) {
        done(IDOK);
    } else if (name == QLatin1String("BUTTON_ADD") || name == QLatin1String("BUTTON_BROWSE")
               || name == QLatin1String("BUTTON_BROWSEVIDEO1") || name == QLatin1String("BUTTON_DELALL")) {
        // Present in skins, nothing to do.
    } else if (name == QLatin1String("BUTTON_EDIT1")) {
        if (m_dlgDeviceSettings.m_cboSpeaker)
            m_dlgDeviceSettings.showNormal();
    } else if (name == QLatin1String("BUTTON_EDIT2")) {
        m_dlgMp3Format.m_format = m_format;
        ++m_nDialogs;
        const bool chosen = m_dlgMp3Format.DoModal(this) == QDialog::Accepted;
        --m_nDialogs;
        if (chosen)
            m_choices->RememberBitrate();
    } else if (name == QLatin1String("BUTTON_DEL")) {
        Ui().MessageBox(this, QStringLiteral("del"), AppName(), MsgButtons::Ok, MsgIcon::None);
        // Takes leave the list only: their files stay where they are.
        if (!m_arrLists.empty()) {
            CSkinListBox& takes = *m_arrLists[0];
            for (int i = takes.topLevelItemCount() - 1; i >= 0; --i)
                if (takes.topLevelItem(i)->isSelected() && i < m_strTakes.size())
                    m_strTakes.removeAt(i);
            takes.RemoveSelectedItems();
            m_access->CountTakes();
            if (m_arrLists[0]->topLevelItemCount() == 0 && !m_arrEdits.empty()) {
                m_arrEdits[0]->clear();
                m_arrEdits[0]->setEnabled(false);
            }
        }
    } else if (name == QLatin1String("BUTTON_CONVERT")) {
        StartRecording();
    } else if (name == QLatin1String("BUTTON_UP")) {
        Ui().MessageBox(this, tr("Up Button Pressed"), AppName(), MsgButtons::Ok, MsgIcon::None);
    } else if (name == QLatin1String("BUTTON_DOWN")) {
        Ui().MessageBox(this, tr("Down Button Pressed"), AppName(), MsgButtons::Ok, MsgIcon::None);
    } else if (name == QLatin1String("BUTTON_EDIT")) {
        Ui().MessageBox(this, tr("Edit Button Pressed"), AppName(), MsgButtons::Ok, MsgIcon::None);
    } else if (name == QLatin1String("BUTTON_BROWSE1") || name == QLatin1String("BUTTON_BROWSE2")) {
        // Present in skins, nothing to do.
    } else if (name == QLatin1String("BUTTON_PLAY")) {
        StartRecording();
    } else if (name == QLatin1String("BUTTON_PAUSE")) {
        m_capture.Pause();
    } else if (name == QLatin1String("BUTTON_STOP")) {
        m_capture.Stop();
    } else if (name == QLatin1String("BUTTON_MINIMIZE")) {
        showMinimized();
    }
}

void CRecorderDlg::StartRecording(bool askForFile)
{
    for (size_t i = 0; i < m_strWaveRect.size() && i < m_arrEdits.size(); ++i)
        m_strWaveRect[i] = m_arrEdits[i]->text();

    // What is connected now: a chosen device that came back is used again.
    const QString notice = m_devices ? m_devices->Fill() : QString();
    const auto selected = [](const QComboBox* list) { return int16_t(list ? list->currentIndex() : -1); };

    m_capture.SetSpeakerMixing(m_dlgDeviceSettings.m_bMixWithSpeaker ? 1 : 0);
    m_capture.SetSpeakerDevice(selected(m_dlgDeviceSettings.m_cboSpeaker));
    if (m_devices)
        m_devices->ApplyApplication();
    if (m_dlgDeviceSettings.m_bShowWaveForm) {
        m_capture.SetWaveFormHost(int32_t(winId()));
        m_capture.SetWaveFormEnabled(1);
        m_capture.SetWaveFormFloating(0);
        m_capture.SetWaveFormRect(19, 63, 548, 228);
        m_capture.ShowWaveForm(1);
    } else {
        m_capture.SetWaveFormHost(0);
        m_capture.SetWaveFormEnabled(1);
        m_capture.SetWaveFormFloating(1);
        m_capture.SetWaveFormRect(AtoI(m_strWaveRect[0]), AtoI(m_strWaveRect[1]), AtoI(m_strWaveRect[2]),
                                  AtoI(m_strWaveRect[3]));
        m_capture.ShowWaveForm(1);
    }
    m_capture.SetWaveFormCaption(tr("My WaveForm"));
    m_capture.SetAudioDevice(selected(m_dlgDeviceSettings.m_cboAudioDevice));
    m_capture.SetInputPin(selected(m_dlgDeviceSettings.m_cboInputPin));
    ApplyMp3Bitrate();

    const std::optional<QString> path =
        askForFile ? AskForTakeFile() : std::optional(TakeFiles::DefaultPath(TakeFormats::Key(m_format)));
    // A signal that ended the save dialog ends the sequence with it.
    if (Ending())
        return;
    if (path) {
        m_capture.SetOutputFormat(TakeFormats::OutputFormatValue(m_format));
        m_capture.SetOutputFile(*path);
    }
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(m_capture.Control());
    if (pulse) {
        pulse->SetSkipSilence(m_dSkipSilence > 0                    ? m_dSkipSilence
                              : m_dlgDeviceSettings.m_bSkipSilence ? kSkipSilenceSeconds
                                                                   : 0);
        pulse->SetSplitChannels(m_dlgDeviceSettings.m_bSplitChannels != 0);
        pulse->SetAutoMarks(RememberedChoices::AutoMarks());
        pulse->SetWriteLabels(RememberedChoices::Labels());
        pulse->SetEchoRemoval(m_cancelEcho.value_or(m_dlgDeviceSettings.m_bCancelEcho != 0),
                              m_denoise.value_or(m_dlgDeviceSettings.m_bDenoise != 0));
    }
    const bool started = m_capture.Start() != 0;
    if (path && started)
        AddTake(*path);
    if (pulse && started && !notice.isEmpty())
        pulse->SetInfo(notice);
    m_capture.SetChannelOffset(0, 50);
    m_capture.SetChannelOffset(1, -50);
}

std::optional<QString> CRecorderDlg::AskForTakeFile()
{
    ++m_nDialogs;
    // Lowers the count on each way out, whether by cancelling, by choosing a file or by an
    // exception, so InDialog does not stay true after the question.
    const auto closed = qScopeGuard([this] { --m_nDialogs; });
    // A file is replaced only when the user says so, and the file of a running take never.
    for (;;) {
        // Each refusal below goes round to this question again; the loop ends only with a usable
        // path or with the empty value of a cancelled dialog.
        std::optional<QString> path =
            Ui().GetSaveFileName(this, TakeFormats::SaveFilter(m_format), TakeFormats::Key(m_format));
        if (!path)
            return path;
        // Tested before the question about replacing, so that a Yes there cannot give away the
        // file of a running take.
        if (CTakeFile::IsBeingRecorded(*path)) {
            Ui().MessageBox(this, CTakeFile::BeingRecordedMessage(*path), AppName(), MsgButtons::Ok, MsgIcon::Stop);
            continue;
        }
        if (QFileInfo::exists(*path)
            && Ui().MessageBox(this, ReplaceQuestion(*path), AppName(), MsgButtons::YesNo, MsgIcon::None) != IDYES)
            continue;
        return path;
    }
}

QString CRecorderDlg::ReplaceQuestion(const QString& path)
{
    return tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
}

void CRecorderDlg::AddTake(const QString& path)
{
    m_strTakes << path;
    m_takeMarks << 0;
    ListTake(path);
}

void CRecorderDlg::RemoveTake(const QString& path)
{
    const qsizetype row = m_strTakes.lastIndexOf(path);
    if (row < 0)
        return;
    m_strTakes.removeAt(row);
    m_takeMarks.removeAt(row);
    if (!m_arrLists.empty() && row < m_arrLists[0]->topLevelItemCount())
        std::unique_ptr<QTreeWidgetItem>(m_arrLists[0]->takeTopLevelItem(int(row)));
    m_access->CountTakes();
}

void CRecorderDlg::ListTake(const QString& path)
{
    if (m_arrLists.empty())
        return;
    CSkinListBox& takes = *m_arrLists[0];
    const qsizetype at = m_strTakes.lastIndexOf(path);
    takes.AddItem(TakeRowText(path, at >= 0 && at < m_takeMarks.size() ? m_takeMarks[at] : 0));
    QTreeWidgetItem* row = takes.topLevelItem(takes.topLevelItemCount() - 1);
    row->setToolTip(0, path);
    row->setToolTip(1, path);
    takes.scrollToItem(row);
    m_access->CountTakes();
}

// The fields of the floating waveform's place, in each skin's edit boxes: what was typed into
// one skin's stays through a switch to the next.
void CRecorderDlg::BindWaveFields()
{
    for (size_t i = 0; i < m_strWaveRect.size() && i < m_arrEdits.size(); ++i) {
        m_arrEdits[i]->setText(m_strWaveRect[i]);
        connect(m_arrEdits[i].get(), &QLineEdit::textChanged, this, [this, i](const QString& text) { m_strWaveRect[i] = text; });
    }
}

// Called once for each list the skin builds.
void CRecorderDlg::BindTakesList()
{
    if (m_arrLists.empty())
        return;
    CSkinListBox* takes = m_arrLists[0].get();
    connect(takes, &QTreeWidget::itemDoubleClicked, this, [this, takes](QTreeWidgetItem* item) {
        // The row is looked up at the time of the click and not stored, since removed takes shift
        // the rows below them.
        const int row = takes->indexOfTopLevelItem(item);
        if (row >= 0 && row < m_strTakes.size())
            QDesktopServices::openUrl(QUrl::fromLocalFile(m_strTakes[row]));
    });
}

void CRecorderDlg::OnSkinSwitched()
{
    CWindowChoices::RememberSkin(m_nSkinIndex);
    // The takes of this run outlive the skin they were listed in.
    ApplySkinAccent();
    FillFormatBox();
    BindTakesList();
    BindWaveFields();
    for (const QString& path : m_strTakes)
        ListTake(path);
    m_access->Apply();
    ShowPaused();
}

void CRecorderDlg::ShowPaused()
{
    for (const auto& button : m_arrButtons)
        if (button->m_strName == QLatin1String("BUTTON_PAUSE"))
            button->SetChecked(m_commands->TakeState() == Take::Paused);
}

void CRecorderDlg::ApplyMp3Bitrate()
{
    // With no position chosen the rate is 0 and the control keeps the bitrate it has. The largest
    // rate, 320, fits the 16-bit argument.
    const int kbps = BitrateForPosition(m_dlgMp3Format.m_nBitrateIndex);
    if (kbps > 0)
        m_capture.SetMp3Bitrate(int16_t(kbps));
}
