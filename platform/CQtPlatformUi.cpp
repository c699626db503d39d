#include "CQtPlatformUi.h"

#include "TakeFiles.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>
#include <vector>

QString AppName() { return QStringLiteral("skinrec"); }

int CQtPlatformUi::MessageBox(QWidget* owner, const QString& text, const QString& caption, MsgButtons buttons,
                              MsgIcon icon)
{
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(icon == MsgIcon::Stop ? QMessageBox::Critical
                : icon == MsgIcon::Information ? QMessageBox::Information
                                                 : QMessageBox::NoIcon);
    if (buttons == MsgButtons::YesNo)
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    else
        box.setStandardButtons(QMessageBox::Ok);
    const int r = box.exec();
    if (buttons == MsgButtons::YesNo)
        return r == QMessageBox::Yes ? IDYES : IDNO;
    return IDOK;
}

QStringList ConvertFileFilter(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt reads the patterns from the trailing parentheses; a name that already ends with
        // exactly them is shown as written.
        if (parts[i].endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            out << parts[i];
        else
            out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out;
}

std::optional<QString> CQtPlatformUi::GetSaveFileName(QWidget* owner, const QString& filter,
                                                      const QString& defaultSuffix)
{
    QFileDialog dlg(owner);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilters(ConvertFileFilter(filter));
    dlg.setDefaultSuffix(defaultSuffix);
    // The window asks before a file is replaced.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Where the last take went (else the music folder), under a name no file has yet: Return
    // accepts it as offered.
    const QString folder = TakeFiles::DefaultFolder();
    dlg.setDirectory(folder);
    dlg.selectFile(TakeFiles::SuggestName(folder, defaultSuffix));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    const QFileInfo chosen(dlg.selectedFiles().first());
    TakeFiles::RememberFolder(chosen.absolutePath());
    return chosen.absoluteFilePath();
}

int CQtPlatformUi::Ask(QWidget* owner, const QString& text, const QString& caption, const QStringList& answers,
                       const QString& remember, bool* remembered)
{
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    std::vector<QAbstractButton*> buttons;
    for (int i = 0; i < answers.size(); ++i)
        buttons.push_back(box.addButton(answers[i], i + 1 == answers.size() ? QMessageBox::RejectRole
                                                    : i == 0                 ? QMessageBox::AcceptRole
                                                                             : QMessageBox::ActionRole));
    if (!buttons.empty())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    auto* check = remember.isEmpty() ? nullptr : new QCheckBox(remember); // the box owns it
    if (check)
        box.setCheckBox(check);
    box.exec();
    if (remembered)
        *remembered = check && check->isChecked();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? int(answers.size()) - 1 : int(chosen - buttons.begin());
}

std::optional<COLORREF> CQtPlatformUi::ChooseColor(QWidget* owner, COLORREF initial)
{
    const QColor c = QColorDialog::getColor(ToQColor(initial), owner);
    if (!c.isValid())
        return std::nullopt;
    return FromQColor(c);
}
