#pragma once
// Pieces the number drawings share: fixed texts (examples, applications,
// legends) as rows of data printed by one loop, and the one-line working in
// the calculations panel.

#include <QString>
#include <cstdint>
#include <initializer_list>

class TopicTemplate;

struct PlacedText {
    int16_t x = 0;
    int16_t y = 0;
    const char* text = "";
    int32_t colour = 0;
    int16_t size = 8;
    bool bold = false;
    bool underline = false;
};

// Prints each row with PrintText; a row that fails is skipped.
void printPlacedTexts(std::initializer_list<PlacedText> rows);

// Switches to the window's Calcbox (offset 0, sized, scale 1) and prints Line
// at (10, 25) in colour 9, size 8, not bold. The drawing goes on on Calcbox.
void printCalculationLine(TopicTemplate& window, const QString& line);

// A / B as the old runtime divided: B = 0 is the division-by-zero error.
double divide(double a, double b);
