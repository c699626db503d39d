// Loading a 550 × 490 skin with 30 elements, and building window shapes.
#include "platform/CSilentPlatformUi.h"
#include "skinwnd/CSkinDialog.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A background with rounded corners and a few see-through holes, like a real skin.
QImage Background(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(60, 110, 200));
    g.setColorAt(1, QColor(20, 40, 90));
    p.setBrush(g);
    p.drawRoundedRect(0, 0, w, h, 24, 24);
    p.setBrush(QColor(255, 0, 255));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(40 + i * (w - 80) / 6, h - 60, 24, 24);
    return img;
}

void Save(const QImage& img, const QString& path) { img.convertToFormat(QImage::Format_RGB888).save(path, "BMP"); }

QString MakeSkin(const QString& dir)
{
    Save(Background(550, 490), dir + "/back.bmp");
    QImage strip(160, 30, QImage::Format_RGB32);
    strip.fill(QColor(200, 200, 200));
    Save(strip, dir + "/btn.bmp");
    Save(QImage(200, 6, QImage::Format_RGB32), dir + "/chan.bmp");
    Save(QImage(12, 20, QImage::Format_RGB32), dir + "/thumb.bmp");
    QByteArray ini = "[Screen]\nMain=back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[CONTROL]\nCONTROL=300,250,540,330\n"
                     "[CAPTION]\nCAPTION=C,50,10,300,30,skinrec,DejaVu Sans,12,0xFFFFFF\n[BUTTONINFO]\n";
    for (int i = 1; i <= 14; ++i)
        ini += QByteArray::number(i) + "=BUTTON_" + QByteArray::number(i) + ",btn.bmp," + QByteArray::number(10 + i * 36)
               + ",400," + QByteArray::number(42 + i * 36) + ",430,Tip,F\n";
    ini += "[SLIDERINFO]\n1=SLIDER_PROGRESS,chan.bmp,thumb.bmp,thumb.bmp,20,240,220,260,H,0,Where\n"
           "2=SLIDER_VOLUME,chan.bmp,thumb.bmp,thumb.bmp,20,270,220,290,H,3600,Volume\n[LABELINFO]\n";
    for (int i = 1; i <= 6; ++i)
        ini += QByteArray::number(i) + "=LABEL_" + QByteArray::number(i) + ",20," + QByteArray::number(40 + i * 25)
               + ",250," + QByteArray::number(60 + i * 25) + ",Text,DejaVu Sans,10,0xFFFFFF\n";
    ini += "[EDITBOXINFO]\n";
    for (int i = 1; i <= 4; ++i)
        ini += QByteArray::number(i) + "=EDIT_" + QByteArray::number(i) + "," + QByteArray::number(300 + i * 50)
               + ",40," + QByteArray::number(345 + i * 50) + ",60,0xFFFFFF,0,0x808080,TRUE\n";
    ini += "[OPTIONINFO]\n1=OPTION_A,btn.bmp,300,80,340,110,A,F,T\n2=OPTION_B,btn.bmp,350,80,390,110,B,F,F\n"
           "[CHECKINFO]\n1=CHECK_A,btn.bmp,400,80,440,110,C,F,F\n";
    QFile f(dir + "/Skin.ini");
    f.open(QIODevice::WriteOnly);
    f.write(ini);
    return dir + "/Skin.ini";
}

void BM_LoadSkin(benchmark::State& state)
{
    QTemporaryDir dir;
    CSilentPlatformUi ui;
    CSkinDialog window(ui);
    window.SetSkinFile(MakeSkin(dir.path()));
    for (auto _ : state) {
        window.LoadSkin();
        QApplication::processEvents(); // the elements' first paint belongs to the load
    }
    state.counters["elements"] = double(window.m_arrButtons.size() + window.m_arrSliders.size()
                                        + window.m_arrLabels.size() + window.m_arrEdits.size()
                                        + window.m_arrOptions.size() + window.m_arrChecks.size() + 1);
}
BENCHMARK(BM_LoadSkin)->Unit(benchmark::kMillisecond);

// A description of many buttons, as a hostile skin might send: read once, built up to the cap.
void BM_LoadManyElements(benchmark::State& state)
{
    QTemporaryDir dir;
    Save(Background(550, 490), dir.path() + "/back.bmp");
    QImage strip(32, 8, QImage::Format_RGB32);
    strip.fill(Qt::gray);
    Save(strip, dir.path() + "/btn.bmp");
    QByteArray ini = "[Screen]\nMain=back.bmp\n[BUTTONINFO]\n";
    for (int i = 1; i <= state.range(0); ++i)
        ini += QByteArray::number(i) + "=B" + QByteArray::number(i) + ",btn.bmp,0,0,8,8,tip,F\n";
    QFile f(dir.path() + "/Skin.ini");
    f.open(QIODevice::WriteOnly);
    f.write(ini);
    f.close();
    CSilentPlatformUi ui;
    CSkinDialog window(ui);
    window.SetSkinFile(dir.path() + "/Skin.ini");
    for (auto _ : state) {
        window.LoadSkin();
        QApplication::processEvents();
    }
    state.counters["built"] = double(window.m_arrButtons.size());
}
BENCHMARK(BM_LoadManyElements)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A checkerboard outline: refused once past the cap, at a bounded cost.
void BM_RefusedOutline(benchmark::State& state)
{
    const int side = int(state.range(0));
    QImage back(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            back.setPixel(x, y, (x + y) & 1 ? qRgb(0, 0, 0) : qRgb(255, 0, 255));
    CSilentPlatformUi ui;
    CSkinDialog window(ui);
    QRegion region;
    bool refused = false;
    for (auto _ : state)
        window.MakeWindowRegion(region, back, RGB(255, 0, 255), &refused);
    state.counters["refused"] = refused ? 1 : 0;
}
BENCHMARK(BM_RefusedOutline)->Arg(1500)->Unit(benchmark::kMillisecond);

void BM_WindowShape(benchmark::State& state)
{
    const int side = int(state.range(0));
    const QImage back = side == 550 ? Background(550, 490) : Background(side, side);
    CSilentPlatformUi ui;
    CSkinDialog window(ui);
    QRegion region;
    for (auto _ : state)
        window.MakeWindowRegion(region, back, RGB(255, 0, 255));
    state.counters["rects"] = double(region.rectCount());
}
BENCHMARK(BM_WindowShape)->Arg(550)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
