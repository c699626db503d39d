#pragma once
#include <QString>

// Full path of the skin work folder with a trailing "/"; written before every skin load.
extern QString g_strSkinFolder;
