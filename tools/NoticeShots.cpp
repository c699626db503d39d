// Renders the status area with the longest notices, each page of them, at 1x and 2x, in the
// language LANGUAGE picks: what a translator looks at to see that a notice is read whole.
// usage: skinrec-noticeshots OUTPUT.png (writes OUTPUT-1x.png and OUTPUT-2x.png)
#include "capture/views/CSampleHistory.h"
#include "capture/views/CStatusView.h"
#include "platform/CTranslations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cstdio>

namespace {

// The recorder window's CONTROL rectangle on the shipped skins.
constexpr QSize kArea(250, 84);

QImage Shot(CStatusView& view, int scale)
{
    QImage out(kArea * scale, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    out.fill(QColor(0x1E, 0x26, 0x38)); // a skin's dark panel
    view.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    out.setDevicePixelRatio(1);
    return out;
}

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: skinrec-noticeshots OUTPUT.png\n");
        return 2;
    }
    CTranslations translations;
    translations.Install();
    const QString stem = QString::fromLocal8Bit(argv[1]).chopped(4);
    // The two notices found cut off: a device that stands in for a missing one, and the warning
    // of little space with its file's name.
    const QString notices[] = {
        QCoreApplication::translate("CDeviceChoices", "Microphone '%1' is not connected; using '%2'")
            .arg(QStringLiteral("USB Audio Device"), QStringLiteral("Built-in Audio Analog Stereo")),
        QCoreApplication::translate("CPulseCaptureControl", "Space for about %1 of recording left on the disk of %2")
            .arg(QStringLiteral("0:45"),
                 QCoreApplication::translate("TakeFiles", "Recording %1", "a new take's file name").arg(QStringLiteral("2027-01-04 18-49-35"))
                     + QStringLiteral(".mp3")),
    };
    CSampleHistory history;
    QWidget host;
    host.resize(kArea);
    CStatusView view(history, &host);
    view.resize(kArea);
    view.SetState(CStatusView::State::Recording);
    view.SetElapsed(754);
    host.show();
    for (const int scale : {1, 2}) {
        std::vector<QImage> shots;
        for (const QString& notice : notices) {
            view.SetNotice(notice);
            for (int page = 0; page < view.Pages().size(); ++page) {
                while (view.Page() != page)
                    Wait(100);
                shots.push_back(Shot(view, scale));
            }
        }
        const int gap = 4 * scale;
        QImage sheet(kArea.width() * scale, int(shots.size()) * (kArea.height() * scale + gap), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        for (size_t i = 0; i < shots.size(); ++i)
            p.drawImage(0, int(i) * (kArea.height() * scale + gap), shots[i]);
        p.end();
        const QString path = stem + QStringLiteral("-%1x.png").arg(scale);
        if (!sheet.save(path)) {
            std::fprintf(stderr, "skinrec-noticeshots: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
