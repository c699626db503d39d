#pragma once
#include <QString>
#include <stdexcept>

// Raised when the capture control rejects a call; carries its readable description.
class CDispatchException : public std::runtime_error {
public:
    explicit CDispatchException(const QString& description)
        : std::runtime_error(description.toStdString()), m_strDescription(description)
    {
    }
    const QString& Description() const { return m_strDescription; }

private:
    QString m_strDescription;
};
