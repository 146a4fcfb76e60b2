// The binary numbers window: its set-up per sub-topic, each drawing on the
// recorded picture and calculations panel, and typed values through the value
// entry's own keys. (The text primitives print texts without outer blanks.)
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "topics/programming/BinaryNumbers.h"

#include <QTest>
#include <map>

namespace TEST_FILE {

namespace {

// Checks the binary numbers window end to end: each test opens a sub-topic, or redraws one with a
// value set directly, then reads back the texts, lines, colours and ink boxes that the picture and
// the calculations panel recorded. Sub-topics 0 to 7 pair decimal with binary, octal and
// hexadecimal in both directions. Values arrive either as fields set inside a drawWith setter or
// as keys typed through typeKeys, which also exercises the entry's range limits and messages.
// Offset is the horizontal shift between the x positions given to drawing() and the raw op
// positions, so raw comparisons add it.
constexpr int Offset = 60;

class BinaryNumbersTest : public TopicsTest {
protected:
    // All helpers and tests act on this one instance, returned by reference.
    static BinaryNumbers& w() { return BinaryNumbers::instance(); }

    // The drawing with its offset applied, and the panel.
    static PictureReading drawing() { return { w().Picture1(), Offset, float(drawn::TopicScale) }; }
    // Panel reads use no offset and a scale of 1, so panel coordinates are taken exactly as drawn,
    // unlike the drawing's.
    static PictureReading panel() { return { w().Calcbox(), 0, 1 }; }
    // Every text on row y, in the order drawn.
    static QStringList row(vb::PictureBox* picture, int y, double scale = drawn::TopicScale)
    {
        // Matching goes through atY at the given scale, so panel rows must be read with a scale of
        // 1. The order kept is the order of the recorded ops, which the sum-line checks rely on.
        QStringList out;
        for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
            if (drawn::atY(op, y, scale))
                out << op.text;
        return out;
    }
    static int count(vb::PictureBox* picture, const QString& text)
    {
        // Only exact matches count, so a text with extra blanks or an added sign is not counted.
        int n = 0;
        for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
            n += op.text == text;
        return n;
    }

