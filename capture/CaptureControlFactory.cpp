/*
 * Maps a class identifier, compared without regard to case, to a newly built capture control that
 * the caller owns.
 */
#include "capture/CaptureControlFactory.h"

#include "capture/CPulseCaptureControl.h"

QString DefaultCaptureClassId() { return QStringLiteral(SKINREC_CAPTURE_CLSID); }

std::unique_ptr<IDispatchControl> CreateCaptureControl(const QString& classId)
{
    if (classId.compare(QStringLiteral(SKINREC_PULSE_CLSID), Qt::CaseInsensitive) == 0)
        return std::make_unique<CPulseCaptureControl>();
    return nullptr;
}
