#include "windows/ClickOver.h"

#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "platform/vbrt.h"
#include "windows/HotspotText.h"
#include "windows/Theory.h"

#include <QString>

void PressOnHotspots(std::span<const HotspotRow> table, float MouseX, float MouseY)
{
    // An offset left by another window would stretch every rectangle to the
    // right of the part it covers.
    usePicture(Shared.CurrentPicture, ClickOverScale, 0);
    Theory& theory = Theory::instance();
    if (theory.isLoaded()) {
        vb::skip([&] { theory.Hide(); });
        vb::skip([&] { theory.ZOrder(); });
    }
    for (const HotspotRow& row : table) {
        // ShowHotspotText turns these into the placed edges.
        int16_t top = row.top;
        int16_t width = row.width;
        int16_t height = row.height;
        vb::skip([&] {
            ShowHotspotText(row.left, top, width, height, QString::fromUtf8(row.title),
                QString::fromUtf8(row.paragraph1), QString::fromUtf8(row.paragraph2), MouseX, MouseY);
        });
    }
}
