#include "CHtmlCtrl.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <unistd.h>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

CHtmlCtrl::CHtmlCtrl(QWidget* owner) : QWebEngineView(owner)
{
    setPage(new CHtmlPage(this)); // owned by the view
    m_titleTimer.setSingleShot(true);
    m_pageTimer.setSingleShot(true);
    connect(&m_titleTimer, &QTimer::timeout, this, [this] {
        if (title() != QLatin1String("ZORVANE"))
            emit titleChecked();
    });
    connect(&m_pageTimer, &QTimer::timeout, this, &CHtmlCtrl::pageTimeUp);
    connect(this, &QWebEngineView::loadFinished, this, &CHtmlCtrl::OnLoadFinished);
    setContextMenuPolicy(Qt::NoContextMenu);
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
    if (!IsRefused(url))
        load(url);
}

void CHtmlCtrl::OnLoadFinished(bool)
{
    m_titleTimer.start(m_nTitleDelayMs);
    // A page that loads while the popup is out gives it its full time; a hidden one waits.
    if (isVisible())
        RestartPageTime();
    ShowSkinName(m_strSkinName);
}

void CHtmlCtrl::RestartPageTime() { m_pageTimer.start(m_nPageTimeMs); }

void CHtmlCtrl::Rest()
{
    if (!isVisible() && page()->lifecycleState() == QWebEnginePage::LifecycleState::Active)
        page()->setLifecycleState(QWebEnginePage::LifecycleState::Frozen);
}

void CHtmlCtrl::Wake()
{
    if (page()->lifecycleState() == QWebEnginePage::LifecycleState::Active)
        return;
    page()->setLifecycleState(QWebEnginePage::LifecycleState::Active);
    ShowSkinName(m_strSkinName); // a skin that came while it rested
}

void CHtmlCtrl::ShowSkinName(const QString& name)
{
    m_strSkinName = name;
    if (page()->lifecycleState() != QWebEnginePage::LifecycleState::Active)
        return; // shown when it wakes
    // The bundled page's words in the user's language; a page without showTexts keeps its own.
    const QJsonObject texts{{QStringLiteral("skinLabel"), tr("Skin:")},
                            {QStringLiteral("tip1"), tr("Right-click the window for other colours.")},
                            {QStringLiteral("tip2"), tr("The gear picks devices and the waveform.")},
                            {QStringLiteral("tip3"), tr("sets the MP3 bitrate.")}};
    page()->runJavaScript(QStringLiteral("window.showTexts && showTexts(%1)")
                              .arg(QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact))));
    if (!name.isEmpty())
        page()->runJavaScript(QStringLiteral("window.showSkin && showSkin(%1)")
                                  .arg(QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact)) + QStringLiteral("[0]")));
}

// The page is drawn by a child widget of the view; presses reach that one.
bool CHtmlCtrl::event(QEvent* e)
{
    if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished)
        WatchChildren();
    return QWebEngineView::event(e);
}

void CHtmlCtrl::WatchChildren()
{
    for (QObject* child : children())
        child->installEventFilter(this); // installing twice keeps one filter
}

bool CHtmlCtrl::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress)
        emit pressed(); // and the page still gets the press
    return QWebEngineView::eventFilter(watched, e);
}
