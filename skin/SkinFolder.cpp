/*
 * Defines the one shared skin folder string, empty until assigned.
 */
#include "SkinFolder.h"

QString g_strSkinFolder;
