#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A skin written to a temporary folder: real BMP files and a Skin.ini, ready to load.
class SkinFixture {
public:
    SkinFixture();

    // Saves image as a BMP file of that name.
    void Bitmap(const QString& name, const QImage& image);
    void Solid(const QString& name, int w, int h, QColor colour);
    // A strip of four equal images, one colour each.
    void Strip(const QString& name, int sliceWidth, int h, QColor normal, QColor hover, QColor down, QColor disabled);
    void Ini(const QByteArray& text);

    QString Folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString SkinFile() const { return Folder() + QStringLiteral("Skin.ini"); }

private:
    QTemporaryDir m_dir;
};

// A plain image of one colour.
QImage Filled(int w, int h, QColor colour);