    // Types the keys into the value entry the prompt opens and presses OK.
    static void typeKeys(const QString& keys)
    {
        // Button 0 is the one prompt button shown in every sub-topic, so clicking it opens the
        // value entry. The fatal assert below ends only this helper, not the calling test.
        QTest::mouseClick(w().SelectButton()->get(0), Qt::LeftButton);
        ASSERT_TRUE(InputForm::instance().isLoaded());
        QTest::keyClicks(&InputForm::instance().InputValue(), keys);
        QTest::mouseClick(&InputForm::instance().OK(), Qt::LeftButton);
    }
    void expectRangeMessage(const QString& limit)
    {
        // Exactly one message must be recorded, so any message left over from earlier makes this
        // fail. The later sections clear the list before typing.
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(messages.messages()[0].text,
            QStringLiteral("Your input value is out of range and has been restricted to ") + limit);
    }
};

TEST_F(BinaryNumbersTest, SetUpPerSubTopic)
{
    // Each row gives a sub-topic's default prompt, label, toolbar mask and caption heading. Labels
    // show the defaults as formatted: 25.48 for the stored 25.479, and a trailing o or h for octal
    // and hex.
    const struct {
        int subTopic;
        const char* prompt;
        const char* label;
        int mask;
        const char* heading;
    } cases[] = {
        { 0, "Integer <= 255", "125", 7, "Simple Decimal To Binary." },
        { 1, "Binary Value", "11011011", 7, "Simple Binary to Decimal." },
        { 2, "Decimal No.", "25.48", 7, "Decimal To Binary." },
        { 3, "Binary No.", "1101.101", 15, "Binary to Decimal." },
        { 4, "Decimal No.", "25.479", 7, "Decimal to Octal." },
        { 5, "Octal No.", " 127.521o", 15, "Octal to Decimal." },
        { 6, "Decimal No.", "25.48", 7, "Decimal to Hexadecimal." },
        { 7, "Hex No.", "AA23.16h", 15, "Hexadecimal to Decimal." },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(prompt(w(), 0), QString::fromLatin1(c.prompt)) << c.subTopic;
        EXPECT_EQ(label(w(), 0), QString::fromLatin1(c.label)) << c.subTopic;
        EXPECT_EQ(Shared.ToolbarMask(89), c.mask) << c.subTopic;
        EXPECT_EQ(w().Caption(), QStringLiteral("BINARY NUMBERS:   ") + QString::fromLatin1(c.heading));
        EXPECT_FALSE(w().SelectButton()->get(0)->isHidden());
        // Only select button 0 is visible; buttons 1 up to PromptCount − 1 stay hidden in every
        // sub-topic.
        for (int i = 1; i < TopicForm::PromptCount; ++i)
            EXPECT_TRUE(w().SelectButton()->get(i)->isHidden()) << c.subTopic << " " << i;
        // Every sub-topic leaves the shared drawing offset at 0 and the scale at 1.28.
        EXPECT_EQ(Shared.DrawOffsetX, 0);
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
    }
}

TEST_F(BinaryNumbersTest, AnotherSubTopicRestoresEveryDefault)
{
    openSubTopic(w(), 3);
    // These fields are changed while sub-topic 3 is open. Opening sub-topic 0 must then restore
    // all six, including those that only other sub-topics use.
    w().SimpleDecimalValue = 7;
    w().BinaryValue = QStringLiteral("1");
    w().DecimalValue = 3;
    w().MixedBinaryValue = 1;
    w().OctalValue = 7;
    w().HexValue = QStringLiteral("F");
    openSubTopic(w(), 0);
    EXPECT_FLOAT_EQ(w().SimpleDecimalValue, 125);
    EXPECT_EQ(w().BinaryValue, QStringLiteral("11011011"));
    // The stored decimal default keeps three places, though sub-topic 2's label shows it rounded
    // to 25.48.
    EXPECT_FLOAT_EQ(w().DecimalValue, 25.479f);
    EXPECT_DOUBLE_EQ(w().MixedBinaryValue, 1101.101);
    EXPECT_DOUBLE_EQ(w().OctalValue, 127.521);
    EXPECT_EQ(w().HexValue, QStringLiteral("AA23.16"));
}

TEST_F(BinaryNumbersTest, SimpleDecimalToBinaryRows)
{
    // Rows count divisions by 2. For 125: 62 r1, 31 r0, 15 r1, 7 r1, 3 r1, 1 r1, 0 r1, which is
    // seven rows. Read bottom up, the remainders give 1111101, padded to 01111101. Both 0 and 1
    // need a single row.
    const struct {
        float value;
        int rows;
        const char* first[3]; // quotient, remainder, dividend of the first row
        const char* result;
    } cases[] = {
        { 125, 7, { "62", "Remainder  1", "125" }, "Binary Equivalent = 01111101" },
        { 255, 8, { "127", "Remainder  1", "255" }, "Binary Equivalent = 11111111" },
        { 0, 1, { "0", "Remainder  0", "0" }, "Binary Equivalent = 00000000" },
        { 1, 1, { "0", "Remainder  1", "1" }, "Binary Equivalent = 00000001" },
    };
    for (const auto& c : cases) {
        drawWith(w(), 0, [&] { w().SimpleDecimalValue = c.value; });
        // The result sits at (250, 295) in palette colour 9 for every value.
        EXPECT_EQ(drawing().textOf(250, 295), QString::fromLatin1(c.result)) << c.value;
        EXPECT_EQ(drawing().textAt(250, 295)->colour, paletteColour(9));
        int rows = 0;
        // Rows are 35 apart from y 20; a row counts when a remainder text stands at x 160.
        for (int y = 20; y < 300; y += 35)
            rows += drawing().textAt(160, y).has_value();
        EXPECT_EQ(rows, c.rows) << c.value;
        EXPECT_EQ(drawing().textOf(90, 20), QStringLiteral("="));
        EXPECT_EQ(drawing().textOf(160, 20), QString::fromLatin1(c.first[1])) << c.value;
        // The first quotient only has to appear somewhere, since texts such as 0 can occur several
        // times.
        EXPECT_GT(count(w().Picture1(), QString::fromLatin1(c.first[0])), 0) << c.value;
        EXPECT_TRUE(drawn::hasText(w().Picture1(), QString::fromLatin1(c.first[2]))) << c.value;
        // One arrow between each two rows, from the quotient down to the next dividend.
        int arrows = 0;
        // Arrow lines are matched by their two end x positions in raw coordinates, Offset added,
        // within 0.6 pixel.
        for (const auto& line : w().Picture1()->ops(vb::PictureOp::Kind::Line))
            arrows += std::abs(line.p1.x() - (120 + Offset)) < 0.6 && std::abs(line.p2.x() - (80 + Offset)) < 0.6;
        EXPECT_EQ(arrows, c.rows - 1) << c.value;
    }
    // drawWith reopens the sub-topic before running its setter, so an empty setter draws the
    // default 125 even though the loop last set 1.
    drawWith(w(), 0, [] {});
    EXPECT_EQ(drawing().textOf(320, 35), QStringLiteral("Decimal Number = 125"));
    EXPECT_EQ(drawing().textAt(320, 35)->colour, paletteColour(1));
    // The quotient ends a blank short of x 145.
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
        if (op.text == QStringLiteral("62")) {
            // The raw start x is compared, so this quotient's op must begin left of 145 + Offset.
            EXPECT_LT(op.p1.x(), 145 + Offset);
        }
}

TEST_F(BinaryNumbersTest, SimpleBinaryToDecimalRows)
{
    // 101 is shown padded to eight digits. The digit rows run from the LSB at y 10, 32 apart, to y
    // 234 beside the MSB mark.
    drawWith(w(), 1, [] { w().BinaryValue = QStringLiteral("101"); });
    EXPECT_EQ(drawing().textOf(250, 50), QStringLiteral("Binary Number = 00000101"));
    EXPECT_EQ(drawing().textOf(10, 15), QStringLiteral("LSB"));
    EXPECT_EQ(drawing().textOf(10, 236), QStringLiteral("MSB"));
    EXPECT_EQ(drawing().textOf(200, 300), QStringLiteral("Decimal Equivalent =  5"));
    // Each term is the digit times its weight from the LSB: 101 gives 1, 0, 4, then zeros.
    const char* terms[] = { "1", "0", "4", "0", "0", "0", "0", "0" };
    for (int k = 0; k < 8; ++k) {
        const QStringList texts = row(w().Picture1(), 10 + 32 * k);
        // Every digit row holds exactly four texts, with the weighted term last.
        ASSERT_EQ(texts.size(), 4) << k;
        EXPECT_EQ(texts[3], QString::fromLatin1(terms[k])) << k;
    }
    // The sum line: eight terms joined by pluses, the last without one, then
    // the total after it; nothing is covered.
    const QStringList sum = row(w().Picture1(), 280);
    // Row order is recording order, so this also checks that the terms are drawn LSB first.
    EXPECT_EQ(sum, (QStringList { "1 +", "0 +", "4 +", "0 +", "0 +", "0 +", "0 +", "0", "=  5" }));
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
        if (drawn::atY(op, 280, drawn::TopicScale)) {
            // Every text on the sum line, totals included, uses palette colour 12.
            EXPECT_EQ(op.colour, paletteColour(12)) << op.text.toStdString();
        }
    // 11011011 read from the LSB gives 1, 2, 0, 8, 16, 0, 64 and 128, which total 219.
    drawWith(w(), 1, [] { w().BinaryValue = QStringLiteral("11011011"); });
    EXPECT_EQ(
        row(w().Picture1(), 280), (QStringList { "1 +", "2 +", "0 +", "8 +", "16 +", "0 +", "64 +", "128", "=  219" }));
}

// The 128 row, the widest: its numbers stand a blank's width clear of the "×"
// before them and of the "=" between, at the picture's own text widths.
TEST_F(BinaryNumbersTest, TheWidestBinaryRowKeepsItsNumbersClearOfItsSigns)
{
    // With all ones, the MSB row at y 234 carries 128 both in its place text and as its term.
    drawWith(w(), 1, [] { w().BinaryValue = QStringLiteral("11111111"); });
    const vb::PictureBox& picture = *w().Picture1();
    // Texts are keyed by content; emplace keeps the first op if a text repeats on the row.
    std::map<QString, vb::PictureOp> row;
    for (const auto& op : picture.ops(vb::PictureOp::Kind::Text))
        if (drawn::atY(op, 234, drawn::TopicScale))
            row.emplace(op.text, op);
    const QString times = QStringLiteral("1 ") + QChar(0x00D7);
    const QString place = QStringLiteral("128   =");
    const QString term = QStringLiteral("128");
    // All three texts must exist before their ink boxes are compared.
    ASSERT_TRUE(row.count(times) && row.count(place) && row.count(term));
    std::map<QString, QRectF> ink;
    for (const auto& [text, op] : row)
        ink[text] = textInk(picture, op);
    // The required gap is one space's advance in the row's own font, measured between ink boxes
    // rather than draw positions.
    const double blank = QFontMetricsF(picture.qtFont(row[term].font)).horizontalAdvance(QLatin1Char(' '));
    EXPECT_GE(ink[place].left() - ink[times].right(), blank) << "128 after the times sign";
    EXPECT_GE(ink[term].left() - ink[place].right(), blank) << "128 after the equals sign";
}

TEST_F(BinaryNumbersTest, DecimalToBinaryRows)
{
    drawWith(w(), 2, [] {});
    EXPECT_EQ(drawing().textOf(340, 5), QStringLiteral("rounded to two decimal places"));
    EXPECT_EQ(drawing().textOf(250, 20), QStringLiteral("Decimal Number = 25.48"));
    // 25 halves to 12, 6, 3 and 1, one dividend per row, 12 apart from y 52.
    const char* dividends[] = { "25", "12", "6", "3", "1" };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row(w().Picture1(), 52 + 12 * i).value(0), QString::fromLatin1(dividends[i])) << i;
    // Halving stops after dividend 1, so the next row must not show a 0 dividend.
    EXPECT_TRUE(row(w().Picture1(), 112).isEmpty() || !row(w().Picture1(), 112).contains("0"));
    // Twelve fraction rows from 32 below the last integer row, the last at y 264.
    for (int j = 0; j < 12; ++j)
        EXPECT_EQ(row(w().Picture1(), 132 + 12 * j).filter(QStringLiteral("Binary ")).size(), 1) << j;
    // A thirteenth fraction row would stand at 276; the fraction is cut at twelve bits.
    EXPECT_TRUE(row(w().Picture1(), 276).isEmpty());
    // The first fraction row doubles 0.48 to 0.96, giving bit 0. The doublings that follow give
    // 1.92, 1.84, 1.68, 1.36, 0.72, 1.44, 0.88, 1.76, 1.52, 1.04 and 0.08, which spell
    // .011110101110.
    EXPECT_TRUE(row(w().Picture1(), 132).contains(QStringLiteral("0.48")));
    EXPECT_TRUE(row(w().Picture1(), 132).contains(QStringLiteral("0.96")));
    EXPECT_TRUE(row(w().Picture1(), 132).contains(QStringLiteral("Binary 0")));
    EXPECT_EQ(drawing().textOf(200, 295), QStringLiteral("Binary Equivalent = 11001"));
    // The fraction follows the integer result as a second text on row 295, in palette colour 4.
    EXPECT_EQ(row(w().Picture1(), 295).value(1), QStringLiteral(".011110101110"));
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
        if (op.text == QStringLiteral(".011110101110")) {
            EXPECT_EQ(op.colour, paletteColour(4));
        }

