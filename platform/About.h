#pragma once
#include <QString>

// What --version prints for one of the programs: its name and version, copyright and licence.
QString AboutText(const QString& program);
