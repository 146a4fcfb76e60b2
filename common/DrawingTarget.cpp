/*
 * Reads and sets the three shared drawing settings, Shared.CurrentPicture, DrawScale and
 * DrawOffsetX, on which every primitive bases its placement.
 */
#include "common/DrawingTarget.h"

#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"

vb::PictureBox& drawingPicture()
{
    if (!Shared.CurrentPicture)
        throw vb::VbError(vb::InvalidCall, QStringLiteral("No picture to draw on."));
    return *Shared.CurrentPicture;
}

double afterCurrentX(double gap)
{
    const vb::PictureBox* picture = Shared.CurrentPicture;
    // Rounds half to even: a current x of 12.5 with gap 0 gives 12, and 13.5 gives 14.
    return vb::roundHalfEven(double(picture ? picture->CurrentX() : 0.0f) + gap);
}

void usePicture(vb::PictureBox* picture)
{
    Shared.CurrentPicture = picture;
}

void usePicture(vb::PictureBox* picture, float scale, int16_t offsetX)
{
    Shared.CurrentPicture = picture;
    Shared.DrawScale = scale;
    Shared.DrawOffsetX = offsetX;
}

void useDrawScale(float scale)
{
    Shared.DrawScale = scale;
}

void useCalculationsBox(TopicWindow& window)
{
    usePicture(window.Calcbox(), 1.0f, 0);
}
