// The binary arithmetic window: its set-up per sub-topic, each drawing on the
// recorded picture (bit strings by their columns, texts, colours, carries),
// and typed values through the value entry with their range messages.
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "topics/programming/BinaryArithmetic.h"

#include <QTest>

namespace TEST_FILE {

namespace {

// Said where a whole part from 2^31 up has no bits to show.
constexpr const char* TooLarge = "Too large to show: the magnitude needs more than 31 bits.";

// The horizontal shift between the x coordinates the tests give and where texts and lines sit in
// the recorded picture. Raw comparisons below add it to x but scale only y by the topic scale. The
// loop in bitsEndingAt stops before a column would fall left of picture x 0.
constexpr int Offset = 60;

// Fixture whose helpers read the window's recorded drawing back as strings and colours, and drive
// the value entry through its select buttons and OK button.
class BinaryArithmeticTest : public TopicsTest {
protected:
    static BinaryArithmetic& w() { return BinaryArithmetic::instance(); }
    static const vb::PictureBox* pic() { return w().Picture1(); }

    // Pairs the window's picture with the x offset and the topic scale, so every read below takes
    // coordinates in the units the topic draws in.
    static PictureReading drawing() { return { pic(), Offset, float(drawn::TopicScale) }; }
    // True only when a text is found at the point and its colour is the palette entry given. An
    // empty point gives false, so a missing text fails the colour check as well.
    static bool colourAt(int x, int y, int colour)
    {
        const auto op = drawing().textAt(x, y);
        return op && op->colour == paletteColour(colour);
    }
    // A bit string printed digit by digit ending one column left of x, read
    // right to left until a column holds nothing; `colour` is every digit's.
    static QString bitsEndingAt(int x, int y, std::optional<int> colour = std::nullopt)
    {
        QString bits;
        // Columns are 9 apart and start 8 left of x. For bitsEndingAt(350, 90) the columns read
        // are 342, 333, 324 and so on, until a column is empty or holds more than one character.
        for (int column = x - 8; column > -Offset; column -= 9) {
            const auto op = drawing().textAt(column, y);
            if (!op || op->text.size() != 1)
                break;
            // A digit in the wrong colour turns the whole result into a marker that cannot equal
            // any bit string, so the comparison fails instead of passing on the digits alone.
            if (colour && op->colour != paletteColour(*colour))
                return QStringLiteral("<colour>");
            bits.prepend(op->text);
        }
        // Empty when the first column already holds nothing. The TwosComplement test relies on
        // this for the rows a positive value leaves undrawn.
        return bits;
    }
    // `count` columns ending one column left of x, a blank where a column holds
    // nothing; every digit in `colour`.
    static QString columnsEndingAt(int x, int y, int count, int colour)
    {
        QString out;
        // Unlike bitsEndingAt, exactly `count` columns are read and empty ones are kept as spaces.
        // This lets a carry row with gaps, such as "11111 11", be compared as a whole.
        for (int i = 0; i < count; ++i) {
            const auto op = drawing().textAt(x - 8 - 9 * i, y);
            // The colour is checked only where a digit exists, so blanks never trigger the colour
            // marker.
            if (op && op->colour != paletteColour(colour))
                return QStringLiteral("<colour>");
            out.prepend(op ? op->text : QStringLiteral(" "));
        }
        return out;
    }
    // The sixteen cells of a register row: mantissa sign, bits, exponent sign, bits.
    static QString registerRow(int y)
    {
        // Mantissa sign at x 126, nine mantissa bits at 148 to 308 in steps of 20, exponent sign
        // at 326, and five exponent bits at 348 to 428. With the separators this gives a
        // 19-character string such as "0|001110101|0|01100".
        QString out = drawing().textOf(126, y) + QLatin1Char('|');
        for (int i = 1; i <= 9; ++i)
            out += drawing().textOf(128 + 20 * i, y);
        out += QLatin1Char('|') + drawing().textOf(326, y) + QLatin1Char('|');
        for (int i = 1; i <= 5; ++i)
            out += drawing().textOf(328 + 20 * i, y);
        return out;
    }

