/*
 * Lets the user pick a bitrate from a fixed list and explains what that rate means for the format
 * of the next take. DoModal builds the window on the stack, refreshes the note and the spoken text
 * on each change of the list, and stores the chosen position on OK. The two free functions
 * translate between list positions and kbit/s.
 */
#include "CMp3FormatDlg.h"

#include "ui_CMp3FormatDlg.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>

#include <algorithm>
#include <iterator>

namespace {
// The list's rates, in list order.
constexpr int kBitrates[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 192, 224, 256, 320};
} // namespace

// Position 10 gives 112; -1 and 18 lie outside the 18 entries and give 0.
int BitrateForPosition(int32_t position)
{
    if (position < 0 || position >= int32_t(std::size(kBitrates)))
        return 0;
    return kBitrates[position];
}

// The rate must match exactly: 128 gives 11, while 100 gives -1.
int PositionForBitrate(int kbps)
{
    const auto* at = std::find(std::begin(kBitrates), std::end(kBitrates), kbps);
    return at == std::end(kBitrates) ? -1 : int(at - std::begin(kBitrates));
}

CMp3FormatDlg::CMp3FormatDlg() = default;
CMp3FormatDlg::~CMp3FormatDlg() = default;

const QStringList& CMp3FormatDlg::BitrateTexts()
{
    // Must keep the order and length of kBitrates, since a position is used for both. Each text
    // starts with its number and a space, which DoModal relies on to read the rate back.
    static const QStringList texts = {
        QStringLiteral("8 kbit/s"),   QStringLiteral("16 kbit/s"),  QStringLiteral("24 kbit/s"),  QStringLiteral("32 kbit/s"),
        QStringLiteral("40 kbit/s"),  QStringLiteral("48 kbit/s"),  QStringLiteral("56 kbit/s"),  QStringLiteral("64 kbit/s"),
        QStringLiteral("80 kbit/s"),  QStringLiteral("96 kbit/s"),  QStringLiteral("112 kbit/s"), QStringLiteral("128 kbit/s"),
        QStringLiteral("144 kbit/s"), QStringLiteral("160 kbit/s"), QStringLiteral("192 kbit/s"), QStringLiteral("224 kbit/s"),
        QStringLiteral("256 kbit/s"), QStringLiteral("320 kbit/s"),
    };
    return texts;
}

QString CMp3FormatDlg::FormatNote(TakeFormat format, int kbps)
{
    const QString name = TakeFormats::Name(format);
    if (format == TakeFormat::Mp3)
        return {};
    if (!TakeFormats::UsesBitrate(format))
        return (format == TakeFormat::Flac ? tr("%1 takes no bitrate: it is lossless.")
                                            : tr("%1 takes no bitrate: it is uncompressed."))
            .arg(name);
    // The codec's rate may differ from the chosen one, and the wording then says so.
    const int used = TakeFormats::EncodedBitrate(format, kbps);
    return used == kbps ? tr("%1 records at %2 kbit/s.").arg(name).arg(used)
                        : tr("%1 records at %2 kbit/s, the nearest it makes.").arg(name).arg(used);
}

int CMp3FormatDlg::DoModal(QWidget* owner)
{
    QDialog window(owner);
    Ui::CMp3FormatDlg ui;
    ui.setupUi(&window);
    m_cboBitrate = ui.cboBitrate;

    m_cboBitrate->addItems(BitrateTexts());
    m_cboBitrate->setCurrentIndex(m_nBitrateIndex);
    // Declared after window, so it is destroyed first and takes itself out of its parent, which
    // then does not try to delete a stack object.
    QLabel note(&window);
    note.setWordWrap(true);
    m_lblNote = &note;
    static_cast<QBoxLayout*>(window.layout())->insertWidget(1, &note);
    const auto showNote = [&] {
        // The part before the first space is the rate: "128 kbit/s" gives 128.
        const QString text = FormatNote(m_format, m_cboBitrate->currentText().section(' ', 0, 0).toInt());
        note.setText(text);
        note.setVisible(!text.isEmpty());
    };
    showNote();
    QObject::connect(m_cboBitrate, &QComboBox::currentIndexChanged, &window, showNote);
    // Orca reads a Qt 6.4 box's value neither on focus nor when the arrows change it. It reads
    // the focused element's description (a change of it Qt hands over garbled), and what is said.
    const auto describe = [this] { m_cboBitrate->setAccessibleDescription(m_cboBitrate->currentText()); };
    describe();
    QObject::connect(m_cboBitrate, &QComboBox::currentIndexChanged, &window, [this, describe] {
        describe();
        // Speaks only when a speaker is set and the user is on the box.
        if (m_say && m_cboBitrate->hasFocus())
            m_say(m_cboBitrate->currentText());
    });

    QObject::connect(ui.btnOK, &QPushButton::clicked, &window, [&] {
        m_nBitrateIndex = m_cboBitrate->currentIndex();
        window.accept();
    });
    QObject::connect(ui.btnCancel, &QPushButton::clicked, &window, &QDialog::reject);

    const int result = window.exec();
    // Both widgets die when this returns, so the pointers are cleared.
    m_cboBitrate = nullptr;
    m_lblNote = nullptr;
    return result;
}
