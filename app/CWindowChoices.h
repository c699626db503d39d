#pragma once
#include "capture/takes/TakeFormat.h"

#include <QObject>
#include <QString>
#include <QTimer>

class CDeviceSettingsDlg;
class CMp3FormatDlg;
class QWidget;

// What the user chose in the window, put back from the last run and remembered from then on as
// it changes: the next take's format and bitrate, the device dialog's checks, the skin and the
// window's place. The devices themselves are CDeviceChoices'.
class CWindowChoices : public QObject {
    Q_OBJECT
public:
    // Puts the bitrate and the checks back into the dialogs (the device dialog's window comes
    // later).
    CWindowChoices(QWidget& window, CDeviceSettingsDlg& devices, CMp3FormatDlg& bitrate);
    // A place not remembered yet (the window still moving) is remembered now.
    ~CWindowChoices() override;

    // The next take's format as chosen last: MP3 unless another was.
    static TakeFormat Format();
    static void RememberFormat(TakeFormat format);
    // The bitrate dialog's rate, once the user confirmed it.
    void RememberBitrate() const;
    // The skin menu's entry chosen last, when its package is in packageFolder; −1 otherwise.
    static int Skin(const QString& packageFolder);
    static void RememberSkin(int index);
    // Once the device dialog's window exists: its checks are remembered as they change, and the
    // window goes back where it stood.
    void Restore();
    // Only a place the user chose is remembered, not where the desktop put the window: a press
    // on the background starts a drag (the desktop's or the window's own).
    void OnPressed(bool leftButton);
    void OnMoved();

private:
    // Where the desktop lets a program place its window (X11; Wayland places windows itself).
    static bool PlacesWindows();

    QWidget& m_window;
    CDeviceSettingsDlg& m_devices;
    CMp3FormatDlg& m_bitrate;
    QTimer m_placeTimer; // a move is remembered once the window stands still
    bool m_bDragged = false; // moved by the user, not only placed by the desktop
};
