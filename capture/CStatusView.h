#pragma once
#include "CFramePacer.h"
#include <QTimer>
#include <QWidget>

class CSampleHistory;

// The capture control's own window: state, elapsed time, a level meter per channel,
// the output file's name and the last error.
class CStatusView : public QWidget {
    Q_OBJECT
public:
    enum class State { Stopped, Recording, Paused };

    CStatusView(CSampleHistory& history, QWidget* parent);

    void SetState(State state);
    const CFramePacer& Pacer() const { return m_pacer; }
    void SetElapsed(double seconds);
    void SetFile(const QString& path) { m_strFile = path; update(); }
    void SetError(const QString& error) { m_strError = error; update(); }
    // A passing word, shown while there is no error ("No sound from …").
    void SetNotice(const QString& notice) { m_strNotice = notice; update(); }

    State GetState() const { return m_state; }
    double Elapsed() const { return m_seconds; }
    const QString& Error() const { return m_strError; }
    const QString& Notice() const { return m_strNotice; }
    QString StateText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect MeterArea() const;
    int MeterWidth(const QRect& meters, int channel) const;
    QFont Font() const;

    void Tick();

    CSampleHistory& m_history;
    CFramePacer m_pacer{this};
    State m_state = State::Stopped;
    double m_seconds = 0;
    QString m_strFile;
    QString m_strError;
    QString m_strNotice;
    float m_level[2] = {0, 0};
    int m_nShownWidth[2] = {-1, -1}; // the meters' lengths in pixels when last drawn
    uint64_t m_nSeen = 0;            // the history's count of frames at the last tick
    mutable QSize m_szMeters;
    mutable QRect m_rcMeters;
};
