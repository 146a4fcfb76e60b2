#pragma once
// A recording picture with a fresh process machine, and lookups of what the
// simulator's routines printed there (positions as the picture records them:
// drawing offset added, scale 1).

#include "common/Colours.h"
#include "simulator/core/Machine.h"
#include "tests/common/DrawingFixture.h"
#include "tests/support/DrawnTexts.h"

class SimulatorDisplayTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        simMachine() = Machine();
    }
    void TearDown() override
    {
        simMachine() = Machine();
        DrawingFixture::TearDown();
    }
    static Machine& machine() { return simMachine(); }

    // The last text printed with its top left at (x, y); null when none.
    const vb::PictureOp* textAt(double x, double y) const { return drawn::lastTextAt(&pic, x, y, 1.0, 0.5); }
    QString textOf(double x, double y) const { return drawn::lastTextOf(&pic, x, y, 1.0, 0.5); }
    bool printedIn(double x, double y, const QString& text, int32_t colour) const
    {
        const vb::PictureOp* op = textAt(x, y);
        return op && op->text == text && op->colour == paletteColour(colour);
    }
    int countOf(vb::PictureOp::Kind kind) const { return int(pic.ops(kind).size()); }
};
