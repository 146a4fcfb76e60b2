// skip() runs one statement the old code let fail, with its arguments
// converted inside the guard; guardEvent() is the event boundary.
#include "platform/ByRef.h"
#include "platform/vbrt.h"
#include "tests/support/MessageCheck.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace TEST_FILE {

namespace {

int g_calls = 0;
int g_lastX = 0;

void place(vb::Integer X, vb::ByRef<int16_t> Width)
{
    ++g_calls;
    g_lastX = X;
    Width = 40;
}

TEST(Skip, RunsTheProcedureAndWritesABackVariable)
{
    g_calls = 0;
    int16_t width = vb::True;
    EXPECT_TRUE(vb::skip(place, 2.5, width));
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_lastX, 2); // banker's rounding into the Integer parameter
    EXPECT_EQ(width, 40);
    EXPECT_TRUE(vb::skip(place, 7, vb::True)); // a literal where nothing is read back
    EXPECT_EQ(g_lastX, 7);
}

TEST(Skip, AnArgumentBeyondItsParameterSkipsTheStatement)
{
    g_calls = 0;
    int16_t width = 0;
    EXPECT_FALSE(vb::skip(place, 40000, width));
    EXPECT_FALSE(vb::skip(place, 1, 1e9)); // the by-reference value overflows too
    EXPECT_EQ(g_calls, 0);
    EXPECT_EQ(width, 0);
}

TEST(Skip, AFaultOfOursIsNotSwallowed)
{
    EXPECT_THROW(vb::skip([] { throw std::out_of_range("index"); }), std::out_of_range);
}

TEST(GuardEvent, AnOldRuntimeErrorEndsTheHandlerQuietly)
{
    bool after = false;
    vb::guardEvent([&] {
        throw vb::VbError(vb::Overflow);
        after = true;
    });
    EXPECT_FALSE(after);
    vb::guardEvent({}); // no handler set
}

TEST(GuardEvent, AnyOtherErrorIsReported)
{
    ExpectedMessage report(QStringLiteral("Unexpected error in an event handler: bad index"));
    vb::guardEvent([] { throw std::out_of_range("bad index"); });
}

} // namespace

} // namespace TEST_FILE
