#include "CMp3FormatDlg.h"

#include "ui_CMp3FormatDlg.h"

#include <QDialog>

CMp3FormatDlg::CMp3FormatDlg() = default;
CMp3FormatDlg::~CMp3FormatDlg() = default;

const QStringList& CMp3FormatDlg::BitrateTexts()
{
    static const QStringList texts = {
        QStringLiteral("8 bps"),   QStringLiteral("16 bps"),  QStringLiteral("24 bps"),  QStringLiteral("32 bps"),
        QStringLiteral("40 bps"),  QStringLiteral("48 bps"),  QStringLiteral("56 bps"),  QStringLiteral("64 bps"),
        QStringLiteral("80 bps"),  QStringLiteral("96 bps"),  QStringLiteral("112 bps"), QStringLiteral("128 bps"),
        QStringLiteral("144 bps"), QStringLiteral("160 bps"), QStringLiteral("192 bps"), QStringLiteral("224 bps"),
        QStringLiteral("256 bps"), QStringLiteral("320 bps"),
    };
    return texts;
}

int CMp3FormatDlg::DoModal(QWidget* owner)
{
    QDialog window(owner);
    Ui::CMp3FormatDlg ui;
    ui.setupUi(&window);
    m_cboBitrate = ui.cboBitrate;

    m_cboBitrate->addItems(BitrateTexts());
    m_cboBitrate->setCurrentIndex(m_nBitrateIndex);

    QObject::connect(ui.btnOK, &QPushButton::clicked, &window, [&] {
        m_nBitrateIndex = m_cboBitrate->currentIndex();
        window.accept();
    });
    QObject::connect(ui.btnCancel, &QPushButton::clicked, &window, &QDialog::reject);

    const int result = window.exec();
    m_cboBitrate = nullptr;
    return result;
}