    // 0.5 has integer part 0, so there is one dividend row. Its fraction starts 32 lower, at 84,
    // and ends after one bit because 0.5 × 2 is exactly 1.
    drawWith(w(), 2, [] { w().DecimalValue = 0.5f; });
    EXPECT_EQ(row(w().Picture1(), 52).value(0), QStringLiteral("0"));
    EXPECT_TRUE(row(w().Picture1(), 84).contains(QStringLiteral("Binary 1")));
    EXPECT_TRUE(row(w().Picture1(), 96).filter(QStringLiteral("Binary ")).isEmpty());
    // Row 96 then carries only the reading hint.
    EXPECT_EQ(row(w().Picture1(), 96), QStringList { QStringLiteral("(Read top to bottom)") });
    EXPECT_EQ(
        row(w().Picture1(), 295), (QStringList { QStringLiteral("Binary Equivalent = 0"), QStringLiteral(".1") }));

    // 1000 has no fraction, so the result row holds a single text.
    drawWith(w(), 2, [] { w().DecimalValue = 1000; });
    EXPECT_EQ(drawing().textOf(200, 295), QStringLiteral("Binary Equivalent = 1111101000"));
    EXPECT_EQ(row(w().Picture1(), 295).size(), 1);
}

TEST_F(BinaryNumbersTest, DecimalToOctalAndHexadecimal)
{
    // Texts at x 20 are named by their y. Octal groups the binary in threes and hex in fours from
    // the point: 1111101000 becomes 001 111 101 000 = 1750, or 0011 1110 1000 = 3E8. The fraction
    // bit 1 of 0.5 pads right to 100 = 0.4, or 1000 = 0.8, and 25 = 11001 groups as 011 001 = 31.
    const struct {
        int subTopic;
        float value;
        std::vector<std::pair<int, const char*>> lines; // y on x 20, then the text
        const char* equivalent;
    } cases[] = {
        { 4, 1000,
            { { 60, "Integer Binary = 1111101000" }, { 80, "Integer Oct Groups =  001 111 101 000" },
                { 100, "Octal (Integer part) = 1750" } },
            "Octal Equivalent = 1750" },
        { 6, 1000, { { 80, "Integer Hex Groups =  0011 1110 1000" }, { 100, "Hexadecimal (Integer part) = 3E8" } },
            "Hexadecimal Equivalent = 3E8" },
        { 4, 0.5f,
            { { 120, "Fractional Binary = 1" }, { 140, "Fractional Oct Groups =  100" },
                { 160, "Octal (fractional part) = 0.4" }, { 180, "Octal string =  000. 100" } },
            "Octal Equivalent = 0.4" },
        { 6, 0.5f,
            { { 120, "Fractional Binary = 0.1" }, { 140, "Fractional Hex Groups = 0.1000" },
                { 160, "Hexadecimal (fractonal part) = 0.8" }, { 180, "Hexadecimal string =  0000.1000" } },
            "Hexadecimal Equivalent = 0.8" },
        { 4, 25.479f, { { 30, "Decimal Number = 25.479" }, { 80, "Integer Oct Groups =  011 001" } },
            "Octal Equivalent = 31.3651" },
    };
    for (const auto& c : cases) {
        drawWith(w(), c.subTopic, [&] { w().DecimalValue = c.value; });
        for (const auto& [y, text] : c.lines)
            EXPECT_EQ(drawing().textOf(20, y), QString::fromLatin1(text)) << c.subTopic << " " << c.value;
        // The equivalent is the last text on row 230.
        EXPECT_EQ(row(w().Picture1(), 230).last(), QString::fromLatin1(c.equivalent)) << c.subTopic;
        // A whole value draws no fraction lines, so nothing stands at (20, 120).
        if (c.value == 1000) {
            EXPECT_FALSE(drawing().textAt(20, 120)) << "no fraction lines";
        }
    }
    // The tables beside the working: eight octal rows, sixteen hexadecimal rows.
    drawWith(w(), 4, [] {});
    // The octal table's text at (480, 110) reads 111.
    EXPECT_EQ(drawing().textOf(480, 110), QStringLiteral("111"));
    drawWith(w(), 6, [] {});
    EXPECT_EQ(drawing().textOf(475, 20), QStringLiteral("Hex."));
    EXPECT_EQ(drawing().textAt(475, 20)->colour, paletteColour(12));
    // count matches whole texts, so the working's group strings that contain 1111 are not counted,
    // and the table holds it once.
    EXPECT_EQ(count(w().Picture1(), QStringLiteral("1111")), 1);
}

TEST_F(BinaryNumbersTest, BinaryToDecimalPictureAndPanel)
{
    // The default is 1101.101. Integer rows 12 apart from y 42 carry the weights 1, 0, 4 and 8
    // from the LSB, which sum to 13.
    drawWith(w(), 3, [] {});
    const QStringList weights = { "1", "0", "4", "8" };
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(drawing().textOf(100, 12 * r + 30), weights[r - 1]) << r;
    EXPECT_EQ(drawing().textOf(100, 93), QStringLiteral("Added =  13"));
    // Fraction rows come after three spare rows, at 12 × (7 + j) + 30. Digits 1, 0, 1 give .5, 0
    // and .125, adding to .625.
    const QStringList fractions = { ".5", "0", ".125" };
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(drawing().textOf(100, 12 * (7 + j) + 30), fractions[j - 1]) << j;
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("Added =  .625")));
    // The decimal equivalent is split into an integer text and a fraction text on row 280.
    EXPECT_EQ(row(w().Picture1(), 280), (QStringList { QStringLiteral("Decimal Equivalent =  13"), ".625" }));
    // The panel marks the point with (.) only when there is a fraction.
    EXPECT_EQ(panel().textOf(171, 20), QStringLiteral("(.)"));
    EXPECT_EQ(panel().textOf(10, 180), QStringLiteral("Fractional part = 0.625"));
    EXPECT_EQ(panel().textOf(10, 220), QStringLiteral("Decimal =  13 .625"));

    // A whole 1101 drops the point mark and the panel's fraction part.
    drawWith(w(), 3, [] { w().MixedBinaryValue = 1101; });
    EXPECT_FALSE(drawn::hasText(w().Picture1(), QStringLiteral("(.)")));
    EXPECT_EQ(panel().textOf(10, 220), QStringLiteral("Decimal =  13"));

    // 0.11 keeps a row for its leading 0 digit, so both the digit and the weight at y 42 read 0.
    drawWith(w(), 3, [] { w().MixedBinaryValue = 0.11; });
    EXPECT_EQ(drawing().textOf(250, 50), QStringLiteral("Binary Number = 0.11"));
    EXPECT_EQ(drawing().textOf(50, 42), QStringLiteral("0"));
    EXPECT_EQ(drawing().textOf(100, 42), QStringLiteral("0"));

    // Double precision keeps every typed digit, and no exponent form reaches the drawing.
    drawWith(w(), 3, [] { w().MixedBinaryValue = 111.11111111; });
    // Three integer digits put the eighth fraction row at 12 × (3 + 3 + 8) + 30 = 198, where digit
    // 1 stands.
    EXPECT_EQ(drawing().textOf(250, 50), QStringLiteral("Binary Number = 111.11111111"));
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("Added =  7")));
    EXPECT_EQ(drawing().textOf(50, 12 * (3 + 3 + 8) + 30), QStringLiteral("1"));
    // 0.00001 has its only 1 in the fifth place, which is worth 1/32 = .03125.
    drawWith(w(), 3, [] { w().MixedBinaryValue = 0.00001; });
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("Added =  .03125")));
    EXPECT_EQ(drawing().textOf(50, 42), QStringLiteral("0"));
}

