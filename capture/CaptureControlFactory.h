#pragma once
#include "capture/IDispatchControl.h"

#include <QString>
#include <memory>

// The class identifier the program hosts; set at build time.
QString DefaultCaptureClassId();

// The control registered under that class identifier, or null when none is.
std::unique_ptr<IDispatchControl> CreateCaptureControl(const QString& classId);
