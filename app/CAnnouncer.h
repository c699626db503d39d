#pragma once
#include <QWidget>

// Says a change of the take's state to a screen reader once: a notification object, drawn as
// nothing, whose name is the message and which is shown again for each one (what makes Orca
// speak it; Qt's AT-SPI bridge passes no alerts).
class CAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit CAnnouncer(QWidget* parent);
    void Announce(const QString& message);
    const QString& LastMessage() const { return m_strLast; }
    int Count() const { return m_nCount; }

private:
    QString m_strLast;
    int m_nCount = 0;
};
