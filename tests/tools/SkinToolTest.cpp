#include "QtPrinters.h"
#include "ZipBuilder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Bmp(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return bytes;
}

struct ToolRun {
    int exitCode;
    QList<QJsonObject> records;
    QString err;
    QString out;
};

ToolRun Tool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(SKINREC_SKIN_TOOL), args);
    EXPECT_TRUE(p.waitForFinished(20000));
    ToolRun r{p.exitCode(), {}, QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(p.readAllStandardOutput())};
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts))
        r.records << QJsonDocument::fromJson(line.toUtf8()).object();
    return r;
}

TEST(SkinTool, CheckPrintsWhatTheLoadReadsAndWarns)
{
    QTemporaryDir dir;
    const QString package = dir.filePath("Test.zip");
    ZipBuilder()
        .Add("Skin.ini", "[Screen]\nMain=back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
                         "[BUTTONINFO]\n1=BUTTON_PLAY,btn.bmp,1,2,3,4,Play,T\n2=BUTTON_STOP ,gone.bmp,0,0,200,10,Stop\n"
                         "7=never\n[PROGRESSINFO]\n1=PROGRESS,0,0,10,10,seg.bmp\n")
        .Add("back.bmp", Bmp(100, 50))
        .Add("btn.bmp", Bmp(40, 10))
        .Add("seg.bmp", Bmp(3, 10))
        .Write(package);

    const ToolRun r = Tool({"check", package});
    EXPECT_EQ(r.exitCode, 1);
    // Progress bars are not the recorder window's: they are not read, and not printed.
    ASSERT_EQ(r.records.size(), 4) << r.out.toStdString();
    EXPECT_EQ(r.records[1]["colour"].toString(), "#FF00FF");
    const QJsonObject play = r.records[2];
    EXPECT_EQ(play["section"].toString(), "BUTTONINFO");
    EXPECT_EQ(play["index"].toInt(), 0);
    EXPECT_EQ(play["name"].toString(), "BUTTON_PLAY");
    EXPECT_EQ(play["rect"].toVariant().toList(), (QVariantList{1, 2, 3, 4}));
    EXPECT_TRUE(play["strip"].toObject()["found"].toBool());
    EXPECT_TRUE(play["twoState"].toBool());
    EXPECT_FALSE(r.records[3]["strip"].toObject()["found"].toBool());
    EXPECT_FALSE(r.out.contains("PROGRESSINFO"));

    EXPECT_TRUE(r.err.contains("\"7\" is never read"));
    EXPECT_TRUE(r.err.contains("bitmap \"gone.bmp\" is missing"));
    EXPECT_TRUE(r.err.contains("outside the 100x50 background"));
    EXPECT_TRUE(r.err.contains("leading or trailing spaces"));
    EXPECT_FALSE(r.err.contains("btn.bmp")); // 40 wide: fine
}

TEST(SkinTool, CleanPackageAndBrokenOnes)
{
    QTemporaryDir dir;
    ZipBuilder().Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Add("back.bmp", Bmp(10, 10)).Write(dir.filePath("ok.zip"));
    EXPECT_EQ(Tool({"check", dir.filePath("ok.zip")}).exitCode, 0);

    const ToolRun missing = Tool({"check", dir.filePath("missing.zip")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("Open failed"));

    // A file that is no ZIP is said to be none, with no question about disks.
    QFile text(dir.filePath("notes.zip"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a skin\n");
    text.close();
    const ToolRun notZip = Tool({"check", text.fileName()});
    EXPECT_EQ(notZip.exitCode, 2);
    EXPECT_EQ(notZip.err.trimmed().split('\n').filter("skinrec-skin").join('|'),
              "skinrec-skin: " + text.fileName() + ": not a ZIP archive");

    ZipBuilder().Add("../x", "x").Write(dir.filePath("slip.zip"));
    const ToolRun slip = Tool({"check", dir.filePath("slip.zip")});
    EXPECT_EQ(slip.exitCode, 2);
    EXPECT_TRUE(slip.err.contains("Extract failed"));
}

TEST(SkinTool, IniPrintsValuesAndKeyNames)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("Skin.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[A]\nk = \"a, b\" \n2=x\n");
    f.close();
    EXPECT_EQ(Tool({"ini", f.fileName(), "a", "K"}).out, "a, b\n");
    EXPECT_EQ(Tool({"ini", f.fileName(), "a", "none"}).out, "\n");
    EXPECT_EQ(Tool({"ini", f.fileName(), "A"}).out, "k\n2\n");
    EXPECT_EQ(Tool({"--help"}).exitCode, 0);
}

} // namespace
