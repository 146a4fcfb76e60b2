#include "common/HandlerDrawing.h"

#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"

void drawFromHandler(TopicWindow& window, float scale, const std::function<void()>& handler)
{
    if (!window.isLoaded())
        return;
    usePicture(window.Picture1(), scale, 0);
    handler();
}

void drawFromTimerTick(TopicWindow& window, float scale, const std::function<void()>& handler)
{
    if (!window.isLoaded())
        return;
    struct Restore {
        vb::PictureBox* picture = Shared.CurrentPicture;
        float scale = Shared.DrawScale;
        int16_t offsetX = Shared.DrawOffsetX;
        ~Restore() { usePicture(picture, scale, offsetX); }
    } restore;
    drawFromHandler(window, scale, handler);
}
