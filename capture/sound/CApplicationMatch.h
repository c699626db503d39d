#pragma once
#include "capture/sound/CPulseConnection.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

// Which application a name given by the user means, among the streams playing: the
// applications whose name or program it is (in any case), else those it is a part of. An
// application is its name and program together; its several streams are one application.
class CApplicationMatch {
    Q_DECLARE_TR_FUNCTIONS(CApplicationMatch)

public:
    // Each application the name means once, in the order of their names.
    static std::vector<CPulseConnection::Player> Named(const QString& name,
                                                       const std::vector<CPulseConnection::Player>& players);
    static bool SameApplication(const CPulseConnection::Player& a, const CPulseConnection::Player& b)
    {
        return a.application == b.application && a.binary == b.binary;
    }
    // As the lists print it: its name, and its program when that differs.
    static QString Describe(const CPulseConnection::Player& player);

    // "Application 'NAME' matches more than one: give more of the name:", then one line each.
    static QString Several(const QString& name, const std::vector<CPulseConnection::Player>& applications);
    static QString Waiting(const QString& name)
    {
        return tr("No application named '%1' is playing; waiting for it").arg(name);
    }
};
