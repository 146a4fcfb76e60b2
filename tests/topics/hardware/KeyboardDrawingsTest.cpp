// Keys typed into the hardware window's picture: the listing of codes and the
// drawn monitor, the serial-port traces and the serial and parallel pictures,
// read from the picture's recorded operations.
#include "tests/topics/hardware/HardwareTestSupport.h"

#include "common/Colours.h"

#include <QTest>

namespace TEST_FILE {

namespace {

// Turns a palette number into the QColor the picture records, so expected colours compare directly
// with recorded ones.
QColor colour(int number)
{
    return paletteColour(number);
}

// The text of the digits printed on line y, left to right, one per column.
QString digitsOnLine(int y, std::optional<int> colourNumber = std::nullopt)
{
    return drawn::line(ComputerHardware::instance().Picture1(), y, colourNumber);
}

// The levels of a square wave drawn in one colour and solid from (x0, y0):
// the y of every horizontal stroke, in order, as "H" (at y0) or "L" (below).
QString waveLevels(int x0, int y0, int colourNumber)
{
    // y0 is in picture units while recorded points are scaled by drawn::TopicScale, so the high
    // level is compared in recorded coordinates; x0 is compared unscaled.
    const double high = y0 * drawn::TopicScale;
    QString levels;
    std::optional<QPointF> end; // where the path has got to
    // Recorded lines come in drawing order. Lines of another colour, or with a non-zero style, are
    // skipped so that grids and other traces in between do not end the path.
    for (const auto& op : ComputerHardware::instance().Picture1()->ops(vb::PictureOp::Kind::Line)) {
        if (op.colour != colour(colourNumber) || op.style != 0)
            continue;
        // The path begins only at a stroke starting at (x0, high), within 0.6; every stroke before
        // that is ignored.
        const bool starts = std::fabs(op.p1.x() - x0) < 0.6 && std::fabs(op.p1.y() - high) < 0.6;
        if (!end && !starts)
            continue;
        // A jump of more than 0.6 from the last stroke's end stops the reading, so a later wave in
        // the same colour is not appended.
        if (end && (op.p1 - *end).manhattanLength() > 0.6)
            break; // the path has ended
        end = op.p2;
        // Only horizontal strokes add a level; vertical edges just move end on. Any y other than
        // high counts as L.
        if (std::fabs(op.p1.y() - op.p2.y()) < 0.01)
            levels += std::fabs(op.p1.y() - high) < 0.6 ? QLatin1Char('H') : QLatin1Char('L');
    }
    return levels;
}

// The levels a bit text gives after a high lead-in.
QString levelsOf(const QString& bits)
{
    // The leading H stands for the idle level before the first bit, so "10" gives "HHL".
    QString levels = QStringLiteral("H");
    for (QChar bit : bits)
        levels += bit == QLatin1Char('1') ? QLatin1Char('H') : QLatin1Char('L');
    return levels;
}

class SerialPortTest : public HardwareTest { };

TEST_F(SerialPortTest, OpensOnTheLetterA)
{
    open(9);
    const auto heading = drawn::lastTextAt(picture(), 30, 10);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, QStringLiteral("Key-press = Character 'A' = 01000001"));
    EXPECT_EQ(heading->colour, colour(12));
    const auto format = drawn::lastTextAt(picture(), 30, 30);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->text, QStringLiteral("RS232 Format '8-bits, odd parity, one stop bit'"));
    EXPECT_EQ(format->colour, colour(0));
    // The frame of A read left to right: start bit 0, then the bits of 01000001 from the least
    // significant (10000010), then parity 1 because A has two ones and the parity is odd, then
    // stop bit 1.
    EXPECT_EQ(digitsOnLine(56), QStringLiteral("01000001011"));
    for (int i = 1; i <= 11; ++i) {
        const auto digit = drawn::lastTextAt(picture(), 352 + 10 * i, 56);
        ASSERT_TRUE(digit) << i;
        // Bit 1 is the start bit in colour 4, bit 10 the parity in 9, bit 11 the stop bit in 1;
        // data bits 2 to 9 are in colour 2.
        const int expected = i == 1 ? 4 : i == 10 ? 9 : i == 11 ? 1 : 2;
        EXPECT_EQ(digit->colour, colour(expected)) << "bit " << i;
    }
    // The colour 5 trace from (240, 140) is the complement of the frame, while the colour 0 trace
    // from (350, 30) follows the frame itself.
    EXPECT_EQ(waveLevels(240, 140, 5), levelsOf(QStringLiteral("10111110100")));
    EXPECT_EQ(waveLevels(350, 30, 0), levelsOf(QStringLiteral("01000001011")));
}