    // Opens the value entry for input `index`, types the keys and confirms with OK. The ASSERT
    // only ends this helper early, so a failed load still lets the calling test go on.
    static void typeKeys(int index, const QString& keys)
    {
        QTest::mouseClick(w().SelectButton()->get(index), Qt::LeftButton);
        ASSERT_TRUE(InputForm::instance().isLoaded());
        QTest::keyClicks(&InputForm::instance().InputValue(), keys);
        QTest::mouseClick(&InputForm::instance().OK(), Qt::LeftButton);
    }
    void expectMessage(const char* text, const QString& value)
    {
        // Exactly one message box must have been raised. The list is cleared afterwards, so the
        // next expectation starts with nothing pending.
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(messages.messages()[0].text, QString::fromLatin1(text) + value);
        messages.clear();
    }
    void expectRestricted(const QString& value)
    {
        expectMessage("Your input value is out of range and has been restricted to ", value);
    }
};

// For every sub-topic, checks the prompts with their default labels, the caption heading, the
// toolbar mask, the reset draw offset and scale, and that the picture, not the panel, receives the
// text.
TEST_F(BinaryArithmeticTest, SetUpPerSubTopic)
{
    const struct {
        int subTopic;
        std::vector<std::pair<const char*, const char*>> prompts; // caption, label
        const char* heading;
    } cases[] = {
        { 0, { { "Decimal No.", "(-56.13)" } }, "Sign and Magnitude." },
        { 1, { { "Decimal No.", "(-56.13)" } }, "Ones Complement Numbers." },
        { 2, { { "Integer No.", "(-87)" } }, "Twos Complement Numbers." },
        { 3, { { "Integer No.", "45679" } }, "Decimal to BCD." },
        { 4, { { "Integer No. A", "251" }, { "Integer No. B", "37" } }, "Binary Addition." },
        { 5, { { "Integer No. A", "251" }, { "Integer No. B", "37" } }, "Binary Subtraction." },
        { 6, { { "Mantissa", "233.68" }, { "Exponent", "9" } }, "Floating Point Binary Numbers." },
    };
    for (const auto& c : cases) {
        // Set to a non-zero value before each opening, so the check further down proves that
        // opening a sub-topic resets the offset rather than inheriting it.
        Shared.DrawOffsetX = 33;
        openSubTopic(w(), c.subTopic);
        SCOPED_TRACE(c.subTopic);
        expectPromptRow(w(), c.prompts, QString());
        // The mask value is compared as it stands; the sub-topic is streamed so a failure names
        // the case.
        EXPECT_EQ(Shared.ToolbarMask(90), 7) << c.subTopic;
        EXPECT_EQ(w().Caption(), QStringLiteral("BINARY ARITHMETIC:   ") + QString::fromLatin1(c.heading));
        EXPECT_EQ(Shared.DrawOffsetX, 0);
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
        EXPECT_TRUE(w().Calcbox()->ops(vb::PictureOp::Kind::Text).empty()) << "the panel is never drawn into";
        EXPECT_FALSE(pic()->ops(vb::PictureOp::Kind::Text).empty()) << c.subTopic;
    }
    // No extra buttons on any sub-topic.
    for (int i = 0; i < TopicForm::TriggerCount; ++i)
        EXPECT_TRUE(w().Trigger()->get(i)->isHidden()) << i;
}

// Values typed into one sub-topic survive a recalculation and a resize. Opening any sub-topic then
// puts every value back to its default, including values that belong to other sub-topics.
TEST_F(BinaryArithmeticTest, TypedValuesLastUntilAnotherSubTopicIsOpened)
{
    openSubTopic(w(), 6);
    w().SignedDecimal = 1;
    w().SignedInteger = 2;
    w().BcdNumber = 3;
    w().NumberA = 4;
    w().NumberB = 5;
    w().Mantissa = 6;
    w().Exponent = 7;
    w().results();
    // Widening the window must neither reset the values nor lose the drawn mantissa line checked
    // just below.
    w().setWidth(w().Width() + 600);
    EXPECT_DOUBLE_EQ(w().Mantissa, 6);
    EXPECT_FLOAT_EQ(w().Exponent, 7);
    EXPECT_EQ(drawing().textOf(30, 10), QStringLiteral("Mantissa = 6"));
    openSubTopic(w(), 0);
    // The defaults held carry more digits than the prompt labels in SetUpPerSubTopic show: -56.125
    // appears there as (-56.13) and 233.678 as 233.68.
    EXPECT_FLOAT_EQ(w().SignedDecimal, -56.125f);
    EXPECT_FLOAT_EQ(w().SignedInteger, -87);
    EXPECT_FLOAT_EQ(w().BcdNumber, 45679);
    EXPECT_FLOAT_EQ(w().NumberA, 251);
    EXPECT_FLOAT_EQ(w().NumberB, 37);
    EXPECT_DOUBLE_EQ(w().Mantissa, 233.678);
    EXPECT_FLOAT_EQ(w().Exponent, 9);
}

// The mantissa is held as a Double: its label shows every digit held, where
// the value entry's single-precision text lost some.
TEST_F(BinaryArithmeticTest, TheMantissaLabelShowsTheDoubleHeld)
{
    // The keys typed, the double the window then holds, and the label text. A negative value is
    // labelled in parentheses, as in "(-0.5)".
    const struct {
        const char* keys;
        double held;
        const char* label;
    } cases[] = {
        { "123456789", 123456789, "123456789" },
        { "99999999999", 99999999999, "99999999999" },
        { "233.678", 233.678, "233.678" },
        { "-0.5", -0.5, "(-0.5)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        openSubTopic(w(), 6);
        typeKeys(0, QString::fromLatin1(c.keys));
        EXPECT_DOUBLE_EQ(w().Mantissa, c.held);
        EXPECT_EQ((*w().InputLabel())(0).Caption(), QString::fromLatin1(c.label));
    }
}

// Draws sub-topic 0 for each value and reads back the decimal line, the sign text and its colour,
// the integer and fraction lines, the sign bit and the magnitude.
TEST_F(BinaryArithmeticTest, SignAndMagnitude)
{
    const struct {
        float value;
        const char* decimal;
        const char* signText;
        int signColour;
        const char* integer; // nullptr: no integer line; past 31 bits the reason
        const char* fraction; // nullptr: no fraction line
        const char* signBit;
        const char* magnitude; // the last text at (295, 175)
    } cases[] = {
        { -56.125f, "Decimal Value = -56.125", "(Negative Decimal Number)", 6, "Integer part = 111000",
            "Fractional part = 0.001", "1", "111000.001" },
        { 0, "Decimal Value =  0", "(Positive Decimal Number)", 1, "Integer part = 0", nullptr, "0", "0" },
        { 0.1f, "Decimal Value =  .1", "(Positive Decimal Number)", 1, "Integer part = 0",
            "Fractional part = 0.000110011001", "0", "0.000110011001" },
        { 3e9f, "Decimal Value =  3E+09", "(Positive Decimal Number)", 1, TooLarge, nullptr, nullptr, nullptr },
        { -1e30f, "Decimal Value = -1E+30", "(Negative Decimal Number)", 6, TooLarge, nullptr, nullptr, nullptr },
    };
    for (const auto& c : cases) {
        // Positive values are printed with a leading space in place of the minus sign, which is
        // why the expected texts read "=  0" and "=  .1".
        drawWith(w(), 0, [&] { w().SignedDecimal = c.value; });
        EXPECT_EQ(drawing().textOf(300, 30), QString::fromLatin1(c.decimal)) << c.value;
        EXPECT_TRUE(colourAt(300, 30, 9));
        EXPECT_EQ(drawing().textOf(70, 70), QString::fromLatin1(c.signText)) << c.value;
        EXPECT_TRUE(colourAt(70, 70, c.signColour)) << c.value;
        EXPECT_EQ(drawing().textOf(70, 100), c.integer ? QString::fromLatin1(c.integer) : drawn::noText()) << c.value;
        EXPECT_EQ(drawing().textOf(70, 120), c.fraction ? QString::fromLatin1(c.fraction) : drawn::noText()) << c.value;
        if (!c.signBit) {
            EXPECT_FALSE(drawing().textAt(100, 175)) << "no binary line without the integer bits";
            EXPECT_FALSE(drawing().textAt(280, 175));
            continue;
        }
        EXPECT_EQ(drawing().textOf(100, 175), QStringLiteral("Binary Equivalent ="));
        EXPECT_EQ(drawing().textOf(280, 175), QString::fromLatin1(c.signBit));
        EXPECT_TRUE(colourAt(280, 175, 12));
        // Several texts may be drawn at x 295 on this row. Only the last one drawn is compared,
        // while each of them must be in colour 5.
        const auto ops = pic()->ops(vb::PictureOp::Kind::Text);
        QString last;
        for (const auto& op : ops)
            if (std::fabs(op.p1.x() - (295 + Offset)) < 0.6 && drawn::atY(op, 175, drawn::TopicScale)) {
                last = op.text;
                EXPECT_EQ(op.colour, paletteColour(5));
            }
        EXPECT_EQ(last, QString::fromLatin1(c.magnitude)) << c.value;
    }
}

// A value typed whose magnitude the 32-bit form cannot hold: the picture says
// why its bits are not shown, where the integer part would stand.
TEST_F(BinaryArithmeticTest, AMagnitudePast31BitsSaysWhyItIsNotShown)
{
    // Goes through the real value entry rather than setting the field directly. No range message
    // may appear, the reason must be drawn in colour 4, and textsOutsideOrOver must report nothing
    // for the picture.
    const struct {
        int subTopic;
        const char* typed;
        int valueX, valueY;
        const char* value;
        int reasonX, reasonY;
    } cases[] = {
        { 0, "3000000000", 300, 30, "Decimal Value =  3E+09", 70, 100 },
        { 1, "-3000000000", 300, 50, "Decimal Number = -3E+09", 90, 90 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openSubTopic(w(), c.subTopic);
        messages.clear();
        enterValue(w(), 0, QString::fromLatin1(c.typed));
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_EQ(drawing().textOf(c.valueX, c.valueY), QString::fromLatin1(c.value));
        EXPECT_EQ(drawing().textOf(c.reasonX, c.reasonY), QString::fromLatin1(TooLarge));
        EXPECT_TRUE(colourAt(c.reasonX, c.reasonY, 4));
        EXPECT_EQ(textsOutsideOrOver(*pic()), QStringList {});
    }
}

TEST_F(BinaryArithmeticTest, OnesComplement)
{
    // Each sign bit is drawn at x 330 in colour 12. Both bit rows start at x 345 in colour 2, and
    // the sign text sits at (70, 270).
    const struct {
        float value;
        const char* integer;
        const char* rows[2]; // sign and magnitude, ones complement (x 345)
        const char* signBit;
        const char* signText;
        int signColour;
    } cases[] = {
        { -56.125f, "Integer part = 111000", { "111000.001", "000111.110" }, "1", "(Negative Decimal Number)", 5 },
        { 5, "Integer part = 0101", { "0101", "0101" }, "0", "(Positive Decimal Number)", 1 },
        { -5, "Integer part = 0101", { "0101", "1010" }, "1", "(Negative Decimal Number)", 5 },
        { 0, "Integer part = 0", { "0", "0" }, "0", "(Positive Decimal Number)", 1 },
    };
    for (const auto& c : cases) {
        drawWith(w(), 1, [&] { w().SignedDecimal = c.value; });
        EXPECT_EQ(drawing().textOf(90, 90), QString::fromLatin1(c.integer)) << c.value;
        EXPECT_EQ(drawing().textOf(70, 270), QString::fromLatin1(c.signText)) << c.value;
        EXPECT_TRUE(colourAt(70, 270, c.signColour)) << c.value;
        const int ys[] = { 150, 175 };
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(drawing().textOf(330, ys[r]), QString::fromLatin1(c.signBit)) << c.value;
            EXPECT_TRUE(colourAt(330, ys[r], 12));
            EXPECT_EQ(drawing().textOf(345, ys[r]), QString::fromLatin1(c.rows[r])) << c.value << " row " << r;
            EXPECT_TRUE(colourAt(345, ys[r], 2));
        }
    }
    // An empty setter draws the default value -56.125, which brings in the fraction line. For the
    // whole value 5 that line disappears.
    drawWith(w(), 1, [] {});
    EXPECT_EQ(drawing().textOf(300, 50), QStringLiteral("Decimal Number = -56.125"));
    EXPECT_EQ(drawing().textOf(150, 150), QStringLiteral("Sign and Magnitude"));
    EXPECT_EQ(drawing().textOf(150, 175), QStringLiteral("1's Complement"));
    EXPECT_EQ(drawing().textOf(90, 110), QStringLiteral("Fractional part = 0.001"));
    drawWith(w(), 1, [] { w().SignedDecimal = 5; });
    EXPECT_EQ(drawing().textOf(150, 150), QStringLiteral("Sign and Magnitude"));
    EXPECT_FALSE(drawing().textAt(90, 110));
    // Beyond a 32-bit whole part: the value, its sign and why no bits are shown.
    drawWith(w(), 1, [] { w().SignedDecimal = -5e12f; });
    EXPECT_EQ(drawing().textOf(300, 50), QStringLiteral("Decimal Number = -5E+12"));
    EXPECT_EQ(drawing().textOf(70, 270), QStringLiteral("(Negative Decimal Number)"));
    EXPECT_EQ(drawing().textOf(90, 90), QString::fromLatin1(TooLarge));
    EXPECT_FALSE(drawing().textAt(345, 150));
    EXPECT_FALSE(drawing().textAt(345, 175));
}

TEST_F(BinaryArithmeticTest, TwosComplement)
{
    // The three strings are the eight-bit rows in the order they are drawn: sign and magnitude,
    // ones complement, twos complement.
    const struct {
        float value;
        const char* bits[3]; // sign and magnitude, ones complement, twos complement
        const char* signBit;
        const char* signText;
    } cases[] = {
        { -87, { "01010111", "10101000", "10101001" }, "1", "(Negative Integer Number)" },
        { -1, { "00000001", "11111110", "11111111" }, "1", "(Negative Integer Number)" },
        { -255, { "11111111", "00000000", "00000001" }, "1", "(Negative Integer Number)" },
        { 87, { "01010111", "01010111", "01010111" }, "0", "(Positive Integer Number)" },
        { 0, { "00000000", "00000000", "00000000" }, "0", "(Positive Integer Number)" },
    };
    for (const auto& c : cases) {
        drawWith(w(), 2, [&] { w().SignedInteger = c.value; });
        const bool negative = c.value < 0;
        EXPECT_EQ(drawing().textOf(70, 70), QStringLiteral("Binary String ") + c.bits[0]) << c.value;
        // Row colours: 2 for the magnitude and 6 for the complement. The copy of the complement in
        // colour 5 and the lone "1" in colour 0 form the addition, and they are drawn only for
        // negative values.
        EXPECT_EQ(bitsEndingAt(350, 90, 2), QString::fromLatin1(c.bits[0])) << c.value;
        EXPECT_EQ(bitsEndingAt(350, 110, 6), QString::fromLatin1(c.bits[1])) << c.value;
        EXPECT_EQ(bitsEndingAt(350, 130, 5), negative ? QString::fromLatin1(c.bits[1]) : QString()) << c.value;
        EXPECT_EQ(bitsEndingAt(350, 150, 0), negative ? QStringLiteral("1") : QString()) << c.value;
        // The twos complement result appears three times in colour 8: as the sum at y 175, after
        // the sign bit is restored at y 195, and as the final number at y 255.
        for (int y : { 175, 195, 255 })
            EXPECT_EQ(bitsEndingAt(350, y, 8), QString::fromLatin1(c.bits[2])) << c.value << " y " << y;
        // The sign bit is repeated in colour 12 on four of these rows, but not on the sum row at y
        // 175 or on the addition rows.
        for (int y : { 90, 110, 195, 255 }) {
            EXPECT_EQ(drawing().textOf(265, y), QString::fromLatin1(c.signBit)) << c.value << " y " << y;
            EXPECT_TRUE(colourAt(265, y, 12));
        }
        EXPECT_EQ(drawing().textOf(170, 290), QString::fromLatin1(c.signText));
        EXPECT_EQ(drawing().textOf(70, 150), negative ? QStringLiteral("Add 1") : drawn::noText());
        EXPECT_EQ(drawing().textOf(380, 175), negative ? QStringLiteral("Sum of above two rows.") : drawn::noText());
    }
    // Texts that do not depend on the value are checked once, on the default of -87.
    drawWith(w(), 2, [] {});
    EXPECT_EQ(drawing().textOf(50, 20), QStringLiteral("Integer Number = -87"));
    EXPECT_EQ(drawing().textOf(80, 255), QStringLiteral("2's Complement Number"));
    EXPECT_TRUE(colourAt(80, 255, 9));
    EXPECT_EQ(drawing().textOf(70, 195), QStringLiteral("Restore sign bit"));
    EXPECT_EQ(drawing().textOf(430, 68), QStringLiteral("1 + 1 = 0 carry 1"));
}

TEST_F(BinaryArithmeticTest, DecimalToBcd)
{
    // The default 45679 gives the binary equivalent 1011001001101111 (32768 + 8192 + 4096 + 512 +
    // 64 + 32 + 15). Below it come one four-bit group per decimal digit, placed 90 apart from x
    // 70.
    drawWith(w(), 3, [] {});
    EXPECT_EQ(drawing().textOf(30, 30), QStringLiteral("Decimal Number =  45679"));
    EXPECT_EQ(drawing().textOf(30, 50), QStringLiteral("Binary Equivalent = 1011001001101111"));
    const char* groups[] = { "0100", "0101", "0110", "0111", "1001" };
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(drawing().textOf(70 + 90 * k, 120), QString::fromLatin1(groups[k])) << k;
    EXPECT_EQ(drawing().textOf(80, 250), QStringLiteral("BCD coded =  0100 0101 0110 0111 1001"));
    EXPECT_EQ(drawn::line(pic(), 82), QStringLiteral("(10000's)(1000's)(100's)(10's)(1's)"));
    // The table: rows 10 to 15 in colour 8, the others in 9 and 2.
    for (int i = 0; i < 16; ++i) {
        const int y = 40 + 10 * i;
        bool sawCode = false;
        // Looks for four-character codes right of x 490 on each table row. This check tells rows
        // apart by colour 8 for 10 and up and colour 2 below that.
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text))
            if (drawn::atY(op, y, drawn::TopicScale) && op.p1.x() > 490 + Offset && op.text.size() == 4) {
                sawCode = true;
                EXPECT_EQ(op.colour, paletteColour(i >= 10 ? 8 : 2)) << i;
            }
        EXPECT_TRUE(sawCode) << i;
    }

