#include "CQtPlatformUi.h"

#include "TakeFiles.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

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

std::optional<COLORREF> CQtPlatformUi::ChooseColor(QWidget* owner, COLORREF initial)
{
    const QColor c = QColorDialog::getColor(ToQColor(initial), owner);
    if (!c.isValid())
        return std::nullopt;
    return FromQColor(c);
}
