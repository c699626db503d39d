#include "capture/views/CStatusView.h"

#include "capture/takes/TakeDuration.h"

#include "capture/views/CSampleHistory.h"

#include <QAccessible>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

CStatusView::CStatusView(CSampleHistory& history, QWidget* parent) : QWidget(parent), m_history(history)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_wayland = CWaylandSurface::For(this, false);
    m_clock.start();
    connect(&m_pacer, &CFramePacer::frame, this, &CStatusView::Tick);
    m_pageTimer.setInterval(kPageMs);
    connect(&m_pageTimer, &QTimer::timeout, this, [this] {
        m_nPage = (m_nPage + 1) % int(std::max<qsizetype>(1, m_pages.size()));
        Redraw();
    });
}

CStatusView::~CStatusView() = default;

void CStatusView::SetState(State state)
{
    if (state == m_state)
        return; // told on every frame; only a change is drawn
    m_state = state;
    m_pacer.SetRunning(true); // the meters fall to rest after a recording, then it stops
    SaidChanged();
}

void CStatusView::SaidChanged()
{
    Redraw();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void CStatusView::TextChanged()
{
    LayOutPages();
    // The view shows a long text a page at a time; its tip holds it whole.
    setToolTip(m_strError.isEmpty() ? m_strNotice : m_strError);
    SaidChanged();
}

void CStatusView::LayOutPages()
{
    const QString& said = m_strError.isEmpty() ? m_strNotice : m_strError;
    QFont f = Font();
    f.setBold(false);
    const int width = rect().adjusted(6, 4, -6, -4).width();
    // The same text told again goes on from the page it is at.
    const PagesKey key{said, width, f};
    if (key == m_paged)
        return;
    m_paged = key;
    m_pages.clear();
    m_nPage = 0;
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // a long path breaks anywhere
    for (const QString& notice : said.split(u'\n', Qt::SkipEmptyParts)) {
        if (width <= 0)
            break; // laid out once the view has its size
        QTextLayout layout(notice, f, this);
        layout.setTextOption(wrap);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << notice.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        for (qsizetype i = 0; i < lines.size(); i += 2)
            m_pages << lines.mid(i, 2).join(u'\n');
    }
    if (m_pages.size() > 1 && isVisible())
        m_pageTimer.start();
    else
        m_pageTimer.stop();
}

void CStatusView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutPages();
}

void CStatusView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        LayOutPages();
}

void CStatusView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pages.size() > 1)
        m_pageTimer.start();
}

// Out of sight, no page is turned.
void CStatusView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_pageTimer.stop();
}

QString CStatusView::StateText(bool withEcho) const
{
    if (m_state == State::Stopped)
        return tr("Stopped");
    QString state = m_state == State::Paused ? tr("Paused")
                    : m_bWaiting           ? tr("Waiting for sound")
                                           : tr("Recording");
    if (m_bEchoRemoval && withEcho)
        state = tr("%1, speakers' echo removed").arg(state);
    return m_dLimit > 0 ? tr("%1, %2 left").arg(state, TakeDuration::Format(m_dLimit - int(m_seconds)))
                        : state;
}

