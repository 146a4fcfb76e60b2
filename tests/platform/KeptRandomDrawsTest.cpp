#include "platform/KeptRandomDraws.h"
#include "platform/Runtime.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestSupport.h"

#include <vector>

namespace TEST_FILE {

namespace {

using KeptRandomDrawsTest = ProgramTest;

// A drawing made again, reseeds and all, takes the numbers it took; the
// numbers it takes beyond them are new and kept as well.
TEST_F(KeptRandomDrawsTest, ADrawingMadeAgainTakesTheNumbersItTook)
{
    ScriptedRandom source({ 0.25, 0.5, 0.75, 0.125 });
    std::vector<double> kept;
    {
        const vb::KeptRandomDraws recording(kept);
        vb::Randomize();
        EXPECT_EQ(vb::Rnd(), 0.25);
        vb::Randomize();
        EXPECT_EQ(vb::Rnd(), 0.5);
    }
    EXPECT_EQ(kept, (std::vector<double> { 0.25, 0.5 }));
    EXPECT_EQ(source.events(), "RdRd");

    {
        const vb::KeptRandomDraws again(kept);
        vb::Randomize();
        EXPECT_EQ(vb::Rnd(), 0.25);
        vb::Randomize();
        EXPECT_EQ(vb::Rnd(), 0.5);
        // Past the kept numbers: the source again, reseeds too.
        vb::Randomize();
        EXPECT_EQ(vb::Rnd(), 0.75);
    }
    EXPECT_EQ(source.events(), "RdRdRd");
    EXPECT_EQ(kept, (std::vector<double> { 0.25, 0.5, 0.75 }));
    // Outside one, nothing is kept and nothing replayed.
    EXPECT_EQ(vb::Rnd(), 0.125);
    EXPECT_EQ(kept.size(), 3u);
}

} // namespace

} // namespace TEST_FILE
