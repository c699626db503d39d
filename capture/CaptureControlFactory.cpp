#include "CaptureControlFactory.h"

QString DefaultCaptureClassId() { return QStringLiteral(SKINREC_CAPTURE_CLSID); }

std::unique_ptr<IDispatchControl> CreateCaptureControl(const QString& classId)
{
    (void)classId;
    return nullptr;
}
