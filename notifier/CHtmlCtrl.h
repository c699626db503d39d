#pragma once
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <memory>

// The popup's web page: a press anywhere in the page asks the popup to slide out (and still
// reaches the page); addresses of the "app:" scheme are never navigated to.
//
// The page view lives only while the popup is out. Hidden, a page keeps its renderer process,
// whose threads wake several times a second even with the page frozen; a page discarded or
// replaced in the same view came back blank, so the whole view goes, and a new one loads the
// page again when the popup comes out. Where the view is kept, the page rests frozen instead.
class CHtmlCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CHtmlCtrl(QWidget* owner);
    ~CHtmlCtrl() override;

    // Loads the page, into a new view if there is none; the view takes the accessible name
    // given before.
    void Navigate(const QString& address);
    // Starts the page's time again, as a page that has just finished loading.
    void RestartPageTime();
    void StopPageTime() { m_pageTimer.stop(); }
    // Lets the page show which skin is on.
    void ShowSkinName(const QString& name);
    // The view goes while the popup is hidden (or its page is frozen, where the view is kept),
    // and comes back with the page when it comes out.
    void Rest();
    void Wake();
    void KeepViewWhileResting(bool keep) { m_bKeepView = keep; }

    // The page view and its page; none while resting.
    QWebEngineView* View() const { return m_view.get(); }
    QWebEnginePage* Page() const { return m_view ? m_view->page() : nullptr; }
    QString Title() const { return m_view ? m_view->title() : QString(); }
    QUrl Url() const { return m_view ? m_view->url() : m_url; }

    static bool IsRefused(const QUrl& url);
    // Before the application object: what the page engine needs of the process.
    static void PrepareProcess();

    int m_nTitleDelayMs = 1000;
    int m_nPageTimeMs = 30000;

signals:
    void loadFinished(bool ok);
    void pressed();      // a mouse press in the page
    void titleChecked(); // a second after a page loaded, when its title is not "ZORVANE"
    void pageTimeUp();   // thirty seconds after a page loaded or the popup came fully in

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MakeView();
    void OnLoadFinished(bool ok);
    void WatchChildren();

    std::unique_ptr<QWebEngineView> m_view;
    QUrl m_url; // what the page is, loaded again with each new view
    QTimer m_titleTimer, m_pageTimer;
    QString m_strSkinName;
    bool m_bKeepView = false;
};

// The page of the view: refuses what must not be navigated to.
class CHtmlPage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