TEST_F(BinaryNumbersTest, OctalAndHexadecimalToDecimal)
{
    // The default octal number is 127.521. Its integer part is 1 × 64 + 2 × 8 + 7 = 87, and its
    // fraction is 5/8 + 2/64 + 1/512 = .658203125.
    drawWith(w(), 5, [] {});
    EXPECT_EQ(drawing().textOf(140, 107), QStringLiteral("Added =  87"));
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("Added =  .658203125")));
    EXPECT_EQ(row(w().Picture1(), 280), (QStringList { QStringLiteral("Decimal Equivalent =  87"), ".658203125" }));

    // The default hex number is AA23.16. Its integer part is 40960 + 2560 + 32 + 3 = 43555, and
    // its fraction is 1/16 + 6/256 = .0859375.
    drawWith(w(), 7, [] {});
    EXPECT_EQ(drawing().textOf(210, 98), QStringLiteral("Added =  43555"));
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("Added =  .0859375")));
    EXPECT_EQ(drawing().textOf(100, 200), QStringLiteral("Decimal Equivalent ="));
    EXPECT_EQ(drawing().textAt(100, 200)->colour, paletteColour(8));
    // The first two texts on row 200 are skipped; what remains is the heading and the split
    // equivalent.
    const QStringList decimal = row(w().Picture1(), 200).mid(2);
    EXPECT_EQ(decimal, (QStringList { QStringLiteral("Decimal Equivalent ="), "43555", QStringLiteral(".0859375") }));
    // The letters keep their values on the panel too (10 x 4096, 10 x 256).
    EXPECT_EQ(panel().textOf(22, 190), QStringLiteral("+  40960"));
    EXPECT_EQ(panel().textOf(72, 180), QStringLiteral("+  2560"));
    EXPECT_EQ(panel().textOf(10, 240), QStringLiteral("Integer part =  43555"));

    // On the number row, a long fraction is shown to three digits.
    drawWith(w(), 7, [] { w().HexValue = QStringLiteral("A.12345"); });
    EXPECT_EQ(row(w().Picture1(), 30), (QStringList { "Hexadecimal Number =", "A", ".123" }));
    // With no fraction, the row still ends with a lone point.
    drawWith(w(), 7, [] { w().HexValue = QStringLiteral("ABCDEF"); });
    EXPECT_EQ(row(w().Picture1(), 30), (QStringList { "Hexadecimal Number =", "ABCDEF", "." }));
    // The stored value keeps only the first fifteen of the eighteen characters.
    drawWith(w(), 7, [] { w().HexValue = QStringLiteral("1234567890ABCDEF12"); });
    EXPECT_EQ(w().HexValue, QStringLiteral("1234567890ABCDE"));
}

