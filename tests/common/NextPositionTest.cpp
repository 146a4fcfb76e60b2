// The "next" position: the current x plus a gap, halves to even, and a
// position beyond 16 bits failing the statement that places the text.
#include "common/NextPosition.h"

#include "tests/common/DrawingFixture.h"

namespace TEST_FILE {

namespace {

class NextPositionTest : public DrawingFixture { };

TEST_F(NextPositionTest, CurrentXPlusTheGapRoundedHalfToEven)
{
    const struct {
        float currentX;
        double gap;
        int16_t next;
    } cases[] = {
        { 100, 10, 110 },
        { 102.5f, 0, 102 }, // half to even, down
        { 103.5f, 0, 104 }, // half to even, up
        { 97.5f, 5, 102 },
        { 98.5f, 5, 104 },
        { 140.4f, 10, 150 },
        { 0, 5, 5 },
        { -20.5f, 0, -20 },
    };
    for (const auto& c : cases) {
        pic.setCurrentX(c.currentX);
        EXPECT_EQ(nextX(c.gap), c.next) << c.currentX << " + " << c.gap;
    }
}

TEST_F(NextPositionTest, BeyondSixteenBitsIsTheOverflowError)
{
    for (float x : { 32760.0f, 40000.0f, -32800.0f }) {
        pic.setCurrentX(x);
        try {
            nextX(10);
            ADD_FAILURE() << x << " gave a position";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::Overflow);
        }
    }
}

} // namespace

} // namespace TEST_FILE
