#pragma once
// One clickable part of a click-over picture, as constant data: the rectangle
// as the drawing places the part (left, top, width, height in drawing units,
// top and height before the drawing scale), its title and the two paragraphs
// that explain it. A paragraph may hold a paragraph break of its own (two
// line feeds); a shared paragraph is one text that several rows point at.

#include <cstdint>

struct HotspotRow {
    int16_t left, top, width, height;
    const char* title; // UTF-8, shown in capitals
    const char* paragraph1;
    const char* paragraph2;
};