QString CStatusView::ElapsedText() const
{
    const int s = int(m_seconds);
    return QString::asprintf("%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
}

QString CStatusView::SpokenText() const
{
    const QString said = QString(!m_strError.isEmpty() ? m_strError : m_strNotice).replace(u'\n', u' ');
    return said.isEmpty() ? StateText() : StateText() + QStringLiteral(". ") + said;
}

QString CStatusView::ReportText() const
{
    QStringList parts{StateText(false)};
    if (m_state != State::Stopped) {
        parts << TakeDuration::Format(int(m_seconds));
        if (m_nSpaceLeft >= 0)
            parts << tr("%1 of space left").arg(SpokenDuration(m_nSpaceLeft));
    }
    if (m_bEchoRemoval && m_state != State::Stopped)
        parts << tr("echo removal on");
    const QString said = QString(!m_strError.isEmpty() ? m_strError : m_strNotice).replace(u'\n', u' ');
    const QString report = parts.join(tr(", "));
    return said.isEmpty() ? report : report + QStringLiteral(". ") + said;
}

QString CStatusView::SpokenDuration(qint64 seconds)
{
    const qint64 hours = seconds / 3600, minutes = seconds / 60 % 60;
    const auto hoursText = [](qint64 n) { return n == 1 ? tr("1 hour") : tr("%1 hours").arg(n); };
    const auto minutesText = [](qint64 n) { return n == 1 ? tr("1 minute") : tr("%1 minutes").arg(n); };
    if (hours > 0)
        return minutes > 0 ? tr("%1 %2", "hours, then minutes").arg(hoursText(hours), minutesText(minutes)) : hoursText(hours);
    if (minutes > 0)
        return minutesText(minutes);
    return seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(std::max<qint64>(0, seconds));
}

void CStatusView::SetAccent(const QColor& accent)
{
    m_accent = accent;
    Redraw();
}

void CStatusView::Tick()
{
    // Sound arrives in bursts: when a frame finds no stretch come due, the meters hold, rather
    // than dip and jump back.
    float peak[2];
    bool clipped[2];
    if (!m_history.TakeSourcePeaks(peak, clipped) && m_state == State::Recording)
        return;
    m_bMixing = m_history.Mixing();
    const bool recording = m_state == State::Recording;
    const qint64 now = m_clock.elapsed();
    bool resting = !recording;
    for (int s = 0; s < 2; ++s) {
        // Meters rise at once and fall gently; a peak mark waits, then falls as gently.
        const float live = recording ? peak[s] : 0.0f;
        m_level[s] = std::max(live, m_level[s] * 0.85f);
        if (live >= m_hold[s]) {
            m_hold[s] = live;
            m_holdSince[s] = now;
        } else if (now - m_holdSince[s] > kHoldMs || !recording) {
            m_hold[s] = std::max(m_level[s], m_hold[s] * 0.85f);
        }
        if (recording && clipped[s])
            m_clipUntil[s] = now + kClipMs;
        if (m_level[s] < 0.001f && m_hold[s] < 0.001f)
            m_level[s] = m_hold[s] = 0.0f;
        else
            resting = false;
        if (now < m_clipUntil[s])
            resting = false;
    }
    if (resting)
        m_pacer.SetRunning(false);
    // Only a meter that changes by a pixel is drawn again; the text changes at most once a second.
    if (ShownMeter(0) != m_shown[0] || ShownMeter(1) != m_shown[1])
        Redraw(MeterArea());
}

CStatusView::Shown CStatusView::ShownMeter(int source) const
{
    const QRect bar = MeterBar(source);
    const qint64 now = m_clock.elapsed();
    return {int(std::lround(bar.width() * std::min(1.0f, m_level[source]))),
            int(std::lround(bar.width() * std::min(1.0f, m_hold[source]))), now < m_clipUntil[source],
            source == 0 || m_bMixing};
}

void CStatusView::SetElapsed(double seconds)
{
    const bool changed = int(seconds) != int(m_seconds);
    m_seconds = seconds;
    if (changed)
        Redraw();
}

QRect CStatusView::MeterArea() const
{
    if (m_szMeters != size()) { // asked on every frame: measured once per size
        m_szMeters = size();
        const QRect area = rect().adjusted(6, 4, -6, -4);
        m_rcMeters = QRect(area.left(), area.top() + QFontMetrics(Font()).height() + 4, area.width(), 17);
    }
    return m_rcMeters;
}

namespace {

constexpr int kLabelWidth = 26; // "IN", "SPK"
constexpr int kLight = 7;       // the clip light's size

} // namespace

QRect CStatusView::MeterBar(int source) const
{
    const QRect meters = MeterArea();
    return QRect(meters.left() + kLabelWidth, meters.top() + source * 10 + 1, meters.width() - kLabelWidth - kLight - 5, 6);
}

QRect CStatusView::ClipLight(int source) const
{
    const QRect bar = MeterBar(source);
    return QRect(bar.right() + 5, bar.center().y() - kLight / 2, kLight, kLight);
}

QFont CStatusView::Font() const
{
    QFont f = font();
    f.setPixelSize(std::max(10, std::min(14, height() / 6)));
    f.setBold(true);
    return f;
}

void CStatusView::PrepareMeterFaces()
{
    const QRect meters = MeterArea();
    const FaceKey key{meters.size(), m_accent.rgba(), m_bMixing, devicePixelRatioF()};
    if (key == m_faces && !m_meterRest.isNull())
        return;
    m_faces = key;
    QFont small = Font();
    small.setPixelSize(std::max(8, small.pixelSize() - 4));
    // At most three letters: the labels' column is narrow.
    const QString kLabels[2] = {tr("IN", "the input's meter, at most three letters"),
                                tr("SPK", "the speakers' meter, at most three letters")};
    for (QImage* face : {&m_meterRest, &m_meterFull}) {
        const bool full = face == &m_meterFull;
        *face = QImage(meters.size() * key.scale, QImage::Format_ARGB32_Premultiplied);
        face->setDevicePixelRatio(key.scale);
        face->fill(Qt::transparent);
        QPainter p(face);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-meters.topLeft());
        p.setFont(small);
        // A meter per source: the input always, the speakers while they are mixed in.
        for (int s = 0; s < 2; ++s) {
            const QRectF bar = MeterBar(s);
            const bool on = s == 0 || m_bMixing;
            const QColor track(255, 255, 255, on ? 40 : 18);
            p.setPen(on ? m_accent.lighter(130) : QColor(255, 255, 255, 60));
            p.drawText(QRect(meters.left(), int(bar.top()) - 3, kLabelWidth - 4, int(bar.height()) + 6),
                       Qt::AlignLeft | Qt::AlignVCenter, kLabels[s]);
            p.setPen(Qt::NoPen);
            p.setBrush(track);
            p.drawRoundedRect(bar, 3, 3);
            p.setBrush(full ? QColor(0xFF, 0x30, 0x28) : track);
            p.drawEllipse(ClipLight(s));
            if (!full || !on)
                continue;
            // The skin's accent at the low end, warm colours near full scale.
            QLinearGradient g(bar.topLeft(), bar.topRight());
            g.setColorAt(0, m_accent);
            g.setColorAt(0.7, QColor(0xF0, 0xD0, 0x40));
            g.setColorAt(1, QColor(0xF0, 0x40, 0x30));
            p.setBrush(g);
            p.drawRoundedRect(bar, 3, 3);
        }
    }
}

