#pragma once
#include <QString>

// What --version prints for one of the programs: its name and version, copyright and licence.
QString AboutText(const QString& program);

// The programs' version, as "0.1".
QString ProgramVersion();
