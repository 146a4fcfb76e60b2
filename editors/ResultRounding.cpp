#include "editors/ResultRounding.h"

#include "platform/vbrt.h"

#include <cmath>
#include <limits>

std::optional<QString> roundedResultText(const QString& shown)
{
    const double read = vb::Val(shown);
    if (!std::isfinite(read) || std::fabs(read) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    const float single = float(read);
    // The scaled value of any single fits a double, so rounding cannot overflow.
    const float rounded = float(vb::roundHalfEven(double(single) * 100.0) / 100.0);
    // A small negative value rounds to -0, which shows as " 0" like any zero.
    return vb::Str(rounded == 0.0f ? 0.0f : rounded);
}