void CStatusView::DrawMeters(QPainter& p)
{
    PrepareMeterFaces();
    const QRect meters = MeterArea();
    const qreal scale = m_faces.scale;
    // A piece of the full face, at its place.
    const auto full = [&](const QRectF& at) {
        p.drawImage(at, m_meterFull, QRectF((at.topLeft() - meters.topLeft()) * scale, at.size() * scale));
    };
    p.drawImage(meters.topLeft(), m_meterRest);
    for (int s = 0; s < 2; ++s) {
        m_shown[s] = ShownMeter(s);
        if (m_shown[s].clip)
            full(ClipLight(s));
        if (!m_shown[s].on)
            continue;
        const QRect bar = MeterBar(s);
        if (m_shown[s].level > 0)
            full(QRectF(bar.left(), bar.top(), m_shown[s].level, bar.height()));
        if (m_shown[s].hold > 2)
            p.fillRect(QRect(bar.left() + m_shown[s].hold - 2, bar.top() - 1, 2, bar.height() + 2), QColor(0xF4, 0xF4, 0xF8));
    }
}

void CStatusView::Redraw(const QRect& area)
{
    if (m_wayland)
        DrawOnWayland(area.isNull() ? rect() : area);
    else if (area.isNull())
        update();
    else
        update(area);
}

void CStatusView::paintEvent(QPaintEvent* event)
{
    if (m_wayland) {
        DrawOnWayland(rect());
        return;
    }
    QPainter p(this);
    Paint(p, event->rect());
}

