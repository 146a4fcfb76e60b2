/*
 * Tests the runtime's replaceable services on the shared ProgramTest fixture: message boxes
 * answered by a responder, an injectable clock, random numbers from Randomize, seedRandom, Rnd or
 * a replaced source, and the hourglass flag. Replacing these lets results be fixed values instead
 * of user answers or the time of day.
 */
#include "platform/Runtime.h"
#include "tests/support/TestSupport.h"

namespace TEST_FILE {

namespace {

using RuntimeTest = ProgramTest;

TEST_F(RuntimeTest, MessageBoxesGoThroughTheResponder)
{
    // The recorder answers vbNo and keeps each box's text, title and style.
    MessageRecorder recorder(vb::vbNo);
    bool openInside = false;
    EXPECT_EQ(vb::MsgBox(QStringLiteral("Text"), vb::vbYesNo, QStringLiteral("Title")), vb::vbNo);
    // A responder set afterwards replaces the recorder, which is why only the first box is
    // recorded; messageBoxOpen is true while the responder runs and false again after.
    vb::setMessageBoxResponder([&](const QString&, int, const QString&) {
        openInside = vb::messageBoxOpen();
        return int(vb::vbOK);
    });
    vb::MsgBox(QStringLiteral("x"));
    EXPECT_TRUE(openInside);
    EXPECT_FALSE(vb::messageBoxOpen());
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Text"));
    EXPECT_EQ(recorder.messages()[0].title, QStringLiteral("Title"));
    EXPECT_EQ(recorder.messages()[0].style, vb::vbYesNo);
}

TEST_F(RuntimeTest, ClockIsInjectable)
{
    vb::setClock([] { return 3600.5; });
    EXPECT_EQ(vb::secondsSinceMidnight(), 3600.5);
}

TEST_F(RuntimeTest, ReseedWithAnUnchangedClockStillMovesOn)
{
    vb::setClock([] { return 100.0; });
    vb::Randomize();
    const double first = vb::Rnd();
    // Reseeding at the same clock value must not restart the sequence, so the two draws differ.
    vb::Randomize();
    const double second = vb::Rnd();
    EXPECT_NE(first, second);
    for (int i = 0; i < 1000; ++i) {
        const double r = vb::Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST_F(RuntimeTest, SeededSequenceRepeatsAndSourceCanBeReplaced)
{
    vb::seedRandom(7);
    const double a = vb::Rnd();
    vb::seedRandom(7);
    EXPECT_EQ(vb::Rnd(), a);
    vb::setRandomSource([] { return 0.5; });
    EXPECT_EQ(vb::Rnd(), 0.5);
}

// Some drawings reseed before every random bit: the first draw after each
// reseed, with the clock standing still, must still be an even coin.
TEST_F(RuntimeTest, DrawsAfterReseedsAndInSequenceAreEvenlySpread)
{
    vb::setClock([] { return 100.0; });
    int heads = 0;
    for (int i = 0; i < 4000; ++i) {
        vb::Randomize();
        // 4000 fair draws give about 2000 heads with a standard deviation near 31.6, so 1800 to
        // 2200 allows over six deviations either side.
        heads += vb::Rnd() < 0.5 ? 1 : 0;
    }
    EXPECT_GT(heads, 1800);
    EXPECT_LT(heads, 2200);

    vb::seedRandom(1);
    int tenths[10] = {};
    for (int i = 0; i < 10000; ++i)
        ++tenths[int(vb::Rnd() * 10)];
    for (const int count : tenths) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST_F(RuntimeTest, HourglassIsNotAStack)
{
    // Two shows then one hide leave it hidden, because the calls set a flag instead of counting.
    vb::setHourglass(true);
    vb::setHourglass(true);
    vb::setHourglass(false);
    EXPECT_FALSE(vb::hourglassShown());
}

} // namespace

} // namespace TEST_FILE
