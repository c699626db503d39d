#include "CTrayIcon.h"

#include "CRecorderCommands.h"
#include "capture/views/CStatusView.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>

CTrayIcon::CTrayIcon(CRecorderCommands& commands)
    : m_commands(commands), m_window(commands.WindowWidget()), m_menu(std::make_unique<QMenu>())
{
    m_menu->addAction(tr("&Record"), this, [this] { m_commands.ShowError(m_commands.Record()); });
    m_menu->addAction(tr("&Pause"), this, [this] { m_commands.ShowError(m_commands.Pause()); });
    m_menu->addAction(tr("&Stop"), this, [this] { m_commands.ShowError(m_commands.Stop()); });
    m_menu->addAction(tr("&Mark"), this, [this] { m_commands.ShowError(m_commands.Mark()); });
    m_menu->addSeparator();
    m_show = m_menu->addAction(tr("S&how"), &m_commands, &CRecorderCommands::BringToFront);
    m_menu->addAction(tr("&Quit"), &m_commands, &CRecorderCommands::Quit);
    m_icon.setContextMenu(m_menu.get());
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            ShowOrHideWindow();
    });
    connect(&m_commands, &CRecorderCommands::takeStateChanged, this, &CTrayIcon::Update);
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
        m_commands.BringToFront();
    }
}

QString CTrayIcon::ToolTip() const
{
    const CStatusView* status = m_commands.Status();
    if (!status)
        return QApplication::applicationName();
    QString tip = status->StateText();
    if (m_commands.TakeState() != CRecorderCommands::Take::Stopped)
        tip += QStringLiteral(" ") + status->ElapsedText();
    if (!status->File().isEmpty())
        tip += u'\n' + QFileInfo(status->File()).fileName();
    return tip;
}

void CTrayIcon::Update()
{
    const CRecorderCommands::Take take = m_commands.TakeState();
    const bool outOfSight = !m_window.isVisible() || m_window.isMinimized();
    const bool wanted = Available() && (take != CRecorderCommands::Take::Stopped || outOfSight);
    if (int(take) != m_nShownState) {
        m_nShownState = int(take);
        m_icon.setIcon(Picture(m_nShownState));
    }
    m_icon.setToolTip(ToolTip());
    m_show->setEnabled(outOfSight);
    if (take == CRecorderCommands::Take::Recording && wanted)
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
        switch (CRecorderCommands::Take(state)) {
        case CRecorderCommands::Take::Recording: // a red light
            p.setBrush(QColor(0xd7, 0x26, 0x1e));
            p.drawEllipse(area);
            break;
        case CRecorderCommands::Take::Paused: // two bars
            p.setBrush(QColor(0xf0, 0xa0, 0x1a));
            p.drawRoundedRect(QRectF(area.left(), area.top(), area.width() * 0.36, area.height()), m / 2, m / 2);
            p.drawRoundedRect(QRectF(area.right() - area.width() * 0.36, area.top(), area.width() * 0.36, area.height()),
                              m / 2, m / 2);
            break;
        case CRecorderCommands::Take::Stopped: // a grey square
            p.setBrush(QColor(0x70, 0x76, 0x7d));
            p.drawRoundedRect(area.adjusted(m / 2, m / 2, -m / 2, -m / 2), m / 2, m / 2);
            break;
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
