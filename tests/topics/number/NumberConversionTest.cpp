// The Number Conversion window: its set-up, the values typed into it (the
// exponent text refused or limited), and its five drawings.
#include "tests/support/DrawnTexts.h"
#include "tests/support/RoadTextsClear.h"
#include "tests/support/TopicTestSupport.h"

#include "platform/Runtime.h"
#include "topics/number/NumberConversion.h"
#include "windows/Theory.h"

#include <QTest>

namespace TEST_FILE {

namespace {

// These are the multiplication and division signs used in expected texts.
const QString Times = QStringLiteral("\u00D7");
const QString DividedBy = QStringLiteral("\u00F7");

// Every test reaches the window through w(). picture() reads Picture1 at scale 1.28 with an x
// offset. draw() passes a sub-topic and a callback that sets the window's fields, and the test
// then reads the drawing made from them.
class NumberConversionTest : public TopicsTest {
protected:
    static NumberConversion& w() { return NumberConversion::instance(); }
    // The tests use offset 0 for sub-topics 3 and 4, 40 for sub-topic 2, and 60 for sub-topics 0
    // and 1.
    static PictureReading picture(float offsetX) { return PictureReading(w().Picture1(), offsetX, 1.28f); }
    void draw(int subTopic, const std::function<void()>& values) { drawWith(w(), subTopic, values); }
};

// The number of labels also decides how many prompt buttons show. equationEditor says whether
// Trigger(0) is visible.
struct SetUpCase {
    int subTopic;
    QStringList labels;
    bool equationEditor;
    QString caption;
};

class NumberConversionSetUp : public NumberConversionTest, public ::testing::WithParamInterface<SetUpCase> { };

TEST_P(NumberConversionSetUp, LabelsButtonsAndToolbar)
{
    const SetUpCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    // Of the four prompt buttons, exactly the first labels.size() are visible. Sub-topic 2, with
    // one label, shows only button 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(!(*w().SelectButton())(i).isHidden(), i < c.labels.size()) << "prompt " << i;
    for (int i = 0; i < c.labels.size(); ++i)
        EXPECT_EQ(label(w(), i), c.labels[i]);
    EXPECT_EQ(!(*w().Trigger())(0).isHidden(), c.equationEditor);
    EXPECT_TRUE((*w().Trigger())(1).isHidden());
    EXPECT_TRUE((*w().Trigger())(2).isHidden());
    // Every sub-topic must leave toolbar mask 52 at the same value, 7.
    EXPECT_EQ(Shared.ToolbarMask(52), 7);
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("NUMBER CONVERSION:   ") + c.caption);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberConversionSetUp,
    ::testing::Values(SetUpCase { 0, { "1.2345", "3" }, false, "Rounding Numbers." },
        SetUpCase { 1, { "1.2345", "3" }, false, "Significant Figures." },
        SetUpCase { 2, { "123E-2" }, true, "Exponent To Ordinary Form." },
        SetUpCase { 3, { "2.123456", "3" }, true, "Standard Form or Index (SI) To Ordinary Form." },
        SetUpCase { 4, { "129.85" }, false, "Ordinary to Standard Form or Index (SI)." }));

// A typed value must not carry over into another sub-topic: 5 places in sub-topic 0 is back to 3
// once sub-topic 1 opens.
TEST_F(NumberConversionTest, EverySetUpStartsFromTheDefaults)
{
    openSubTopic(w(), 0);
    enterValue(w(), 1, QStringLiteral("5"));
    EXPECT_EQ(w().SecondValue, 5);
    openSubTopic(w(), 1);
    EXPECT_EQ(label(w(), 0), QStringLiteral("1.2345"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("3"));
    EXPECT_EQ(w().SecondValue, 3);
}

// Field selects which of the window's values the input test reads back.
enum class Field { Decimal, Second, Exponent, Base, Ordinary };

// index is the prompt typed into. redrawn says whether any text must be in the picture after the
// entry.
struct InputCase {
    int subTopic;
    int index;
    QString typed;
    Field field;
    QString value; // the field's plain text afterwards
    QString label;
    QString message; // empty: no box
    QString title;
    bool redrawn;
};

class NumberConversionInput : public NumberConversionTest, public ::testing::WithParamInterface<InputCase> { };

TEST_P(NumberConversionInput, StoredRefusedOrLimited)
{
    const InputCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    w().Picture1()->Cls();
    typeValue(w(), c.index, c.typed);
    QString value;
    // Each field is turned into text with vb::CStr, so a stored value compares as its plain text.
    switch (c.field) {
    case Field::Decimal:
        value = vb::CStr(w().DecimalNumber);
        break;
    case Field::Second:
        // SecondValue is cast to int before conversion, so "2.5" typed in sub-topic 1 reads back
        // as "2".
        value = vb::CStr(int(w().SecondValue));
        break;
    case Field::Exponent:
        value = w().ExponentText;
        break;
    case Field::Base:
        value = vb::CStr(w().BaseValue);
        break;
    case Field::Ordinary:
        value = vb::CStr(w().OrdinaryValue);
        break;
    }
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(label(w(), c.index), c.label);
    // Messages are compared by their start only, because the rest of a message carries the value.
    if (c.message.isEmpty()) {
        EXPECT_TRUE(messages.messages().empty());
    } else {
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_TRUE(messages.messages()[0].text.startsWith(c.message)) << messages.messages()[0].text.toStdString();
        EXPECT_EQ(messages.messages()[0].title, c.title);
    }
    // A refused entry leaves the picture empty.
    EXPECT_EQ(!w().Picture1()->ops(vb::PictureOp::Kind::Text).empty(), c.redrawn);
}

// Limited is the title and Restricted the message start of a range box.
const QString Limited = QStringLiteral("Input range limited.");
const QString Restricted = QStringLiteral("Your input value is out of range and has been restricted to ");

// Typed 0 becomes 1.123456 in sub-topic 0. In sub-topic 2, ordinary-form text such as "1.5" is
// refused, keeping 123E-2 and drawing nothing. 2E12 becomes 1E+11, and 1E-15 becomes 1E-11. In
// sub-topic 3, base 12 becomes 9.9, index -12 becomes -9 shown as "(-9)", and base 6 is stored as
// 0 with a format error. In sub-topic 4, 0 stays 0 while the label shows 1.23456.
INSTANTIATE_TEST_SUITE_P(Table, NumberConversionInput,
    ::testing::Values(InputCase { 0, 0, "0", Field::Decimal, "1.123456", "1.123456", "", "", true },
        InputCase { 0, 1, "4", Field::Second, "4", "4", "", "", true },
        InputCase { 0, 1, "5", Field::Second, "5", "5", "Error. You have selected too many decimal places.",
            "Rounding error.", true },
        InputCase { 1, 1, "2.5", Field::Second, "2", "2", "", "", true },
        InputCase { 2, 0, "12.3E+6", Field::Exponent, "12.3E+6", "12.3E+6", "", "", true },
        InputCase { 2, 0, "1.5", Field::Exponent, "123E-2", "123E-2", "Number input in Ordinary Form.",
            "Incorrect input", false },
        InputCase { 2, 0, "1.5e3", Field::Exponent, "123E-2", "123E-2", "Number input in Ordinary Form.",
            "Incorrect input", false },
        InputCase { 2, 0, "1E5E2", Field::Exponent, "123E-2", "123E-2", "Error. Exponent number format incorrect.",
            "Brelmark V10", false },
        InputCase { 2, 0, "2E12", Field::Exponent, "1E+11", "1E+11", Restricted, Limited, true },
        InputCase { 2, 0, "1E-15", Field::Exponent, "1E-11", "1E-11",
            "Your input value is out of range and must be greater than ", Limited, true },
        InputCase { 3, 0, "12", Field::Base, "9.9", "9.9", Restricted + "9.9", Limited, true },
        InputCase { 3, 1, "-12", Field::Second, "-9", "(-9)", Restricted + "(-9)", Limited, true },
        InputCase { 3, 0, "6", Field::Base, "0", "0",
            "Error. Number you have input is. 6  which is not in standard form.", "Format error.", true },
        InputCase { 3, 0, "0", Field::Base, "1.23456", "1.23456", "", "", true },
        InputCase { 4, 0, "0", Field::Ordinary, "0", "1.23456", "", "", true },
        InputCase { 4, 0, "46256.25", Field::Ordinary, "46256.25", "46256.25", "", "", true }));

// A number beyond a Double typed on the keys: the value entry's formatted
// line shows no "Infinity", while the text is typed nor behind the range
// message that the window answers with.
TEST_F(NumberConversionTest, FormattedLineShowsNoInfinity)
{
    openSubTopic(w(), 2);
    // Clicking prompt 0 opens the input form used for typing on the keys.
    QTest::mouseClick(&(*w().SelectButton())(0), Qt::LeftButton);
    InputForm& entry = InputForm::instance();
    ASSERT_TRUE(entry.isLoaded());
    // 1e400 is beyond the range of a double.
    QTest::keyClicks(&entry.InputValue(), QStringLiteral("1e400"));
    // While the text is typed, the formatted line stays empty rather than showing a value.
    EXPECT_EQ(entry.OutputValue().Caption(), QString());
    QStringList formattedBehindMessages;
    // The responder records each box's title together with the formatted line's caption at the
    // moment the box opens.
    vb::setMessageBoxResponder([&](const QString&, int, const QString& title) {
        formattedBehindMessages << title + QStringLiteral(": ") + InputForm::instance().OutputValue().Caption();
        return int(vb::vbOK);
    });
    // Return submits the value. Exactly one box is expected, with the formatted line still empty
    // behind it, and the value then stands limited to 1E+11.
    QTest::keyClick(&entry.InputValue(), Qt::Key_Return);
    EXPECT_EQ(formattedBehindMessages, QStringList { Limited + QStringLiteral(": ") });
    EXPECT_EQ(label(w(), 0), QStringLiteral("1E+11"));
}

// A refused exponent text is not drawn by a later redraw either.
TEST_F(NumberConversionTest, RefusedExponentTextIsNotKept)
{
    openSubTopic(w(), 2);
    // 1.5 is refused as ordinary form. The later results() call must still draw the kept 123E-2
    // and no "1.5".
    enterValue(w(), 0, QStringLiteral("1.5"));
    w().results();
    const PictureReading p = picture(40);
    EXPECT_TRUE(p.has("Number in Exponent Form. 123E-2"));
    EXPECT_TRUE(p.containing("1.5").isEmpty());
}

TEST_F(NumberConversionTest, LimitedExponentIsDrawn)
{
    openSubTopic(w(), 2);
    // 2E12 is limited to 1E+11, which is written out as 1 followed by eleven zeros.
    enterValue(w(), 0, QStringLiteral("2E12"));
    const PictureReading p = picture(40);
    EXPECT_TRUE(p.placedAt("Number in Exponent Form. 1E+11", 100, 70));
    EXPECT_TRUE(p.placedAt("Ordinary =  100000000000", 100, 90));
}

TEST_F(NumberConversionTest, ExponentFormWrittenOut)
{
    // With the defaults, 123E-2 becomes 1.23, and the example 12.3E+6 stands at (440, 175).
    draw(2, [] {});
    const PictureReading p = picture(40);
    EXPECT_TRUE(p.placedAt("Number in Exponent Form. 123E-2", 100, 70));
    EXPECT_TRUE(p.placedAt("Ordinary =  1.23", 100, 90));
    EXPECT_TRUE(p.placedAt("12.3E+6", 440, 175));
    // Setting the exponent text directly before drawing gives 12.3E+6 = 12300000.
    draw(2, [] { w().ExponentText = QStringLiteral("12.3E+6"); });
    EXPECT_TRUE(picture(40).has("Ordinary =  12300000"));
}

// The label a drawing writes is never read back as an entry: the field and
// the label are those of the drawing, and nothing is drawn twice.
TEST_F(NumberConversionTest, LabelsWrittenByADrawingAreNotEntries)
{
    openSubTopic(w(), 3);
    // Base 6 is refused with a box. The value and label become 0, and "Ordinary form = " appears
    // once only.
    enterValue(w(), 0, QStringLiteral("6"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_DOUBLE_EQ(w().BaseValue, 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("0"));
    EXPECT_TRUE(picture(0).has("Ordinary form = 0"));
    EXPECT_EQ(picture(0).containing("Ordinary form = ").size(), 1);
    // A zoom afterwards draws the example base, which the label then shows.
    messages.clear();
    // A redraw after the box shows the example base 1.23456 in the label and opens no new box.
    w().results();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(label(w(), 0), QStringLiteral("1.23456"));
}

// The title bar takes the caption before the drawing too: a box the drawing
// opens stands under the caption the window had.
TEST_F(NumberConversionTest, TitleBarIsUpdatedBeforeTheDrawing)
{
    openSubTopic(w(), 0);
    // Five places is too many, so results() opens a box while drawing.
    w().SecondValue = 5;
    w().setCaption(QStringLiteral("Before."));
    QString panelDuringBox;
    // The responder records the panel caption at the moment the box opens. It must still read
    // "Before.", and only after results() does it show the sub-topic caption.
    vb::setMessageBoxResponder([&](const QString&, int, const QString&) {
        panelDuringBox = w().SSPanel1()->Caption();
        return int(vb::vbOK);
    });
    w().results();
    // The responder is reset so later calls do not run this capture.
    vb::setMessageBoxResponder({});
    EXPECT_EQ(panelDuringBox, QStringLiteral("Before."));
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("NUMBER CONVERSION:   Rounding Numbers."));
}

// places is the 16-bit SecondValue. An empty result means the number is refused and message is the
// exact box text.
struct RoundingCase {
    float number;
    int16_t places;
    QString result; // empty: refused
    QString message;
};

class NumberConversionRounding : public NumberConversionTest, public ::testing::WithParamInterface<RoundingCase> { };

TEST_P(NumberConversionRounding, RoundedOrRefused)
{
    const RoundingCase& c = GetParam();
    draw(0, [&] {
        w().DecimalNumber = c.number;
        w().SecondValue = c.places;
    });
    const PictureReading p = picture(60);
    // The heading at y 100 is drawn whether or not the number is refused.
    EXPECT_TRUE(p.line(100).startsWith("Number to be Rounded.... "));
    // A refused number gets exactly one "Rounding error." box and no "Rounded to" line.
    if (c.result.isEmpty()) {
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, c.message);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Rounding error."));
        EXPECT_TRUE(p.containing("Rounded to").isEmpty());
    } else {
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_TRUE(p.placedAt(c.result, 100, 160));
        // The line at y 130 always shows the places asked for, even when the result line states
        // fewer.
        EXPECT_EQ(p.line(130), "No decimal places selected  " + QString::number(c.places));
    }
}

const QString TooMany = QStringLiteral("Error. You have selected too many decimal places.");
const QString Whole
    = QStringLiteral("Error. You have either input an integer or whole number,\nor your number is too large.");

// 1.2345 at 3 places gives 1.235, while 5 places is too many. 5 and 20000000 are refused as whole
// or too large. 0 is replaced and gives 1.123. 0.125 at 2 places gives .13, with no leading zero.
// When rounding leaves no decimals, the result line states 0 places: 1.9999 at 2 gives 2, and
// 9.9996 at 3 gives 10.
INSTANTIATE_TEST_SUITE_P(Table, NumberConversionRounding,
    ::testing::Values(RoundingCase { 1.2345f, 3, "Rounded to  3 Decimal Places = 1.235", "" },
        RoundingCase { 1.2345f, 4, "Rounded to  4 Decimal Places = 1.2345", "" },
        RoundingCase { 1.2345f, 5, "", TooMany }, RoundingCase { 5, 3, "", Whole },
        RoundingCase { 20000000, 3, "", Whole }, RoundingCase { 0, 3, "Rounded to  3 Decimal Places = 1.123", "" },
        RoundingCase { 2.5f, 0, "Rounded to  0 Decimal Places = 3", "" },
        RoundingCase { 1.99567f, 3, "Rounded to  3 Decimal Places = 1.996", "" },
        RoundingCase { 0.125f, 2, "Rounded to  2 Decimal Places = .13", "" },
        RoundingCase { 1.9999f, 2, "Rounded to  0 Decimal Places = 2", "" },
        RoundingCase { 9.9996f, 3, "Rounded to  0 Decimal Places = 10", "" },
        // Below 0.0001 the number is worked on its decimal digits.
        RoundingCase { 0.00005678f, 6, "Rounded to  6 Decimal Places = .000057", "" }));

// An empty range means the range line is not checked.
struct FiguresCase {
    float number;
    int16_t figures;
    QString range;
    QString result;
};

class NumberConversionFigures : public NumberConversionTest, public ::testing::WithParamInterface<FiguresCase> { };

TEST_P(NumberConversionFigures, RangeAndCorrection)
{
    const FiguresCase& c = GetParam();
    draw(1, [&] {
        w().DecimalNumber = c.number;
        w().SecondValue = c.figures;
    });
    const PictureReading p = picture(60);
    if (!c.range.isEmpty()) {
        EXPECT_TRUE(p.placedAt("Possible range of values " + c.range, 100, 90));
    }
    EXPECT_TRUE(p.placedAt(
        "Number corrected to " + QString::number(c.figures) + " significant figures = " + c.result, 100, 150));
    // No drawn text may be in exponent form, even for numbers such as 0.00005678.
    for (const QString& text : p.allTexts())
        EXPECT_FALSE(text.contains("E+") || text.contains("E-")) << text.toStdString();
}

// 6842 at 2 figures has the range 6841.5 to 6842.5 and gives 6800. 0 figures gives 0. 0 at 1
// figure has the range -.5 to .5.
INSTANTIATE_TEST_SUITE_P(Table, NumberConversionFigures,
    ::testing::Values(FiguresCase { 6842, 2, "6841.5 to 6842.5", "6800" },
        FiguresCase { 1.2345f, 2, "1.23445 to 1.23455", "1.2" }, FiguresCase { 6842.561f, 5, "", "6842.6" },
        FiguresCase { 0.5f, 1, ".45 to .55", ".5" }, FiguresCase { 1.2345f, 0, "", "0" },
        FiguresCase { 0.0123f, 2, "", ".012" }, FiguresCase { 0, 1, "-.5 to .5", "0" },
        // A carry into a new leading figure gives the next power of ten.
        FiguresCase { 0.96f, 1, "", "1" }, FiguresCase { 9.96f, 2, "", "10" }, FiguresCase { 99.5f, 2, "", "100" },
        FiguresCase { 9999, 2, "", "10000" },
        // Numbers a Single writes in exponent form are worked on their digits.
        FiguresCase { 0.00005678f, 2, "", ".000057" }, FiguresCase { 123456789.0f, 3, "", "123000000" }));

// The most figures and the longest number: the corrected line goes on below,
// broken before its " = ", inside the picture at both sizes.
TEST_F(NumberConversionTest, ALongCorrectedLineGoesOnBelow)
{
    // The helper returns the texts that fall outside the picture or over one another at both
    // sizes. It must return none.
    EXPECT_EQ(
        textsOutsideOrOverAtBothSizes(w(), 1, { { 0, "999999999999999" }, { 1, "999999999999999" } }), QStringList {});
    takeRoadTo(w(), 1, false, { { 0, "999999999999999" }, { 1, "999999999999999" } });
    const PictureReading p = picture(60);
    // With 999999999999999 typed for the figures, the count is shown as 32767. The result goes on
    // the next line, at x 120 and y 170.
    EXPECT_TRUE(p.placedAt(QStringLiteral("Number corrected to 32767 significant figures"), 100, 150));
    EXPECT_TRUE(p.placedAt(QStringLiteral("= 1000000000000000"), 120, 170));
}

TEST_F(NumberConversionTest, NumberToBeRoundedKeepsItsBlank)
{
    draw(0, [] {});
    EXPECT_TRUE(picture(60).placedAt("Number to be Rounded.... 1.2345", 100, 100));
    EXPECT_TRUE(picture(60).placedAt("No decimal places selected  3", 100, 130));
    // 20000000 is refused when rounding, but the heading still prints it in full.
    draw(0, [] { w().DecimalNumber = 20000000; });
    EXPECT_TRUE(picture(60).has("Number to be Rounded.... 20000000"));
}

TEST_F(NumberConversionTest, StandardFormWrittenOut)
{
    draw(3, [] {});
    PictureReading p = picture(0);
    // The defaults 2.123456 and index 3 give the heading, "Index = 3" and the "=" line at x 160.
    EXPECT_TRUE(p.placedAt("Number in Standard Form = 2.123456 " + Times + " 10", 100, 50));
    EXPECT_TRUE(p.placedAt("Index = 3", 150, 75));
    EXPECT_TRUE(p.has("3"));
    EXPECT_TRUE(p.placedAt("=  2.123456", 160, 95));
    // The heading, three groups and the example.
    EXPECT_EQ(p.containing(Times + " 10").size(), 5);
    EXPECT_TRUE(p.placedAt("Ordinary form = 2123.456", 100, 125));

    // With index -2, two "÷ 10" groups appear, the "=" line moves to x 170, and the result is
    // .02123456.
    draw(3, [] { w().SecondValue = -2; });
    p = picture(0);
    EXPECT_TRUE(p.placedAt("Index = (-2)", 150, 75));
    EXPECT_TRUE(p.has("(-2)"));
    EXPECT_TRUE(p.placedAt("=  2.123456", 170, 95));
    EXPECT_EQ(p.containing(DividedBy + " 10").size(), 2);
    EXPECT_TRUE(p.placedAt("Ordinary form = .02123456", 100, 125));

    // With index 0, the "=" line stands at x 190 and only two "× 10" texts remain.
    draw(3, [] { w().SecondValue = 0; });
    p = picture(0);
    EXPECT_TRUE(p.placedAt("=  2.123456", 190, 95));
    EXPECT_EQ(p.containing(Times + " 10").size(), 2);
}

// groups counts the "× 10" steps when positive and the "÷ 10" steps when negative.
struct OrdinaryCase {
    float value;
    QString mantissa;
    QString index;
    int groups; // negative: division groups
};

class NumberConversionOrdinary : public NumberConversionTest, public ::testing::WithParamInterface<OrdinaryCase> { };

TEST_P(NumberConversionOrdinary, BroughtIntoStandardForm)
{
    const OrdinaryCase& c = GetParam();
    draw(4, [&] { w().OrdinaryValue = c.value; });
    const PictureReading p = picture(0);
    EXPECT_TRUE(p.placedAt("Standard Form. " + c.mantissa + " " + Times + " 10", 100, 110));
    EXPECT_TRUE(p.has(c.index));
    // One "× 10" always belongs to the heading. 0.2356 gives 2.356 with one "× 10" and one "÷ 10".
    EXPECT_EQ(p.containing(Times + " 10").size(), 1 + std::max(c.groups, 0));
    EXPECT_EQ(p.containing(DividedBy + " 10").size(), std::max(-c.groups, 0));
    // With no groups, nothing is drawn at y 80.
    if (c.groups == 0) {
        EXPECT_TRUE(p.line(80).isEmpty());
    } else {
        EXPECT_TRUE(p.placedAt("=  " + c.mantissa, 100, 80));
    }
}

// 0 is drawn as the example 1.23456 with index 0. 5 gives 5 with index 0.
INSTANTIATE_TEST_SUITE_P(Table, NumberConversionOrdinary,
    ::testing::Values(OrdinaryCase { 129.85f, "1.2985", "2", 2 }, OrdinaryCase { 0.2356f, "2.356", "-1", -1 },
        OrdinaryCase { 10, "1", "1", 1 }, OrdinaryCase { 0, "1.23456", "0", 0 },
        OrdinaryCase { 46256.25f, "4.625625", "4", 4 }, OrdinaryCase { 0.0004516f, "4.516", "-4", -4 },
        OrdinaryCase { 456.1234f, "4.561234", "2", 2 }, OrdinaryCase { 5, "5", "0", 0 }));

TEST_F(NumberConversionTest, ZeroOrdinaryValueStaysZero)
{
    // The drawing shows the example, yet the stored value stays 0 while the label shows 1.23456.
    draw(4, [] { w().OrdinaryValue = 0; });
    EXPECT_FLOAT_EQ(w().OrdinaryValue, 0);
    EXPECT_EQ(label(w(), 0), QStringLiteral("1.23456"));
}

TEST_F(NumberConversionTest, NotesAndTheirQuotedPhrases)
{
    int paragraphs = 0;
    // Paragraphs are counted over every sub-topic row, leaving out empty ones. There must be 19.
    for (const SubTopicSpec& row : w().subTopics())
        for (const QString& paragraph : row.theory)
            paragraphs += paragraph.isEmpty() ? 0 : 1;
    EXPECT_EQ(paragraphs, 19);
    openSubTopic(w(), 2);
    // For sub-topic 2, TheoryText3 is filled and TheoryText4 left empty. The notes window takes
    // the sub-topic's caption.
    w().TheoryButton();
    EXPECT_FALSE(Shared.TheoryText3.isEmpty());
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("NUMBER CONVERSION:   Exponent To Ordinary Form."));
    const auto& rows = w().subTopics();
    // The quoted phrases and the plus-minus sign are checked in fixed rows and paragraphs.
    EXPECT_TRUE(rows[0].theory[1].contains(QStringLiteral("\"the decider figure\"")));
    EXPECT_TRUE(rows[3].theory[2].contains(QStringLiteral("\"9.9 is OK\"")));
    EXPECT_TRUE(rows[1].theory[3].contains(QChar(0x00B1)));
}

} // namespace

} // namespace TEST_FILE
