#pragma once
// Pieces the Data Handling pictures share: arrowheads at an angle from rows,
// the shadowed explanation panel, a page of a paged sub-topic, and the
// click-over tool tip.

#include <cstdint>
#include <span>

class DataHandling;

// DrawArrowheadAt with its point at (x, y), opening at `degrees`.
struct AngledArrowhead {
    int16_t x, y;
    int16_t degrees;
};
void drawAngledArrowheads(std::span<const AngledArrowhead> rows, int32_t colour, int16_t size);

// A box in colour 8 three units right and down, then the box itself, both filled.
void drawShadowedPanel(int16_t x, int16_t y, int16_t width, int16_t height, int32_t colour);

// One page of a paged sub-topic: its title, printed at (30, 295) in size 12,
// bold and underlined, the caption of the page button (the page a click
// shows next) and the page's own drawing.
struct HandlingPage {
    const char* title;
    int32_t colour;
    const char* nextPage;
    void (*draw)();
};
// The page PageNumber names, after captioning the button; nothing for a page
// out of range.
void drawHandlingPage(DataHandling& window, std::span<const HandlingPage> pages);

// "Click over for details." on the current picture.
void setClickOverTip();