    // Each case lists where the place-value headings above the groups sit and what they say, one
    // heading per decimal digit.
    const struct {
        float value;
        std::vector<std::pair<int, const char*>> headings;
    } cases[] = {
        { 10, { { 60, "(10's)" }, { 160, "(1's)" } } },
        { 9, { { 60, "(1's)" } } },
        { 123, { { 60, "(100's)" }, { 160, "(10's)" }, { 255, "(1's)" } } },
    };
    for (const auto& c : cases) {
        drawWith(w(), 3, [&] { w().BcdNumber = c.value; });
        for (const auto& [x, text] : c.headings) {
            EXPECT_EQ(drawing().textOf(x, 82), QString::fromLatin1(text)) << c.value;
            EXPECT_TRUE(colourAt(x, 82, 12));
        }
        // Counting every text on the heading row ensures that a shorter number leaves no heading
        // behind from a longer one.
        int headings = 0;
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text))
            headings += drawn::atY(op, 82, drawn::TopicScale);
        EXPECT_EQ(headings, int(c.headings.size())) << c.value;
    }
}

TEST_F(BinaryArithmeticTest, BinaryAdditionWithItsCarries)
{
    // a and b are given in the order entered. The rows and the heading put the larger number
    // first, while the decimal check column keeps the entered order.
    const struct {
        float a, b;
        const char* heading;
        const char* rows[2]; // the larger number first
        const char* result;
        const char* check[3]; // in the order entered
        const char* carries; // right to left from x 282; "1" in colour 4, "0" in white
    } cases[] = {
        { 251, 37, "Decimal Addition    251 +  37", { "11111011", "00100101" }, "100100000", { "251", "+ 37", "288" },
            "11111111" },
        { 8, 25, "Decimal Addition    25 +  8", { "11001", "01000" }, "100001", { "8", "+ 25", "33" }, "11000" },
        { 1, 1, "Decimal Addition    1 +  1", { "0001", "0001" }, "0010", { "1", "+ 1", "2" }, "0001" },
    };
    for (const auto& c : cases) {
        drawWith(w(), 4, [&] {
            w().NumberA = c.a;
            w().NumberB = c.b;
        });
        EXPECT_EQ(drawing().textOf(50, 30), QString::fromLatin1(c.heading));
        EXPECT_EQ(bitsEndingAt(300, 125, 6), QString::fromLatin1(c.rows[0])) << c.a;
        EXPECT_EQ(bitsEndingAt(300, 140, 2), QString::fromLatin1(c.rows[1])) << c.a;
        // The sum appears twice in colour 9, at y 91 and y 170.
        EXPECT_EQ(bitsEndingAt(300, 91, 9), QString::fromLatin1(c.result)) << c.a;
        EXPECT_EQ(bitsEndingAt(300, 170, 9), QString::fromLatin1(c.result)) << c.a;
        const int checkY[] = { 150, 165, 185 };
        for (int i = 0; i < 3; ++i) {
            const auto ops = pic()->ops(vb::PictureOp::Kind::Text);
            bool found = false;
            for (const auto& op : ops)
                found |= op.text == QString::fromLatin1(c.check[i]) && drawn::atY(op, checkY[i], drawn::TopicScale)
                    && op.p1.x() < 500 + Offset && op.p1.x() > 440 + Offset;
            EXPECT_TRUE(found) << c.a << " check " << i;
        }
        const QString carries = QString::fromLatin1(c.carries);
        // Zero carries are drawn too, in colour 15. The check after the loop makes sure that
        // nothing extra is drawn one column further left.
        for (int i = 0; i < carries.size(); ++i) {
            const int x = 282 - 9 * i;
            const QChar mark = carries[carries.size() - 1 - i];
            EXPECT_EQ(drawing().textOf(x, 185), QString(mark)) << c.a << " carry " << i;
            EXPECT_TRUE(colourAt(x, 185, mark == QLatin1Char('1') ? 4 : 15)) << c.a << " carry " << i;
        }
        EXPECT_FALSE(drawing().textAt(282 - 9 * int(carries.size()), 185)) << c.a;
    }
    // The sum's second line is as wide as its text and ends at x 500.
    drawWith(w(), 4, [] {});
    int sumLines = 0;
    // Line positions are compared directly: x is offset but not scaled, while y is scaled by 1.28.
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Line))
        sumLines += std::fabs(op.p1.x() - (500 + Offset)) < 0.6 && std::fabs(op.p1.y() - 180 * 1.28) < 0.6;
    EXPECT_EQ(sumLines, 2);
}