TEST_F(SerialPortTest, AKeyRedrawsThePictureFromThatKey)
{
    open(9);
    type('K');
    EXPECT_EQ(drawn::lastTextOf(picture(), 30, 10), QStringLiteral("Key-press = Character 'K' = 01001011"));
    EXPECT_EQ(digitsOnLine(56), QStringLiteral("01101001011"));
    EXPECT_EQ(digitsOnLine(286), QStringLiteral("01101001011"));
    EXPECT_EQ(waveLevels(240, 140, 5), levelsOf(QStringLiteral("10010110100")));
    EXPECT_EQ(waveLevels(200, 260, 0), levelsOf(QStringLiteral("01101001011")));
    // Every redraw shows "A" again.
    hardware().results();
    EXPECT_EQ(drawn::lastTextOf(picture(), 30, 10), QStringLiteral("Key-press = Character 'A' = 01000001"));
}

TEST_F(SerialPortTest, SerialAndParallelPictureOpensOnAAndRedrawsForEveryKey)
{
    open(10);
    const auto heading = drawn::lastTextAt(picture(), 300, 250);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, QStringLiteral("Key press = Character 'A' = '01000001"));
    EXPECT_EQ(heading->colour, colour(12));
    EXPECT_TRUE(heading->font.bold);
    EXPECT_GT(heading->font.size, drawn::lastTextAt(picture(), 300, 10)->font.size);
    // Left to right: stop bit 1, the data bits of A as written (01000001), then start bit 0. For K
    // the data part becomes 01001011.
    EXPECT_EQ(digitsOnLine(95), QStringLiteral("1010000010"));
    // The stop and start bits in light blue, the data bits in light red.
    EXPECT_EQ(digitsOnLine(95, 9), QStringLiteral("10"));
    EXPECT_EQ(digitsOnLine(95, 12), QStringLiteral("01000001"));

    type('K');
    EXPECT_EQ(digitsOnLine(95), QStringLiteral("1010010110"));
    // One data bit on the end of each cable, the most significant at the bottom left.
    QString parallel;
    // Row i stands at y 265 - 20 i, so i 2 is y 225 and i 9 is y 85. Reading upwards gives the
    // most significant bit first, and each row must hold exactly one colour 5 digit.
    for (int i = 2; i <= 9; ++i) {
        const QString digit = digitsOnLine(265 - 20 * i, 5);
        EXPECT_EQ(digit.size(), 1) << i;
        parallel += digit;
    }
    EXPECT_EQ(parallel, QStringLiteral("01001011"));
    for (const auto& op : picture()->ops(vb::PictureOp::Kind::Text)) {
        if (op.colour != colour(5) || op.text.size() != 1)
            continue;
        // Right-aligned: each digit ends at x 15 i + 80 of its row.
        const int i = int(std::lround((265 - op.p1.y() / drawn::TopicScale) / 20));
        // Each digit must start strictly between x 15 i + 65 and 15 i + 80, which for i 2 means
        // between 95 and 110.
        EXPECT_LT(op.p1.x(), 15 * i + 80);
        EXPECT_GT(op.p1.x(), 15 * i + 80 - 15);
    }
}

