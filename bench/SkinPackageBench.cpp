// Unpacking and reading a typical skin package: 30 elements, 10 bitmaps, a 550 x 490 background.
#include "skin/CSkinDescription.h"
#include "skin/SkinPackage.h"

#include "platform/CSilentPlatformUi.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zip.h>

namespace {

QByteArray Bmp(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return bytes;
}

QString MakePackage(const QString& dir)
{
    QByteArray ini = "[Screen]\nMain=back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[CONTROL]\nCONTROL=20,300,200,400\n"
                     "[ICON]\nICON=icon.bmp,8,8,40,40\n[CAPTION]\nCAPTION=CAPTION,50,8,300,28,skinrec,Arial,10,0xFFFFFF\n";
    ini += "[BUTTONINFO]\n";
    for (int i = 1; i <= 14; ++i)
        ini += QByteArray::number(i) + "=BUTTON_" + QByteArray::number(i) + ",btn" + QByteArray::number(i % 6)
               + ".bmp," + QByteArray::number(20 + i * 30) + ",440," + QByteArray::number(48 + i * 30) + ",468,Tip,F\n";
    ini += "[SLIDERINFO]\n1=SLIDER_PROGRESS,chan.bmp,thumb.bmp,thumb.bmp,20,240,520,252,H,0,Progress\n";
    ini += "[LABELINFO]\n";
    for (int i = 1; i <= 6; ++i)
        ini += QByteArray::number(i) + "=LABEL_" + QByteArray::number(i) + ",20," + QByteArray::number(i * 20)
               + ",200,200,Text,Arial,10,0x00FF00\n";
    ini += "[EDITBOXINFO]\n";
    for (int i = 1; i <= 4; ++i)
        ini += QByteArray::number(i) + "=EDIT_" + QByteArray::number(i) + ",300," + QByteArray::number(i * 24)
               + ",380,200,0xFFFFFF,0x000000,0x808080,TRUE\n";
    ini += "[OPTIONINFO]\n1=OPTION_A,opt.bmp,400,10,420,30,A,F,T\n2=OPTION_B,opt.bmp,400,40,420,60,B,F,F\n";
    ini += "[CHECKINFO]\n1=CHECK_A,opt.bmp,430,10,450,30,C,F,F\n";

    const QString path = dir + "/Typical.zip";
    int error = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    std::vector<QByteArray> keep;
    const auto add = [&](const char* name, QByteArray data) {
        keep.push_back(std::move(data));
        zip_file_add(z, name, zip_source_buffer(z, keep.back().constData(), zip_uint64_t(keep.back().size()), 0), 0);
    };
    add("Skin.ini", ini);
    add("back.bmp", Bmp(550, 490));
    add("icon.bmp", Bmp(32, 32));
    add("chan.bmp", Bmp(500, 12));
    add("thumb.bmp", Bmp(12, 20));
    add("opt.bmp", Bmp(80, 20));
    for (int i = 0; i < 5; ++i)
        add(("btn" + std::to_string(i) + ".bmp").c_str(), Bmp(112, 28));
    zip_close(z);
    return path;
}

void BM_UnpackAndReadSkin(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString package = MakePackage(dir.path());
    CSilentPlatformUi ui;
    CZipArchive zip;
    size_t records = 0;
    for (auto _ : state) {
        const QString folder = SkinPackage::CreateWorkFolder();
        SkinPackage::Extract(zip, package, folder, ui, nullptr);
        const CIniFile ini(folder + "Skin.ini");
        records = 0;
        for (const SectionSpec& layout : SkinSections()) {
            if (layout.IsNumbered())
                records += ReadNumberedRecords(ini, layout).size();
            else
                records += ReadSingleRecord(ini, layout).has_value();
        }
        SkinPackage::RemoveFolder(folder);
    }
    state.counters["records"] = double(records);
}
BENCHMARK(BM_UnpackAndReadSkin)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