// Fifteen hexadecimal digits typed: the decimal equivalent stands below the
// last digit row and its "Added" line, clear of them.
TEST_F(BinaryNumbersTest, ALongHexadecimalNumbersEquivalentStandsBelowItsRows)
{
    // The fifteen F's are typed rather than set, so the value entry's own handling stores them.
    openSubTopic(w(), 7);
    typeKeys(QStringLiteral("FFFFFFFFFFFFFFF"));
    // Op texts are trimmed before matching, so blanks stored around them do not matter; the first
    // match is measured.
    const auto inkOf = [](const QString& text) -> std::optional<QRectF> {
        for (const vb::PictureOp& op : w().Picture1()->ops(vb::PictureOp::Kind::Text))
            if (op.text.trimmed() == text)
                return textInk(*w().Picture1(), op);
        return std::nullopt;
    };
    const std::optional<QRectF> equivalent = inkOf(QStringLiteral("Decimal Equivalent ="));
    ASSERT_TRUE(equivalent.has_value());
    // 240 is 15 × 16, one row's weighted value, and 1.152922E+18 is the sum, about 16^15 − 1. The
    // equivalent's top must lie below the bottoms of both.
    for (const char* above : { "240", "Added =  1.152922E+18" }) {
        const std::optional<QRectF> ink = inkOf(QString::fromLatin1(above));
        ASSERT_TRUE(ink.has_value()) << above;
        EXPECT_GT(equivalent->top(), ink->bottom()) << above;
    }
}

