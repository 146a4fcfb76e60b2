/*
 * Both helpers return early for an unloaded window, make its Picture1 current at offset 0 with the
 * given scale, then call the handler.
 */
#include "common/HandlerDrawing.h"

#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "common/TopicWindow.h"

#include <QScopeGuard>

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
    // The guard runs on any exit, a throwing handler included, so a tick never leaves its window's
    // picture current.
    const auto restore = qScopeGuard([picture = Shared.CurrentPicture, scale = Shared.DrawScale,
                                         offsetX = Shared.DrawOffsetX] { usePicture(picture, scale, offsetX); });
    drawFromHandler(window, scale, handler);
}