TEST_F(BinaryArithmeticTest, BinarySubtractionByAddingTheComplement)
{
    // Rows hold A, B and the twos complement of B. As the last case shows, the larger value always
    // ends up as A.
    const struct {
        float a, b;
        const char* rows[3]; // A, B, the twos complement of B
        const char* result;
        const char* carries;
        const char* discarded;
        const char* difference;
    } cases[] = {
        { 251, 37, { "11111011", "00100101", "11011011" }, "111010110", "11111 11", "11010110", "=  214" },
        { 37, 37, { "00100101", "00100101", "11011011" }, "100000000", "11111111", "00000000", "=  0" },
        { 1, 255, { "11111111", "00000001", "11111111" }, "111111110", "11111111", "11111110", "=  254" },
    };
    for (const auto& c : cases) {
        drawWith(w(), 5, [&] {
            w().NumberA = c.a;
            w().NumberB = c.b;
        });
        EXPECT_EQ(bitsEndingAt(300, 50, 6), QString::fromLatin1(c.rows[0])) << c.a;
        EXPECT_EQ(bitsEndingAt(300, 70, 2), QString::fromLatin1(c.rows[1])) << c.a;
        EXPECT_EQ(bitsEndingAt(300, 135, 6), QString::fromLatin1(c.rows[0])) << c.a;
        EXPECT_EQ(bitsEndingAt(300, 150, 2), QString::fromLatin1(c.rows[2])) << c.a;
        EXPECT_EQ(bitsEndingAt(300, 175, 9), QString::fromLatin1(c.result)) << c.a;
        // The carry row is read as eight fixed columns in colour 4, so gaps show up as spaces.
        EXPECT_EQ(columnsEndingAt(291, 190, 8, 4), QString::fromLatin1(c.carries)) << c.a;
        // The result with its carry bit discarded is drawn in colour 5.
        EXPECT_EQ(bitsEndingAt(300, 225, 5), QString::fromLatin1(c.discarded)) << c.a;
        EXPECT_EQ(drawing().textOf(355, 225), QString::fromLatin1(c.difference)) << c.a;
    }
    drawWith(w(), 5, [] {});
    EXPECT_EQ(drawing().textOf(50, 30), QStringLiteral("Decimal Subtraction   251 -  37"));
    EXPECT_EQ(drawing().textOf(30, 225), QStringLiteral("Discard carry bit."));
    // The base mark follows where "=  214" ended, lowered and smaller.
    const auto difference = drawing().textAt(355, 225);
    ASSERT_TRUE(difference);
    bool mark = false;
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text))
        if (op.text == QStringLiteral("10") && drawn::atY(op, 228, drawn::TopicScale)) {
            mark = true;
            EXPECT_GT(op.p1.x(), difference->p1.x() + 20);
            EXPECT_LT(op.font.size, difference->font.size);
            EXPECT_EQ(op.colour, paletteColour(5));
        }
    EXPECT_TRUE(mark);
}