TEST_F(SerialPortTest, TypedThroughTheWindowSystemIntoThePicture)
{
    open(9);
    // QTest::keyClick goes through Qt's event delivery, so this checks that the widget passes the
    // key on to the window's key handler.
    QTest::keyClick(picture(), 'K');
    EXPECT_EQ(drawn::lastTextOf(picture(), 30, 10), QStringLiteral("Key-press = Character 'K' = 01001011"));
    // A Left arrow press carries no character text, and the heading keeps showing K.
    QTest::keyClick(picture(), Qt::Key_Left);
    EXPECT_EQ(drawn::lastTextOf(picture(), 30, 10), QStringLiteral("Key-press = Character 'K' = 01001011"));
}

class CharacterCodesTest : public HardwareTest {
protected:
    // Called after open(0) by the tests that count monitor places from the first cell.
    static void clearScreen() { (*hardware().Trigger())(0).Value(); }

    // Where the last white character stands.
    static QPointF lastMonitorCharacter()
    {
        // Stays (-1, -1) when no white text was drawn. Otherwise the last white text wins, because
        // ops come in drawing order. x is left in recorded units, while y is unscaled and rounded.
        QPointF at(-1, -1);
        for (const auto& op : picture()->ops(vb::PictureOp::Kind::Text))
            if (op.colour == colour(15))
                at = QPointF(op.p1.x(), std::round(op.p1.y() / drawn::TopicScale));
        return at;
    }
    static int cyanScreenBoxes()
    {
        int count = 0;
        // Counts cyan boxes 105 wide whose corner is at (537, 47) in picture units. One is drawn
        // when the monitor starts again after 36 characters.
        for (const auto& op : picture()->ops(vb::PictureOp::Kind::FilledBox))
            if (op.colour == colour(3) && std::fabs(op.p1.x() - 537) < 0.6
                && std::fabs(op.p1.y() - 47 * drawn::TopicScale) < 0.6 && std::fabs(op.p2.x() - op.p1.x() - 105) < 0.6)
                ++count;
        return count;
    }
};

TEST_F(CharacterCodesTest, ListsTheLastSevenKeysNewestOnTheYellowRow)
{
    open(0);
    clearScreen();
    // Eight keys go into a listing of seven rows, y 201 to 273 in steps of 12. So '1' scrolls off,
    // '2' is on the top row and '8' is on row 273. The columns are binary at x 145, hex at 300
    // ('2' is 32), character at 460 and decimal at 560 (50).
    type(QStringLiteral("12345678"));
    EXPECT_EQ(drawn::lastTextAt(picture(), 145, 201)->text, QStringLiteral("00110010"));
    EXPECT_EQ(drawn::lastTextAt(picture(), 145, 201)->colour, colour(12));
    EXPECT_EQ(drawn::lastTextAt(picture(), 300, 201)->text, QStringLiteral("32"));
    EXPECT_EQ(drawn::lastTextAt(picture(), 300, 201)->colour, colour(9));
    EXPECT_EQ(drawn::lastTextAt(picture(), 460, 201)->text, QStringLiteral("2"));
    EXPECT_EQ(drawn::lastTextAt(picture(), 460, 201)->colour, colour(2));
    EXPECT_EQ(drawn::lastTextAt(picture(), 560, 201)->text, QStringLiteral("50"));
    EXPECT_EQ(drawn::lastTextAt(picture(), 560, 201)->colour, colour(5));
    EXPECT_EQ(drawn::lastTextOf(picture(), 145, 273), QStringLiteral("00111000"));
    EXPECT_EQ(drawn::lastTextOf(picture(), 300, 273), QStringLiteral("38"));
    EXPECT_EQ(drawn::lastTextOf(picture(), 460, 273), QStringLiteral("8"));
    EXPECT_EQ(drawn::lastTextOf(picture(), 560, 273), QStringLiteral("56"));
    // The first key has left the listing.
    for (int row = 1; row <= 7; ++row)
        EXPECT_NE(drawn::lastTextOf(picture(), 145, 189 + 12 * row), QStringLiteral("00110001")) << row;
    // The yellow bar under the newest row was drawn before its text.
    bool bar = false;
    for (const auto& op : picture()->ops(vb::PictureOp::Kind::FilledBox))
        bar = bar || (op.colour == colour(14) && std::fabs(op.p1.x() - 105) < 0.6);
    EXPECT_TRUE(bar);
    // (350, 60) shows the newest key's binary; '8' is 00111000.
    EXPECT_EQ(drawn::lastTextAt(picture(), 350, 60)->text, QStringLiteral("00111000"));
    EXPECT_EQ(drawn::lastTextAt(picture(), 350, 60)->colour, colour(12));
    // Cells are 11 apart from x 541, so the eighth character stands at 541 + 7 × 11 = 618 on row
    // 50.
    EXPECT_EQ(lastMonitorCharacter(), QPointF(618, 50));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Last key press.")));
}

