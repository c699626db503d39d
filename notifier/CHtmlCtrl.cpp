#include "CHtmlCtrl.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <unistd.h>

CHtmlCtrl::CHtmlCtrl(QWidget* owner) : QWidget(owner)
{
    m_titleTimer.setSingleShot(true);
    m_pageTimer.setSingleShot(true);
    connect(&m_titleTimer, &QTimer::timeout, this, [this] {
        if (Title() != QLatin1String("ZORVANE"))
            emit titleChecked();
    });
    connect(&m_pageTimer, &QTimer::timeout, this, &CHtmlCtrl::pageTimeUp);
    setContextMenuPolicy(Qt::NoContextMenu);
}

CHtmlCtrl::~CHtmlCtrl() = default;

void CHtmlCtrl::MakeView()
{
    m_view = std::make_unique<QWebEngineView>(this);
    m_view->setPage(new CHtmlPage(m_view.get())); // owned by the view
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setAccessibleName(accessibleName());
    m_view->setGeometry(rect());
    m_view->installEventFilter(this);
    setFocusProxy(m_view.get());
    connect(m_view.get(), &QWebEngineView::loadFinished, this, &CHtmlCtrl::OnLoadFinished);
    m_view->show();
    WatchChildren();
}

void CHtmlCtrl::PrepareProcess()
{
    // Chromium refuses to run as root with its sandbox: only then is it off.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // No contact with any address but the popup's own page.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking --disable-component-update --no-first-run");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool CHtmlCtrl::IsRefused(const QUrl& url) { return url.toString().left(4).compare(QLatin1String("app:"), Qt::CaseInsensitive) == 0; }

bool CHtmlPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (CHtmlCtrl::IsRefused(url))
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void CHtmlCtrl::Navigate(const QString& address)
{
    const QUrl url(address);
    if (IsRefused(url))
        return;
    m_url = url;
    if (!m_view)
        MakeView();
    m_view->load(url);
}

void CHtmlCtrl::OnLoadFinished(bool ok)
{
    if (m_view)
        m_url = m_view->url(); // where the page went by itself
    m_titleTimer.start(m_nTitleDelayMs);
    // A page that loads while the popup is out gives it its full time; a hidden one waits.
    if (isVisible())
        RestartPageTime();
    ShowSkinName(m_strSkinName);
    emit loadFinished(ok);
}

void CHtmlCtrl::RestartPageTime() { m_pageTimer.start(m_nPageTimeMs); }

void CHtmlCtrl::Rest()
{
    if (isVisible() || !m_view)
        return;
    if (m_bKeepView) {
        if (m_view->page()->lifecycleState() == QWebEnginePage::LifecycleState::Active)
            m_view->page()->setLifecycleState(QWebEnginePage::LifecycleState::Frozen);
        return;
    }
    m_titleTimer.stop();
    setFocusProxy(nullptr);
    m_view.reset();
}

void CHtmlCtrl::Wake()
{
    if (m_view) {
        if (m_view->page()->lifecycleState() == QWebEnginePage::LifecycleState::Active)
            return;
        m_view->page()->setLifecycleState(QWebEnginePage::LifecycleState::Active);
        ShowSkinName(m_strSkinName); // a skin that came while it rested
        return;
    }
    if (m_url.isEmpty())
        return;
    MakeView();
    m_view->load(m_url); // names the skin once loaded
}

void CHtmlCtrl::ShowSkinName(const QString& name)
{
    m_strSkinName = name;
    if (!m_view || m_view->page()->lifecycleState() != QWebEnginePage::LifecycleState::Active)
        return; // shown once the page has loaded again, or wakes
    // The bundled page's words in the user's language; a page without showTexts keeps its own.
    const QJsonObject texts{{QStringLiteral("skinLabel"), tr("Skin:")},
                            {QStringLiteral("tip1"), tr("Right-click the window for other colours.")},
                            {QStringLiteral("tip2"), tr("The gear picks devices and the waveform.")},
                            {QStringLiteral("tip3"), tr("sets the MP3 bitrate.")}};
    QWebEnginePage* page = m_view->page();
    page->runJavaScript(QStringLiteral("window.showTexts && showTexts(%1)")
                            .arg(QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact))));
    if (!name.isEmpty())
        page->runJavaScript(QStringLiteral("window.showSkin && showSkin(%1)")
                                .arg(QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact)) + QStringLiteral("[0]")));
}

void CHtmlCtrl::resizeEvent(QResizeEvent* event)
{
    if (m_view)
        m_view->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// The page is drawn by a child widget of the view; presses reach that one.
void CHtmlCtrl::WatchChildren()
{
    if (!m_view)
        return;
    for (QObject* child : m_view->children())
        child->installEventFilter(this); // installing twice keeps one filter
}

bool CHtmlCtrl::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_view.get() && (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished))
        WatchChildren();
    else if (e->type() == QEvent::MouseButtonPress)
        emit pressed(); // and the page still gets the press
    return QWidget::eventFilter(watched, e);
}
