#pragma once
#include <functional>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "capture/takes/TakeFormat.h"

class QDialog;
class QComboBox;
class QLabel;
class QWidget;

// The MP3 bitrate dialog. Lives with the recorder; its window exists only while it is shown.
class CMp3FormatDlg {
    Q_DECLARE_TR_FUNCTIONS(CMp3FormatDlg)

public:
    CMp3FormatDlg();
    ~CMp3FormatDlg();

    // Shows the dialog modally over owner; QDialog::Accepted when confirmed.
    int DoModal(QWidget* owner);

    // The list texts, in list order.
    static const QStringList& BitrateTexts();

    // What the chosen bitrate gives in a format: the rate the codec is given, or that the
    // format does not use one; empty for MP3, which makes every rate of the list.
    static QString FormatNote(TakeFormat format, int kbps);

    int32_t m_nBitrateIndex = 10;
    TakeFormat m_format = TakeFormat::Mp3; // of the next take: the dialog says what the bitrate does in it
    QLabel* m_lblNote = nullptr;           // valid only while the dialog is shown
    // Says a text to a screen reader; the dialog says each bitrate the user moves to with it.
    std::function<void(const QString&)> m_say;
    QComboBox* m_cboBitrate = nullptr; // valid only while the dialog is shown
};

// The kbit/s of a bitrate dialog position, or 0 for a position that names none.
int BitrateForPosition(int32_t position);
// The position of a rate, or −1 for one the list does not have.
int PositionForBitrate(int kbps);