TEST_F(BinaryArithmeticTest, FloatingPointRegister)
{
    // The default mantissa 233.678 with exponent 9 gives the ordinary form 233678000000, that is
    // 0.233678 with exponent 12.
    drawWith(w(), 6, [] {});
    EXPECT_EQ(drawing().textOf(30, 10), QStringLiteral("Mantissa = 233.678"));
    EXPECT_TRUE(colourAt(30, 10, 4));
    EXPECT_EQ(drawing().textOf(30, 30), QStringLiteral("Exponent = 9"));
    EXPECT_EQ(drawing().textOf(30, 70), QStringLiteral("Ordinary form = 233678000000"));
    EXPECT_EQ(drawing().textOf(30, 90), QStringLiteral("Decimal floating point mantissa = 0.233678"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral(", exponent = 12")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 233678000000")));
    EXPECT_EQ(drawing().textOf(120, 275), QStringLiteral("Normalised."));
    // The raised exponents of the standard form and the check line.
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("9")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("12")));
    EXPECT_EQ(
        drawing().textOf(30, 50), QStringLiteral("Standard form = 233.678 ") + QChar(0xD7) + QStringLiteral(" 10"));

    const struct {
        double mantissa;
        float exponent;
        // Each case gives the first register row at y 193, the normalised row at y 293, and the
        // mantissa line.
        const char* first;
        const char* normalised;
        const char* mantissaText;
    } cases[] = {
        { 233.678, 9, "0|001110101|0|01100", "0|111010100|0|01010", "Mantissa = 233.678" },
        { -233.678, 9, "1|110001011|0|01100", "1|110001011|0|01100", "Mantissa = -233.678" },
        { 0.05, 0, "0|000011001|0|00000", "0|110010000|1|11100", "Mantissa = .05" },
        { 0, 9, "0|000000000|0|01001", "0|000000000|1|11111", "Mantissa = 0" },
        { 0.5, -12, "0|100000000|1|10100", "0|100000000|1|10100", "Mantissa = .5" },
    };
    for (const auto& c : cases) {
        drawWith(w(), 6, [&] {
            w().Mantissa = c.mantissa;
            w().Exponent = c.exponent;
        });
        EXPECT_EQ(registerRow(193), QString::fromLatin1(c.first)) << c.mantissa;
        EXPECT_EQ(registerRow(293), QString::fromLatin1(c.normalised)) << c.mantissa;
        EXPECT_EQ(drawing().textOf(30, 10), QString::fromLatin1(c.mantissaText)) << c.mantissa;
    }
    drawWith(w(), 6, [] { w().Mantissa = -233.678; });
    EXPECT_EQ(drawing().textOf(30, 70), QStringLiteral("Ordinary form = -233678000000"));
    EXPECT_EQ(drawing().textOf(30, 90), QStringLiteral("Decimal floating point mantissa = -0.233678"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= -233678000000")));
    // Two register frames of sixteen cells each.
    int cells = 0;
    for (const auto& op : pic()->log())
        cells += (op.kind == vb::PictureOp::Kind::FilledBox || (op.kind == vb::PictureOp::Kind::Box && op.filled))
            && std::fabs(op.p2.x() - op.p1.x() - 20) < 0.6;
    EXPECT_EQ(cells, 32);
}

TEST_F(BinaryArithmeticTest, TypedValuesAndTheirLimits)
{
    // Sub-topic 2 limits the integer to -255 to 255. The label shows the limited value, with
    // parentheses when it is negative.
    openSubTopic(w(), 2);
    typeKeys(0, QStringLiteral("300"));
    expectRestricted(QStringLiteral("255"));
    EXPECT_FLOAT_EQ(w().SignedInteger, 255);
    EXPECT_EQ(label(w(), 0), QStringLiteral("255"));
    typeKeys(0, QStringLiteral("-300"));
    expectRestricted(QStringLiteral("(-255)"));
    EXPECT_FLOAT_EQ(w().SignedInteger, -255);
    EXPECT_EQ(label(w(), 0), QStringLiteral("(-255)"));
    // Typing a value also redraws the picture: -255 shows its twos complement 00000001.
    EXPECT_EQ(bitsEndingAt(350, 175), QStringLiteral("00000001"));

    openSubTopic(w(), 3);
    // The BCD number is capped at five digits, at 99999.
    typeKeys(0, QStringLiteral("123456"));
    expectRestricted(QStringLiteral("99999"));
    EXPECT_FLOAT_EQ(w().BcdNumber, 99999);

    const struct {
        int subTopic;
        int index;
        const char* keys;
        const char* message; // nullptr: none
        const char* value;
        float held;
    } cases[] = {
        { 4, 0, "0", "Your input value is out of range and must be greater than ", "1", 1 },
        { 4, 1, "5000", "Your input value is out of range and has been restricted to ", "1000", 1000 },
        { 4, 0, "999", nullptr, "", 999 },
        { 5, 0, "300", "Your input value is out of range and has been restricted to ", "255", 255 },
        { 5, 1, "0", "Your input value is out of range and must be greater than ", "1", 1 },
        { 5, 1, "255", nullptr, "", 255 },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        messages.clear();
        typeKeys(c.index, QString::fromLatin1(c.keys));
        if (c.message) {
            expectMessage(c.message, QString::fromLatin1(c.value));
        } else {
            EXPECT_TRUE(messages.messages().empty()) << c.keys;
        }
        // The index selects which number the case typed into: 0 for A and 1 for B.
        EXPECT_FLOAT_EQ(c.index == 0 ? w().NumberA : w().NumberB, c.held) << c.subTopic << " " << c.keys;
    }

    openSubTopic(w(), 6);
    // The exponent is limited to -12 to 12. A mantissa of -12345678.9 is accepted without a
    // message and is held exactly as a double.
    typeKeys(1, QStringLiteral("15"));
    expectRestricted(QStringLiteral("12"));
    EXPECT_FLOAT_EQ(w().Exponent, 12);
    typeKeys(1, QStringLiteral("-15"));
    expectRestricted(QStringLiteral("(-12)"));
    EXPECT_FLOAT_EQ(w().Exponent, -12);
    typeKeys(0, QStringLiteral("-12345678.9"));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_DOUBLE_EQ(w().Mantissa, -12345678.9);
    EXPECT_FLOAT_EQ(w().Exponent, -12) << "the other value stays";

    // Sub-topics 0 and 1 put no limit on the signed decimal. Large, tiny and negative values are
    // all held as the single-precision conversion of the typed text.
    for (int subTopic : { 0, 1 }) {
        openSubTopic(w(), subTopic);
        messages.clear();
        for (const char* keys : { "-98765432109", "0.001", "-7" }) {
            typeKeys(0, QString::fromLatin1(keys));
            EXPECT_TRUE(messages.messages().empty()) << subTopic << " " << keys;
            EXPECT_FLOAT_EQ(w().SignedDecimal, float(vb::Val(QString::fromLatin1(keys)))) << keys;
        }
    }
}

} // namespace

} // namespace TEST_FILE
