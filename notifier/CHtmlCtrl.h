#pragma once
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

// The popup's web page view. A press anywhere in the page asks the popup to slide out (and still
// reaches the page); addresses of the "app:" scheme are never navigated to.
class CHtmlCtrl : public QWebEngineView {
    Q_OBJECT
public:
    explicit CHtmlCtrl(QWidget* owner);

    void Navigate(const QString& address);
    // Starts the page's time again, as a page that has just finished loading.
    void RestartPageTime();
    void StopPageTime() { m_pageTimer.stop(); }
    // Lets the page show which skin is on.
    void ShowSkinName(const QString& name);
    // Hidden, a live page still wakes its renderer several times a second: it is frozen until
    // the popup comes out again.
    void Rest();
    void Wake();

    static bool IsRefused(const QUrl& url);
    // Before the application object: what the page engine needs of the process.
    static void PrepareProcess();

    int m_nTitleDelayMs = 1000;
    int m_nPageTimeMs = 30000;

signals:
    void pressed();      // a mouse press in the page
    void titleChecked(); // a second after a page loaded, when its title is not "ZORVANE"
    void pageTimeUp();   // thirty seconds after a page loaded or the popup came fully in

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void OnLoadFinished(bool ok);
    void WatchChildren();

    QTimer m_titleTimer, m_pageTimer;
    QString m_strSkinName;
};

// The page of the view: refuses what must not be navigated to.
class CHtmlPage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
