#include "CTrayIcon.h"

#include "CRecorderDlg.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/views/CStatusView.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>

CTrayIcon::CTrayIcon(CRecorderDlg& window) : m_window(window), m_menu(std::make_unique<QMenu>())
{
    m_menu->addAction(tr("Record"), this, [this] { m_window.ShowCommandError(m_window.RecordCommand()); });
    m_menu->addAction(tr("Pause"), this, [this] { m_window.ShowCommandError(m_window.PauseCommand()); });
    m_menu->addAction(tr("Stop"), this, [this] { m_window.ShowCommandError(m_window.StopCommand()); });
    m_menu->addAction(tr("Mark"), this, [this] { m_window.ShowCommandError(m_window.MarkCommand()); });
    m_menu->addSeparator();
    m_show = m_menu->addAction(tr("Show"), &m_window, &CRecorderDlg::BringToFront);
    m_menu->addAction(tr("Quit"), &m_window, &CRecorderDlg::Quit);
    m_icon.setContextMenu(m_menu.get());
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            ShowOrHideWindow();
    });
    connect(&m_window, &CRecorderDlg::takeStateChanged, this, &CTrayIcon::Update);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, [this] { m_icon.setToolTip(ToolTip()); });
    m_window.installEventFilter(this);
}

CTrayIcon::~CTrayIcon() { m_window.removeEventFilter(this); }

bool CTrayIcon::Available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool CTrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::WindowStateChange))
        QMetaObject::invokeMethod(this, &CTrayIcon::Update, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void CTrayIcon::ShowOrHideWindow()
{
    if (m_window.isVisible() && !m_window.isMinimized()) {
        m_window.hide();
    } else {
        m_window.BringToFront();
    }
}

QString CTrayIcon::ToolTip() const
{
    const auto* pulse = dynamic_cast<const CPulseCaptureControl*>(m_window.m_capture.Control());
    const CStatusView* status = pulse ? pulse->StatusView() : nullptr;
    if (!status)
        return QApplication::applicationName();
    QString tip = status->StateText();
    if (m_window.TakeState() != CRecorderDlg::Take::Stopped)
        tip += QStringLiteral(" ") + status->ElapsedText();
    if (!status->File().isEmpty())
        tip += u'\n' + QFileInfo(status->File()).fileName();
    return tip;
}

void CTrayIcon::Update()
{
    const CRecorderDlg::Take take = m_window.TakeState();
    const bool outOfSight = !m_window.isVisible() || m_window.isMinimized();
    const bool wanted = Available() && (take != CRecorderDlg::Take::Stopped || outOfSight);
    if (int(take) != m_nShownState) {
        m_nShownState = int(take);
        m_icon.setIcon(Picture(m_nShownState));
    }
    m_icon.setToolTip(ToolTip());
    m_show->setEnabled(outOfSight);
    if (take == CRecorderDlg::Take::Recording && wanted)
        m_clock.start();
    else
        m_clock.stop();
    if (wanted != m_icon.isVisible())
        m_icon.setVisible(wanted);
}

QIcon CTrayIcon::Picture(int state)
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal m = side / 8.0;
        const QRectF area(m, m, side - 2 * m, side - 2 * m);
        p.setPen(QPen(QColor(255, 255, 255, 220), std::max(1.0, side / 16.0)));
        switch (CRecorderDlg::Take(state)) {
        case CRecorderDlg::Take::Recording: // a red light
            p.setBrush(QColor(0xd7, 0x26, 0x1e));
            p.drawEllipse(area);
            break;
        case CRecorderDlg::Take::Paused: // two bars
            p.setBrush(QColor(0xf0, 0xa0, 0x1a));
            p.drawRoundedRect(QRectF(area.left(), area.top(), area.width() * 0.36, area.height()), m / 2, m / 2);
            p.drawRoundedRect(QRectF(area.right() - area.width() * 0.36, area.top(), area.width() * 0.36, area.height()),
                              m / 2, m / 2);
            break;
        case CRecorderDlg::Take::Stopped: // a grey square
            p.setBrush(QColor(0x70, 0x76, 0x7d));
            p.drawRoundedRect(area.adjusted(m / 2, m / 2, -m / 2, -m / 2), m / 2, m / 2);
            break;
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