TEST_F(CharacterCodesTest, TheMonitorHoldsFourRowsOfNineAndThe37thStartsAgain)
{
    open(0);
    clearScreen();
    const struct {
        int key;
        QPointF at;
    } places[] = { { 1, { 541, 50 } }, { 19, { 541, 74 } }, { 28, { 541, 86 } }, { 36, { 629, 86 } } };
    int typed = 0;
    for (const auto& place : places) {
        while (typed < place.key) {
            type('x');
            ++typed;
        }
        EXPECT_EQ(lastMonitorCharacter(), place.at) << "key " << place.key;
    }
    EXPECT_EQ(cyanScreenBoxes(), 0);
    // The 37th key draws one cyan box over the screen and goes back to the first cell.
    type('x');
    EXPECT_EQ(cyanScreenBoxes(), 1);
    EXPECT_EQ(lastMonitorCharacter(), QPointF(541, 50));
}

TEST_F(CharacterCodesTest, KeysWithoutAVisibleCharacterAndTheHighestCode)
{
    open(0);
    // Code 13 has no visible character. Its hex is written without a leading zero as D.
    type(13);
    EXPECT_EQ(drawn::lastTextOf(picture(), 145, 273), QStringLiteral("00001101"));
    EXPECT_EQ(drawn::lastTextOf(picture(), 300, 273), QStringLiteral("D"));
    EXPECT_EQ(drawn::lastTextOf(picture(), 560, 273), QStringLiteral("13"));
    type(255);
    EXPECT_EQ(drawn::lastTextOf(picture(), 145, 273), QStringLiteral("11111111"));
    EXPECT_EQ(drawn::lastTextOf(picture(), 300, 273), QStringLiteral("FF"));
    EXPECT_EQ(drawn::lastTextOf(picture(), 560, 273), QStringLiteral("255"));
    // The earlier key, 13, has moved up one row to 261.
    EXPECT_EQ(drawn::lastTextOf(picture(), 145, 261), QStringLiteral("00001101"));
}

TEST_F(CharacterCodesTest, ARedrawShowsTheStaticPictureAndTheNextKeyListsTheEarlierOnes)
{
    open(0);
    clearScreen();
    type(QStringLiteral("ab"));
    // The redraw leaves row 273 empty, but the keys typed before it are still kept for the
    // listing.
    hardware().results();
    EXPECT_FALSE(drawn::lastTextAt(picture(), 145, 273));
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Keyboard Encoder")));
    type('c');
    EXPECT_EQ(drawn::lastTextOf(picture(), 460, 249), QStringLiteral("a"));
    EXPECT_EQ(drawn::lastTextOf(picture(), 460, 261), QStringLiteral("b"));
    EXPECT_EQ(drawn::lastTextOf(picture(), 460, 273), QStringLiteral("c"));
    // The monitor carries on where it was.
    EXPECT_EQ(lastMonitorCharacter(), QPointF(563, 50));
}

TEST_F(CharacterCodesTest, AKeyInAnotherSubTopicDrawsNothing)
{
    open(4);
    // In sub-topic 4 a key press records no operation at all; the test compares the log length
    // before and after.
    const size_t drawnOps = picture()->log().size();
    type('A');
    EXPECT_EQ(picture()->log().size(), drawnOps);
}

} // namespace

} // namespace TEST_FILE
