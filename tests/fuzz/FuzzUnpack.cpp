// Unpacks arbitrary bytes as a skin package; anything written outside the work folder is a crash.
#include "platform/CSilentPlatformUi.h"
#include "skin/SkinPackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace {

int CountEntries(const QString& folder)
{
    int n = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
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
    const int outside = CountEntries(root) - CountEntries(work) - 1 /* work */ - 1 /* package */;
    if (outside != 0)
        __builtin_trap();
    SkinPackage::RemoveFolder(work);
    return 0;
}
