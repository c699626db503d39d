#pragma once
#include "CScriptedPlatformUi.h"
#include "SkinFixture.h"
#include "skinwnd/CSkinDialog.h"

#include <QApplication>
#include <QTest>

// A skinned window that remembers what reached it by name.
class SkinTestWindow : public CSkinDialog {
public:
    SkinTestWindow() : CSkinDialog(m_scripted) {}

    void Load(const SkinFixture& skin)
    {
        SetSkinFile(skin.SkinFile());
        LoadSkin();
    }
    // Shown and active, so buttons light up under the pointer.
    void ShowActive()
    {
        show();
        activateWindow();
        QApplication::setActiveWindow(this);
        (void)QTest::qWaitForWindowExposed(this);
    }

    void OnSkinButton(QString name) override { m_events << "button " + name; }
    void OnSkinOption(QString name) override { m_events << "option " + name; }
    void OnSkinSlider(QString name, int32_t value) override
    {
        m_events << QStringLiteral("slider %1 %2").arg(name).arg(value);
    }
    void OnSkinMouseMove(QString name, int32_t x, int32_t y) override
    {
        m_events << QStringLiteral("move '%1' %2,%3").arg(name).arg(x).arg(y);
    }

    CScriptedPlatformUi m_scripted;
    QStringList m_events;
};

// The colour of one pixel of what a widget shows.
inline QColor PixelOf(QWidget* w, int x, int y) { return QColor(w->grab().toImage().pixel(x, y)); }
