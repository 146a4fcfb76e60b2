#pragma once
// Which addressing mode a press on the op-code table chooses. The table's
// rows stand 10 drawing units apart from y 217 at the screens' scale 1.28.

#include <cstdint>
#include <optional>

struct TableClick {
    bool onTable = false; // within the table's band: the screen is drawn again
    std::optional<int32_t> row; // the mode chosen; none between two rows
};

// x and y in the picture's units; scaleAtClick is the drawing scale in force,
// which the outer band (x 32 to 456, y 217 to 297 drawing units) is measured
// with; the rows are always measured at 1.28.
TableClick tableClickAt(float x, float y, float scaleAtClick);
