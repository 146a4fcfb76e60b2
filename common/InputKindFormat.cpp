#include "common/RangeCheck.h"

#include "platform/vbrt.h"

// Interim: every kind in the general number form until the unit and number
// texts are in place.
QString formatForInputKind(const QString& kind, double value)
{
    (void)kind;
    return vb::CStr(float(value));
}
