#include "SkinPackage.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace SkinPackage {

QString CreateWorkFolder()
{
    QByteArray tmpl = QFile::encodeName(QDir::tempPath() + QStringLiteral("/skinrec-skin-XXXXXX"));
    if (!::mkdtemp(tmpl.data()))
        return QString();
    return QFile::decodeName(tmpl) + QLatin1Char('/');
}

bool Extract(CZipArchive& zip, const QString& package, const QString& folder, IPlatformUi& ui, QWidget* owner,
             QString* detail, const QString& openHint)
{
    const auto fail = [&](const QString& message, const QString& why) {
        if (detail)
            *detail = why;
        ui.MessageBox(owner, message, AppName(), MsgButtons::Ok, MsgIcon::Stop);
        return false;
    };

    zip.Close();
    for (;;) {
        const CZipArchive::OpenResult r = zip.Open(package);
        if (r == CZipArchive::OpenResult::Ok)
            break;
        if (r == CZipArchive::OpenResult::NoCentralDirectory
            && ui.MessageBox(owner, kNoCentralDirectory, AppName(), MsgButtons::YesNo, MsgIcon::Stop) == IDYES) {
            zip.Close();
            continue;
        }
        return fail(kOpenFailed + openHint, package + QStringLiteral(": ") + zip.LastError());
    }

    const int64_t n = zip.EntryCount();
    for (int64_t i = 0; i < n; ++i) {
        try {
            zip.ExtractEntry(i, folder);
        } catch (const CZipException& e) {
            zip.Close();
            return fail(kExtractFailed, package + QStringLiteral(": ") + QString::fromStdString(e.what()));
        }
    }
    zip.Close();
    return true;
}

void RemoveFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    QDir(folder).removeRecursively();
}

} // namespace SkinPackage