// Fifteen hexadecimal digits: each row's weighted value stands a little
// clear of its digit, not run into it (and every text of the picture and
// panel clear of the others), at the window's size and one Scale Up larger.
TEST_F(BinaryNumbersTest, LongHexadecimalWeightsStandClearOfTheirDigits)
{
    // Each weighted value's ink must begin at least this many pixels right of its digit's ink.
    constexpr double Clear = 2; // pixels
    for (const char* digits : { "999999999999999", "FFFFFFFFFFFFFFF" })
        for (const bool scaledUp : { false, true }) {
            SCOPED_TRACE(testing::Message() << digits << (scaledUp ? " after a Scale Up" : " at the window's size"));
            // The main form is loaded again on every pass, before the sub-topic opens.
            MDIForm1::instance().Load();
            openSubTopic(w(), 7);
            if (scaledUp)
                ToolbarButtonAction(toolbar::ScaleUp);
            enterValue(w(), 0, QString::fromLatin1(digits));
            int rows = 0;
            for (const vb::PictureOp& digit : w().Picture1()->ops(vb::PictureOp::Kind::Text)) {
                // Digit texts are single characters drawn at x 50 in drawing coordinates, which is
                // raw x 50 + Offset.
                if (digit.text.size() != 1 || digit.p1.x() != 50 + Offset)
                    continue;
                // A weighted value shares the digit's exact y and lies right of it, left of raw x
                // 300 + Offset.
                for (const vb::PictureOp& weighted : w().Picture1()->ops(vb::PictureOp::Kind::Text))
                    if (weighted.p1.y() == digit.p1.y() && weighted.p1.x() > digit.p1.x()
                        && weighted.p1.x() < 300 + Offset) { // not the table of hexadecimal digits
                        ++rows;
                        const QRectF digitInk = textInk(*w().Picture1(), digit);
                        const QRectF weightedInk = textInk(*w().Picture1(), weighted);
                        EXPECT_GE(weightedInk.left() - digitInk.right(), Clear)
                            << qPrintable(digit.text) << " " << qPrintable(weighted.text);
                    }
            }
            // Fifteen digit-and-value pairs must be found in all.
            EXPECT_EQ(rows, 15);
            EXPECT_EQ(textsOutsideOrOver(*w().Picture1()), QStringList {});
            EXPECT_EQ(textsOutsideOrOver(*w().Calcbox()), QStringList {});
            // Scaling back down lets the next pass start at the window's size.
            if (scaledUp)
                ToolbarButtonAction(toolbar::ScaleDown);
        }
}

