#include "SkinFixture.h"

#include <QFile>
#include <QPainter>

QImage Filled(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

SkinFixture::SkinFixture() = default;

void SkinFixture::Bitmap(const QString& name, const QImage& image)
{
    image.convertToFormat(QImage::Format_RGB888).save(Folder() + name, "BMP");
}

void SkinFixture::Solid(const QString& name, int w, int h, QColor colour) { Bitmap(name, Filled(w, h, colour)); }

void SkinFixture::Strip(const QString& name, int sliceWidth, int h, QColor normal, QColor hover, QColor down,
                        QColor disabled)
{
    QImage img(sliceWidth * 4, h, QImage::Format_RGB32);
    QPainter p(&img);
    const QColor colours[] = {normal, hover, down, disabled};
    for (int i = 0; i < 4; ++i)
        p.fillRect(i * sliceWidth, 0, sliceWidth, h, colours[i]);
    p.end();
    Bitmap(name, img);
}

void SkinFixture::Ini(const QByteArray& text)
{
    QFile f(SkinFile());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
}
