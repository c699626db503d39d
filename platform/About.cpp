#include "About.h"

QString ProgramVersion() { return QStringLiteral(SKINREC_VERSION); }

QString AboutText(const QString& program)
{
    return QStringLiteral("%1 %2\n"
                          "Copyright 2026 the skinrec developers\n"
                          "Licence GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(program, ProgramVersion());
}
