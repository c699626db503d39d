#pragma once
#include "capture/views/CFramePacer.h"
#include "platform/CWaylandSurface.h"
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class CSampleHistory;

// The capture control's own window: state, elapsed time, a level meter for the input and one
// for the speakers (while they are mixed in), each with a peak hold and a clip light, the output
// file's name and the last error. The meters take the skin's accent colour.
class CStatusView : public QWidget {
    Q_OBJECT
public:
    enum class State { Stopped, Recording, Paused };

    CStatusView(CSampleHistory& history, QWidget* parent);
    ~CStatusView() override;

    void SetState(State state);
    const CFramePacer& Pacer() const { return m_pacer; }
    void SetElapsed(double seconds);
    // A take of a set length: the state says the time left (0: none).
    void SetLimit(double seconds) { m_dLimit = seconds; Redraw(); }
    // The take removes the speakers' echo from the input: the state says so.
    void SetEchoRemoval(bool on)
    {
        m_bEchoRemoval = on;
        Redraw();
    }
    // A take that skips silence waits for sound: the state says so.
    void SetWaiting(bool waiting)
    {
        m_bWaiting = waiting;
        SaidChanged();
    }
    void SetFile(const QString& path) { m_strFile = path; Redraw(); }
    void SetError(const QString& error)
    {
        m_strError = error;
        TextChanged();
    }
    // A passing word, shown while there is no error ("No sound from …"); each line of it is a
    // notice of its own.
    void SetNotice(const QString& notice)
    {
        m_strNotice = notice;
        TextChanged();
    }

    // The skin's accent: the meters' low end and their labels.
    void SetAccent(const QColor& accent);
    // How long a peak mark stays before it falls, and a clip light stays lit after full scale.
    static constexpr int kHoldMs = 1500;
    static constexpr int kClipMs = 2000;
    // Where each source's meter is drawn: its bar, and its clip light.
    QRect MeterBar(int source) const;
    QRect ClipLight(int source) const;

    State GetState() const { return m_state; }
    double Elapsed() const { return m_seconds; }
    const QString& File() const { return m_strFile; }
    const QString& Error() const { return m_strError; }
    const QString& Notice() const { return m_strNotice; }
    // withEcho: the echo removal said with the state (the report says it last, as a fact of its own).
    QString StateText(bool withEcho = true) const;
    // The elapsed time as it is shown, hh:mm:ss.
    QString ElapsedText() const;
    // What a screen reader says of it: the state, then the error, else the notice.
    QString SpokenText() const;
    // The recording time the disk holds at the take's rate, once it is known (negative: not yet).
    void SetSpaceLeft(qint64 seconds) { m_nSpaceLeft = seconds; }
    // All of it in one sentence, as a user who asks for the state hears it and the status bar
    // reads: "Recording, 12:34, 2 hours 10 minutes of space left", then the error or notice.
    QString ReportText() const;
    // A length as it is said: "2 hours 10 minutes", "45 minutes", "1 minute", "30 seconds".
    static QString SpokenDuration(qint64 seconds);
    // The error, else the notice, as the view shows it: pages of at most two lines that fit its
    // width, each notice from the start of a page. With more than one, the view turns them
    // every kPageMs, so a text longer than the view is read in full.
    const QStringList& Pages() const { return m_pages; }
    int Page() const { return m_nPage; }
    static constexpr int kPageMs = 4000;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Drawn by the Wayland surface where there is one, never by Qt.
    QPaintEngine* paintEngine() const override { return m_wayland ? nullptr : QWidget::paintEngine(); }
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QRect MeterArea() const;
    // A meter's state in pixels, to tell whether a frame changes what it shows.
    struct Shown {
        int level = -1, hold = -1;
        bool clip = false, on = false;
        bool operator==(const Shown&) const = default;
    };
    Shown ShownMeter(int source) const;
    QFont Font() const;
    // The meters as they stand, on top of their faces.
    void DrawMeters(QPainter& p);
    // The meters' two faces, drawn once for the size, the accent and the sources shown: at rest
    // (labels, tracks, dark lights) and full (whole bars, lit lights). A frame copies pieces of
    // them instead of laying out text and curves again 25 times a second.
    void PrepareMeterFaces();

    // What the view shows inside area.
    void Paint(QPainter& p, const QRect& area);
    // Area (all of the view when null) drawn again: by Qt, or straight into the view's own
    // surface on Wayland.
    void Redraw(const QRect& area = QRect());
    void DrawOnWayland(const QRect& area);
    void Tick();
    // Redraws, and tells a screen reader that what the view says has changed.
    void SaidChanged();
    // The error or the notice has changed: laid out again from its first page.
    void TextChanged();
    void LayOutPages();

    CSampleHistory& m_history;
    CFramePacer m_pacer{this};
    State m_state = State::Stopped;
    double m_dLimit = 0;
    bool m_bWaiting = false;
    double m_seconds = 0;
    QString m_strFile;
    bool m_bEchoRemoval = false;
    QString m_strError;
    QString m_strNotice;
    qint64 m_nSpaceLeft = -1;
    QStringList m_pages; // of the error, else the notice
    struct PagesKey {
        QString text;
        int width = 0;
        QFont font;
        bool operator==(const PagesKey&) const = default;
    };
    PagesKey m_paged; // what the pages were laid out for
    int m_nPage = 0;
    QTimer m_pageTimer;
    QColor m_accent{0x40, 0xE0, 0x70};
    QElapsedTimer m_clock;
    float m_level[2] = {0, 0};
    float m_hold[2] = {0, 0};       // the peak marks
    qint64 m_holdSince[2] = {0, 0}; // on m_clock
    qint64 m_clipUntil[2] = {0, 0};
    bool m_bMixing = false;
    Shown m_shown[2];               // as last drawn
    QImage m_meterRest, m_meterFull;
    struct FaceKey {
        QSize size;
        QRgb accent = 0;
        bool mixing = false;
        qreal scale = 0;
        bool operator==(const FaceKey&) const = default;
    };
    FaceKey m_faces; // what the faces were drawn for
    std::unique_ptr<CWaylandSurface> m_wayland;
    QImage m_backdrop;       // what the window shows under the view, on Wayland
    QPointer<QWidget> m_backdropOf; // the window it was taken from, watched for repaints
    QPoint m_backdropAt;            // and the view's place in it
    bool m_bBackdropStale = true;   // the window has drawn itself since
    mutable QSize m_szMeters;
    mutable QRect m_rcMeters;
};
