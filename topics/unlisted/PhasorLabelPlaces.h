#pragma once
// Phasor labels kept clear of a drawing's other texts: the places those texts
// take, and a phasor whose labels go to the first free place near their own.

#include "common/PlacedTexts.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// The texts of a drawing so far, in drawing units, so that a phasor's labels
// can be put where none lies (all size 8).
class TakenPlaces {
public:
    void take(double x, double y, const QString& text, bool bold);
    void take(std::span<const PlacedText> rows, const ValueTexts& values);
    void takePolarForm(int16_t x, int16_t y, const QString& amplitudeText, float angle, bool bold);
    // A text at (x, y) is inside the picture and clear of every text taken.
    bool isFree(double x, double y, const QString& text) const;

private:
    struct Box {
        double left, top, right, bottom;
    };
    std::vector<Box> taken;
};

// A phasor from (x, y) whose labels each go to their own place if that is
// free, else beside the other side of the tip or axis, else a line lower or
// higher; the places they take are added. The statement fails as a whole.
void drawPhasorClearOf(TakenPlaces& places, int16_t x, int16_t y, float scale, float magnitude, float angle,
    const QString& realLabel, const QString& imagLabel, int32_t colour);
// The same with the scale `length` / |scaleBy|; the whole statement fails
// (nothing is drawn) where that scale cannot be worked out.
void drawPhasorClearOfLength(TakenPlaces& places, int16_t x, int16_t y, float length, float scaleBy, float magnitude,
    float angle, const QString& realLabel, const QString& imagLabel, int32_t colour);