// The view's surface lies over the window: it shows the window's own picture under the text.
void CStatusView::DrawOnWayland(const QRect& area)
{
    const qreal scale = devicePixelRatioF();
    QImage* const picture = m_wayland->Begin((QSizeF(size()) * scale).toSize());
    if (!picture)
        return;
    // Taken again when more than the meters is drawn after the window has drawn itself anew
    // below the view (a new skin, for one), not with every second the time shows.
    QWidget* const top = window();
    const QPoint at = mapTo(top, QPoint());
    if (top != m_backdropOf) {
        if (m_backdropOf)
            m_backdropOf->removeEventFilter(this);
        m_backdropOf = top;
        if (top != this)
            top->installEventFilter(this);
        m_bBackdropStale = true;
    }
    if ((m_bBackdropStale && !MeterArea().contains(area)) || at != m_backdropAt || m_backdrop.size() != picture->size()
        || m_backdrop.devicePixelRatio() != scale) {
        m_backdrop = QImage(picture->size(), QImage::Format_ARGB32_Premultiplied);
        m_backdrop.setDevicePixelRatio(scale);
        m_backdrop.fill(Qt::transparent);
        // The window's own picture, its skin: the views' children and siblings draw nothing here.
        top->render(&m_backdrop, QPoint(), QRegion(QRect(at, size())), {});
        m_backdropAt = at;
        m_bBackdropStale = false;
    }
    picture->setDevicePixelRatio(scale);
    QPainter p(picture);
    p.setClipRect(area);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(), m_backdrop);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Paint(p, area);
    p.end();
    m_wayland->End(QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale).toAlignedRect());
}

// Any repaint in the window goes through an update request to it, the skin's included.
bool CStatusView::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_backdropOf && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint))
        m_bBackdropStale = true;
    return QWidget::eventFilter(object, event);
}

void CStatusView::Paint(QPainter& p, const QRect& rect)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRect area = this->rect().adjusted(6, 4, -6, -4);
    QFont f = Font();
    p.setFont(f);
    const bool metersOnly = MeterArea().contains(rect);
    const int line = QFontMetrics(f).height();

    // Between whole seconds only the meters change: leave the text alone then.
    if (!metersOnly) {
        // State with its lamp, and the time.
        const QColor lamp = m_state == State::Recording ? QColor(0xF0, 0x30, 0x30)
                            : m_state == State::Paused  ? QColor(0xF0, 0xB0, 0x30)
                                                        : QColor(0x80, 0x80, 0x88);
        p.setPen(Qt::NoPen);
        p.setBrush(lamp);
        p.drawEllipse(QRectF(area.left(), area.top() + line / 2.0 - 4, 8, 8));
        p.setPen(QColor(0xF0, 0xF0, 0xF4));
        p.drawText(QRect(area.left() + 14, area.top(), area.width() - 14, line), Qt::AlignLeft | Qt::AlignVCenter,
                   StateText());
        p.drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignRight | Qt::AlignVCenter,
                   ElapsedText());
    }

    DrawMeters(p);
    const int meterTop = MeterArea().top();

    if (metersOnly)
        return;
    f.setBold(false);
    p.setFont(f);
    const int textTop = meterTop + 22;
    const QFontMetrics fm(f);
    const QStringList said = m_pages.isEmpty() ? QStringList() : m_pages[m_nPage % m_pages.size()].split(u'\n');
    // A warning or an error that needs both lines, or pages of them, takes the file name's
    // place: the list of takes names the file as well.
    const bool wide = !said.isEmpty() && (m_strFile.isEmpty() || said.size() > 1 || m_pages.size() > 1);
    if (!m_strFile.isEmpty() && !wide) {
        p.setPen(QColor(0xD0, 0xD8, 0xE0));
        p.drawText(QRect(area.left(), textTop, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(QFileInfo(m_strFile).fileName(), Qt::ElideMiddle, area.width()));
    }
    p.setPen(m_strError.isEmpty() ? QColor(0xFF, 0xD0, 0x60) : QColor(0xFF, 0x80, 0x70));
    for (qsizetype i = 0; i < said.size(); ++i)
        p.drawText(QRect(area.left(), textTop + int(wide ? i : i + 1) * line, area.width(), line),
                   Qt::AlignLeft | Qt::AlignVCenter, said[i]);
}
