/*
 * Draws the wide-area network: it sets the tool tip, then draws the three international links as
 * polar lines from the table's start points and labels them. It then draws a network figure with
 * its name for each city and prints an underlined title.
 */
#include "common/DrawingTarget.h"
#include "common/EquipmentFigures.h"
#include "common/MarksAndMeasures.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "topics/hardware/SystemDiagrams.h"
#include "windows/ClickOver.h"

namespace {

// The international telephone links, each a polar line (pen width 2, colour 9).
struct TelephoneLink {
    int16_t x, y, length;
    float degrees;
};

constexpr TelephoneLink TelephoneLinks[] = {
    { 177, 126, 460, 352 },
    { 160, 146, 300, 320 },
    { 380, 300, 300, 30 },
};

constexpr PlacedText LinkTexts[] = {
    { 260, 115, "International", 9, 8, true },
    { 345, 125, "Telephone", 9, 8, true },
    { 420, 135, "Links.", 9, 8, true },
};

struct CityNetwork {
    int16_t x, y;
    int32_t textColour;
    const char* city;
};

constexpr CityNetwork CityNetworks[] = {
    { 50, 10, 12, "London" },
    { 510, 50, 6, "Tokyo" },
    { 260, 165, 4, "New York" },
};

} // namespace

void DrawWideAreaNetwork()
{
    vb::skip([] { drawingPicture().setToolTip(QString::fromLatin1(ClickOverTip)); });
    for (const TelephoneLink& link : TelephoneLinks)
        vb::skip(DrawPolarLine, 12, link.x, link.y, link.length, link.degrees, 9, 0);
    printPlacedTexts(LinkTexts);
    // Each city's figure is drawn at the table's point, with its name in the city's text colour.
    for (const CityNetwork& city : CityNetworks)
        vb::skip(DrawNetworkFigure, city.x, city.y, city.textColour, QString::fromLatin1(city.city));
    vb::skip(PrintText, 360, 15, QStringLiteral("Wide Area Network."), 5, 10, vb::True, TextStyleUnderline);
}