// The default octal number's weighted values have room side by side: they
// stand on their one line, and the result lines at their places under it.
TEST_F(BinaryNumbersTest, TheDefaultOctalWeightsShareTheirLine)
{
    openSubTopic(w(), 5);
    // The panel row is read at scale 1. Weights there show three places, so 2/64 = 0.03125 reads +
    // 0.031.
    const QStringList weights = row(w().Calcbox(), 160, 1);
    EXPECT_TRUE(weights.contains(QStringLiteral("+ 0.625"))) << weights.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(weights.contains(QStringLiteral("+ 0.031"))) << weights.join(QStringLiteral(" | ")).toStdString();
    // With the weights on one line, the result lines keep their places at 180, 200 and 220.
    EXPECT_EQ(panel().textOf(10, 180), QStringLiteral("Fractional part = 0.658203125"));
    EXPECT_EQ(panel().textOf(10, 200), QStringLiteral("Integer part =  87"));
    EXPECT_EQ(panel().textOf(10, 220), QStringLiteral("Decimal =  87 .658203125"));
    EXPECT_EQ(textsOutsideOrOver(*w().Calcbox()), QStringList {});
}

// An octal number keeps every digit typed: label, picture and panel read the
// same digits and agree on the fraction's value.
TEST_F(BinaryNumbersTest, AnOctalNumberKeepsEveryTypedDigit)
{
    // 1234.5677 gives 512 + 128 + 24 + 4 = 668 and .5677 = 0.625 + 0.09375 + 0.013671875 +
    // 0.001708984375. 1111.1111 gives 585 and .142822265625. A typed 0.7 is labelled without its
    // leading 0.
    const struct {
        const char* keys;
        const char* label;
        const char* number;
        const char* fractionAdded;
        const char* panelFraction;
        const char* panelDecimal;
        int resultsLower; // eight columns close up, their weighted values on two lines
    } cases[] = {
        { "1234.5677", " 1234.5677o", "Octal Number = 1234.5677", "Added =  .734130859375",
            "Fractional part = 0.734130859375", "Decimal =  668 .734130859375", 12 },
        { "1111.1111", " 1111.1111o", "Octal Number = 1111.1111", "Added =  .142822265625",
            "Fractional part = 0.142822265625", "Decimal =  585 .142822265625", 12 },
        { "0.7", " .7o", "Octal Number = .7", "Added =  .875", "Fractional part = 0.875", "Decimal =  0 .875", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        openSubTopic(w(), 5);
        typeKeys(QString::fromLatin1(c.keys));
        EXPECT_EQ(label(w(), 0), QString::fromLatin1(c.label));
        EXPECT_EQ(drawing().textOf(250, 50), QString::fromLatin1(c.number));
        EXPECT_TRUE(drawn::hasText(w().Picture1(), QString::fromLatin1(c.fractionAdded)));
        // The panel result lines are read at their base y plus resultsLower.
        EXPECT_EQ(panel().textOf(10, 180 + c.resultsLower), QString::fromLatin1(c.panelFraction));
        EXPECT_EQ(panel().textOf(10, 220 + c.resultsLower), QString::fromLatin1(c.panelDecimal));
    }
}

TEST_F(BinaryNumbersTest, TypedValuesThroughTheValueEntry)
{
    // 300 exceeds 255: one message appears, the value and the label are clamped, and the drawing
    // is redone for 255.
    openSubTopic(w(), 0);
    typeKeys(QStringLiteral("300"));
    expectRangeMessage(QStringLiteral("255"));
    EXPECT_FLOAT_EQ(w().SimpleDecimalValue, 255);
    EXPECT_EQ(label(w(), 0), QStringLiteral("255"));
    EXPECT_EQ(drawing().textOf(250, 295), QStringLiteral("Binary Equivalent = 11111111"));

    openSubTopic(w(), 1);
    messages.clear();
    // Typing stops at the first key that is not a binary digit, without a message. 1012 keeps 101,
    // which the label pads to eight digits.
    typeKeys(QStringLiteral("1012"));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(w().BinaryValue, QStringLiteral("101"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("00000101"));
    // Nine ones exceed eight digits, so the value is clamped to 11111111 with a message.
    typeKeys(QStringLiteral("111111111"));
    expectRangeMessage(QStringLiteral("11111111"));
    EXPECT_EQ(w().BinaryValue, QStringLiteral("11111111"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("11111111"));

    openSubTopic(w(), 2);
    messages.clear();
    typeKeys(QStringLiteral("1500"));
    expectRangeMessage(QStringLiteral("1000"));
    EXPECT_FLOAT_EQ(w().DecimalValue, 1000);

    openSubTopic(w(), 3);
    messages.clear();
    // Eight fraction places are accepted as typed, with no message.
    typeKeys(QStringLiteral("111.11111111"));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(label(w(), 0), QStringLiteral("111.11111111"));
    // Eleven ones exceed the limit of 1000000000, which is stored as 1e9.
    typeKeys(QStringLiteral("11111111111"));
    expectRangeMessage(QStringLiteral("1000000000"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("1000000000"));
    EXPECT_DOUBLE_EQ(w().MixedBinaryValue, 1e9);

    openSubTopic(w(), 5);
    messages.clear();
    // 2000000 is stored as 1000000 without a message, and the label adds a leading blank and an o.
    typeKeys(QStringLiteral("2000000"));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FLOAT_EQ(w().OctalValue, 1000000);
    EXPECT_EQ(label(w(), 0), QStringLiteral(" 1000000o"));
    typeKeys(QStringLiteral("798"));
    EXPECT_FLOAT_EQ(w().OctalValue, 7) << "no digit beyond 7 is taken";

    // With a point, the integer part keeps four characters (ABCDEF.12 becomes ABCD.12); without
    // one, six remain. Lower-case letters are stored upper-case, and the label adds h.
    const struct {
        const char* keys;
        const char* stored;
    } hex[] = {
        { "ABCDEF.12", "ABCD.12" },
        { "ABCD.12", "ABCD.12" },
        { "ABCDEF", "ABCDEF" },
        { "abc.1", "ABC.1" },
    };
    for (const auto& c : hex) {
        openSubTopic(w(), 7);
        messages.clear();
        typeKeys(QString::fromLatin1(c.keys));
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_EQ(w().HexValue, QString::fromLatin1(c.stored)) << c.keys;
        EXPECT_EQ(label(w(), 0), QString::fromLatin1(c.stored) + QLatin1Char('h')) << c.keys;
    }
}

// Long fractions: an octal fraction's rows and their sum reach the decimal
// equivalent's line, and a binary one's many columns crowd the panel's
// position numbers against its point; each text stands whole and clear of
// the others in the picture and the panel, at both sizes.
TEST_F(BinaryNumbersTest, LongFractionsKeepTheEquivalentAndThePointClear)
{
    // Each long fraction is typed into prompt 0 of its sub-topic. The helper returns every text
    // that is out of bounds or overlapping at either size, and none are expected.
    const struct {
        int subTopic;
        const char* typed;
    } cases[] = {
        { 5, "7.7777777777777" },
        { 5, ".77777777777777" },
        { 3, "1.1111111111111" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << ", " << c.typed);
        EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), c.subTopic, { { 0, c.typed } }), QStringList {});
    }
}

} // namespace

} // namespace TEST_FILE
