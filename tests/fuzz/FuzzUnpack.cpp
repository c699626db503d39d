// Unpacks arbitrary bytes as a skin package; anything written outside the work folder is a crash.
#include "platform/CSilentPlatformUi.h"
#include "skin/SkinPackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace {

QStringList Entries(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString root = [] {
        QByteArray t = QFile::encodeName(QDir::tempPath() + "/skinrec-fuzz-XXXXXX");
        if (!::mkdtemp(t.data()))
            std::abort();
        return QFile::decodeName(t);
    }();
    // A name some path API reads as relative to the current folder must not land there either.
    static const QString cwd = QDir::currentPath();
    static const QStringList cwdBefore = Entries(cwd);
    const QString package = root + "/package.zip";
    const QString work = root + "/work/";
    {
        QFile f(package);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QDir().mkpath(work);
    CSilentPlatformUi ui;
    CZipArchive zip;
    SkinPackage::Extract(zip, package, work, ui, nullptr);
    // Only the package and the work folder may exist beside each other.
    const int outside = int(Entries(root).size()) - int(Entries(work).size()) - 1 /* work */ - 1 /* package */;
    if (outside != 0 || Entries(cwd) != cwdBefore)
        __builtin_trap();
    SkinPackage::RemoveFolder(work);
    return 0;
}
