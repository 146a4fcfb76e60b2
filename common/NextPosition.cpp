/*
 * With no current picture the gap is added to 0, so the result is simply the rounded gap.
 */
#include "common/NextPosition.h"

#include "common/SharedState.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

int16_t nextX(double gap)
{
    const double current = Shared.CurrentPicture ? Shared.CurrentPicture->CurrentX() : 0;
    return vb::CInt(current + gap);
}
