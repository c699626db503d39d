#pragma once
#include "capture/IDispatchControl.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// A capture control that records every call, answers the device lists from tables,
// and rejects the calls it is told to.
class CRecordingControl final : public IDispatchControl {
public:
    struct Call {
        DISPID id;
        QString name;
        DispatchKind kind;
        std::vector<CVariant> args;
        // name(arg, arg) — the form the tests compare.
        QString ToString() const;
    };

    CVariant Invoke(DISPID id, DispatchKind kind, const std::vector<CVariant>& args) override;

    // The log as strings, one per call.
    QStringList Log() const;
    QStringList LogWithout(const QStringList& names) const;

    std::vector<Call> m_calls;
    QStringList m_speakers;
    QStringList m_audioDevices;
    QStringList m_inputPins;
    std::map<QString, QString> m_rejections; // operation name → description
};
