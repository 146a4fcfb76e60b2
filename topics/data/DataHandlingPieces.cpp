/*
 * Draws the pieces the Data Handling pictures share: rows of angled arrowheads, a filled panel
 * over a shadow box, one page of a paged sub-topic, and the picture's click-over tool tip. Each
 * drawing step goes through vb::skip. drawHandlingPage reads the window's PageNumber, so that must
 * be set before the call.
 */
#include "topics/data/DataHandlingPieces.h"

#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "topics/data/DataHandling.h"
#include "windows/ClickOver.h"

void drawAngledArrowheads(std::span<const AngledArrowhead> rows, int32_t colour, int16_t size)
{
    for (const AngledArrowhead& row : rows)
        vb::skip(DrawArrowheadAt, row.x, row.y, float(row.degrees), colour, size);
}

void drawShadowedPanel(int16_t x, int16_t y, int16_t width, int16_t height, int32_t colour)
{
    // The shadow is drawn first, so the panel drawn over it leaves only strips 3 units wide
    // showing at its right and bottom.
    vb::skip(DrawBox, 0, x + 3, y + 3, BoxRelative, width, height, 8, QStringLiteral("BF"));
    vb::skip(DrawBox, 0, x, y, BoxRelative, width, height, colour, QStringLiteral("BF"));
}

void drawHandlingPage(DataHandling& window, std::span<const HandlingPage> pages)
{
    // A negative PageNumber, or one at or past the table's size, draws nothing and leaves the
    // button caption as it was.
    if (window.PageNumber < 0 || window.PageNumber >= int16_t(pages.size()))
        return;
    const HandlingPage& page = pages[size_t(window.PageNumber)];
    vb::skip([&] { (*window.Trigger())(0).setCaption(QString::fromLatin1(page.nextPage)); });
    vb::skip(PrintText, 30, 295, QString::fromLatin1(page.title), page.colour, 12, vb::True, TextStyleUnderline);
    page.draw();
}

void setClickOverTip()
{
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
}
