#pragma once
// A matrix written between two curved brackets, laid out by a row of data per
// matrix: where it stands, the arcs of its brackets and the grid of its
// entries. Both matrix examples of Number Systems draw every matrix this way.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct BracketArc {
    int16_t centreX, centreY; // from the matrix's reference point
    float fromDegrees, toDegrees; // counter-clockwise
};

struct BracketedMatrix {
    int16_t x, y; // the reference point
    float radius; // of both arcs, not scaled
    BracketArc left, right;
    std::vector<int16_t> columnX; // from the reference point
    std::vector<int16_t> rowY;
    int16_t nonNegativeShift; // added to the x of an entry that is not negative
    int16_t size;
    bool bold;
    int32_t colour;
};

// The left bracket, the entries (rows of texts, one per grid cell), then the
// right bracket. A failing statement ends the matrix (the caller goes on).
void drawBracketedMatrix(const BracketedMatrix& layout, const std::vector<QStringList>& entries);

// The entries' texts as the examples write whole numbers.
std::vector<QStringList> entryTexts(const std::vector<std::vector<int>>& matrix);
