#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QDialog;
class QComboBox;
class QWidget;

// The MP3 bitrate dialog. Lives with the recorder; its window exists only while it is shown.
class CMp3FormatDlg {
public:
    CMp3FormatDlg();
    ~CMp3FormatDlg();

    // Shows the dialog modally over owner; QDialog::Accepted when confirmed.
    int DoModal(QWidget* owner);

    // The list texts, in list order.
    static const QStringList& BitrateTexts();

    int32_t m_nBitrateIndex = 10;
    QComboBox* m_cboBitrate = nullptr; // valid only while the dialog is shown
};
