// Every dialog of the window, in English and in each catalogue: a user reaches each control with
// Alt and a letter, a button or box by its own text, a list, field or slider by the label that
// names it (Alt and the label's letter move the focus there), and no two controls of one dialog
// answer to the same letter.
#include "CRecordingControl.h"
#include "CScriptedPlatformUi.h"
#include "QtPrinters.h"
#include "app/CRecorderDlg.h"
#include "platform/CQtPlatformUi.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>

namespace {

const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                             QStringLiteral("pt_BR")};

// The program's catalogue and Qt's of a language, installed as the program installs them.
class Language {
public:
    explicit Language(const QString& language)
    {
        if (language == QLatin1String("en"))
            return;
        EXPECT_TRUE(m_own.load(QStringLiteral(":/i18n/skinrec_%1.qm").arg(language))) << qPrintable(language);
        EXPECT_TRUE(m_qt.load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            << qPrintable(language);
        QCoreApplication::installTranslator(&m_qt);
        QCoreApplication::installTranslator(&m_own);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&m_own);
        QCoreApplication::removeTranslator(&m_qt);
    }

private:
    QTranslator m_own, m_qt;
};

// Whatever a control is reached by: Alt and the letter of this text.
QString Keys(const QString& text) { return QKeySequence::mnemonic(text).toString(); }

// A dialog's controls as a user sees them, each with its keys; a failure for each without any,
// and for each letter that two share.
std::vector<std::pair<QWidget*, QString>> CheckMnemonics(QWidget* dialog)
{
    SCOPED_TRACE(qPrintable(dialog->windowTitle()));
    std::vector<std::pair<QWidget*, QString>> labelled; // a field and its label's keys
    std::map<QString, QString> taken;                    // keys → the control's text
    const auto take = [&](const QString& keys, const QString& text) {
        EXPECT_FALSE(keys.isEmpty()) << "no mnemonic: " << qPrintable(text);
        if (keys.isEmpty())
            return;
        const auto [at, fresh] = taken.emplace(keys.toLower(), text);
        EXPECT_TRUE(fresh) << qPrintable(text) << " and " << qPrintable(at->second) << " share " << qPrintable(keys);
    };
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(dialog) && !button->text().isEmpty())
            take(Keys(button->text()), button->text());
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    for (QWidget* field : dialog->findChildren<QWidget*>()) {
        const bool named = qobject_cast<QComboBox*>(field) || qobject_cast<QAbstractSlider*>(field)
                           || qobject_cast<QAbstractSpinBox*>(field)
                           || (qobject_cast<QLineEdit*>(field) && !qobject_cast<QComboBox*>(field->parentWidget()));
        if (!named || !field->isVisibleTo(dialog))
            continue;
        const auto label = std::find_if(labels.begin(), labels.end(), [field](QLabel* l) { return l->buddy() == field; });
        EXPECT_NE(label, labels.end()) << "no label names " << qPrintable(field->objectName());
        if (label == labels.end())
            continue;
        take(Keys((*label)->text()), (*label)->text());
        labelled.emplace_back(field, Keys((*label)->text()));
    }
    EXPECT_FALSE(taken.empty());
    return labelled;
}

// Alt and each label's letter put the focus on the field the label names.
void CheckLabelsMoveFocus(QWidget* dialog, const std::vector<std::pair<QWidget*, QString>>& labelled)
{
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    for (const auto& [field, keys] : labelled) {
        if (keys.isEmpty())
            continue;
        SCOPED_TRACE(qPrintable(keys));
        const QKeyCombination combination = QKeySequence(keys)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused == field || (focused && field->isAncestorOf(focused)))
            << qPrintable(field->objectName()) << " has not the focus";
    }
}

class Mnemonics : public ::testing::TestWithParam<QString> {
protected:
    Mnemonics() : m_language(GetParam())
    {
        auto control = std::make_unique<CRecordingControl>();
        control->m_speakers = {"Speakers"};
        control->m_audioDevices = {"Built-in Microphone"};
        control->m_inputPins = {"Microphone"};
        m_dlg = std::make_unique<CRecorderDlg>(m_ui, std::move(control));
        m_dlg->OnInitDialog();
    }

    // Runs inspect on the modal dialog that open shows, then closes that dialog.
    static void WhileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect)
    {
        bool seen = false;
        QTimer::singleShot(100, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            seen = true;
            inspect(modal);
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        open();
        EXPECT_TRUE(seen);
    }

    Language m_language;
    CScriptedPlatformUi m_ui;
    std::unique_ptr<CRecorderDlg> m_dlg;
};

TEST_P(Mnemonics, TheDeviceDialogsControlsEachHaveALetterOfTheirOwn)
{
    CDeviceSettingsDlg& settings = m_dlg->m_dlgDeviceSettings;
    settings.show();
    CheckLabelsMoveFocus(&settings, CheckMnemonics(&settings));
    settings.hide();
}

TEST_P(Mnemonics, TheBitrateDialogsControlsEachHaveALetterOfTheirOwn)
{
    WhileModal([this] { m_dlg->OnSkinButton(QStringLiteral("BUTTON_EDIT2")); },
               [](QWidget* dialog) { CheckLabelsMoveFocus(dialog, CheckMnemonics(dialog)); });
}

// The question of closing while a take runs, and the one before a file is replaced, as Qt's own
// box shows them (its Yes and No from Qt's catalogue).
TEST_P(Mnemonics, TheQuestionsButtonsAndBoxEachHaveALetterOfTheirOwn)
{
    CQtPlatformUi real;
    const CRecorderDlg::CloseQuestion close = CRecorderDlg::QuestionOnClose();
    WhileModal([&] { real.Ask(m_dlg.get(), close.text, AppName(), close.answers, close.remember, nullptr); },
               [](QWidget* box) {
                   ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr);
                   EXPECT_EQ(box->findChildren<QPushButton*>().size(), 3);
                   EXPECT_EQ(box->findChildren<QCheckBox*>().size(), 1);
                   CheckMnemonics(box);
               });
    WhileModal([&] { real.MessageBox(m_dlg.get(), CRecorderDlg::ReplaceQuestion(QStringLiteral("/a/b.mp3")), AppName(),
                                     MsgButtons::YesNo, MsgIcon::None); },
               [](QWidget* box) { CheckMnemonics(box); });
}

// The skin menu, and the tray's menu (the one menu the window makes without a parent).
TEST_P(Mnemonics, TheMenusItemsEachHaveALetterOfTheirOwn)
{
    const auto check = [](const QMenu& menu, size_t items) {
        std::map<QString, QString> taken;
        for (const QAction* item : menu.actions()) {
            if (item->isSeparator())
                continue;
            const QString keys = Keys(item->text());
            EXPECT_FALSE(keys.isEmpty()) << qPrintable(item->text());
            EXPECT_TRUE(taken.emplace(keys.toLower(), item->text()).second) << qPrintable(item->text());
        }
        EXPECT_EQ(taken.size(), items);
    };
    check(*m_dlg->CreateSkinMenu(), 8);
    std::vector<QMenu*> tray;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget))
            tray.push_back(menu);
    ASSERT_EQ(tray.size(), 1u);
    check(*tray.front(), 6);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Mnemonics, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
