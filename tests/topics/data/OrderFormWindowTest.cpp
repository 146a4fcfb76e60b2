// The order form in its window: keys typed into the fields, the echo and the
// messages, the delivery date checked when a field loses the focus, the
// fields' places, and paste refused.
#include "tests/topics/data/HandlingTestSupport.h"

#include "common/Colours.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace TEST_FILE {

namespace {

// Drives the order form topic through the handling object's key-press and lost-focus handlers and
// through real key clicks on the fields, then reads the picture's recorded text and box operations
// and the message line to see what each step drew. OrderFormTest opens the order form after the
// shared set-up, so every test starts on that form, and the two parameterised suites run one key
// case or one delivery-date case per instance on top of it. echoText finds the echo by this
// prefix, which is followed by the key and a closing quote, and keeps the last match; tests clear
// the picture first when they check that no echo was drawn.
constexpr const char* Echo = "Last operator key press   '";

// The echo box and its text as the last key drew them; nullopt when none.
std::optional<vb::PictureOp> echoText(const vb::PictureBox* picture)
{
    // Later matches overwrite earlier ones, so with several echoes recorded the most recent one is
    // returned.
    std::optional<vb::PictureOp> found;
    for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
        if (op.text.startsWith(QString::fromLatin1(Echo)))
            found = op;
    return found;
}

class OrderFormTest : public HandlingTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run before the topic is opened, so the form and its fields exist
        // for every test.
        HandlingTest::SetUp();
        open(DataHandling::OrderFormTopic);
    }
    // The key handler as the field runs it; returns the key it lets through.
    static int type(int index, char key)
    {
        // Going through unsigned char keeps bytes above 127 from turning into negative codes; the
        // handler writes back the key it lets through, 0 for a refused one, and that is what this
        // returns.
        int code = static_cast<unsigned char>(key);
        handling().DataEntryBox_KeyPress(index, code);
        return code;
    }
};

struct KeyCase {
    int field;
    char key;
    const char* refusal; // nullptr: the key passes
};

class OrderFormKeyTest : public OrderFormTest, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(OrderFormKeyTest, EachKeyIsEchoedAndARefusedOneSwallowedWithTheFieldsMessage)
{
    const KeyCase& c = GetParam();
    const int passed = type(c.field, c.key);
    // A refused key comes back as 0 and a passing one as its own code, so 'M' in field 0 returns
    // 77.
    EXPECT_EQ(passed, c.refusal ? 0 : static_cast<unsigned char>(c.key));
    const auto echo = echoText(picture());
    ASSERT_TRUE(echo.has_value());
    // The echo shows the key whether or not it was refused: the prefix, the key itself and a
    // closing quote.
    EXPECT_EQ(echo->text, QString::fromLatin1(Echo) + QLatin1Char(c.key) + QLatin1Char('\''));
    EXPECT_EQ(echo->colour, paletteColour(15));
    EXPECT_TRUE(echo->font.bold);
    EXPECT_TRUE(drawn::textAt(picture(), 410, 290).has_value());
    // The message line is shown exactly when the key was refused, and for a passing key its
    // caption is empty.
    EXPECT_EQ(!message().isHidden(), c.refusal != nullptr);
    EXPECT_EQ(message().Caption(), QString::fromUtf8(c.refusal ? c.refusal : ""));
}

constexpr const char* NameRefusal
    = "Your keyboard entry is invalid.\nNumeric or punctuation characters are not required in customer names.";
constexpr const char* CodeRefusal
    = "Your keyboard entry is not valid for a product code. Lower case characters are reserved.";
constexpr const char* DateRefusal = "Your keyboard entry is invalid.\nOnly numeric characters are allowed.";

// Each field keeps its own rule and refusal text: field 0 refuses a digit but takes a space, field
// 3 refuses lower case and a space but takes '-', and field 4 takes only digits and the slash.
INSTANTIATE_TEST_SUITE_P(Keys, OrderFormKeyTest,
    ::testing::Values(KeyCase { 0, '7', NameRefusal }, KeyCase { 0, 'M', nullptr }, KeyCase { 0, ' ', nullptr },
        KeyCase { 1, ',', "Your keyboard input is invalid." }, KeyCase { 1, '2', nullptr },
        KeyCase { 2, 'x', "Your key-press is invalid, only numeric characters are accepted." },
        KeyCase { 2, '5', nullptr }, KeyCase { 3, 'a', CodeRefusal }, KeyCase { 3, ' ', CodeRefusal },
        KeyCase { 3, 'A', nullptr }, KeyCase { 3, '-', nullptr }, KeyCase { 4, '-', DateRefusal },
        KeyCase { 4, '.', DateRefusal }, KeyCase { 4, '/', nullptr }, KeyCase { 4, '9', nullptr }));

TEST_F(OrderFormTest, TheEchoStandsOnItsBlueBox)
{
    // A refused key still draws the echo, so the box it stands on is recorded.
    type(0, '7');
    const auto boxes = picture()->ops(vb::PictureOp::Kind::FilledBox);
    const auto box = std::find_if(boxes.begin(), boxes.end(), [](const vb::PictureOp& op) {
        // Corners match within 0.6 units; the y is multiplied by the topic scale, the x is not.
        return std::fabs(op.p1.x() - 400) < 0.6 && std::fabs(op.p1.y() - 285 * drawn::TopicScale) < 0.6
            && op.colour == paletteColour(1);
    });
    ASSERT_NE(box, boxes.end());
    EXPECT_NEAR(box->p2.x(), 660, 1);
    EXPECT_NEAR(box->p2.y() - box->p1.y(), 25 * drawn::TopicScale, 1);
    const auto echo = echoText(picture());
    ASSERT_TRUE(echo.has_value());
    EXPECT_FLOAT_EQ(echo->font.size, 11); // size 10, and one more as every text
}

TEST_F(OrderFormTest, EnterAndOtherSubTopicsOnlyClearTheMessage)
{
    // The refused key shows the message first, so the Enter press has something to clear.
    type(0, '7');
    ASSERT_FALSE(message().isHidden());
    // Clearing the picture makes the missing echo prove that Enter drew none.
    picture()->Cls();
    // Enter passes unchanged as 13, hides the message and empties its caption without drawing an
    // echo.
    EXPECT_EQ(type(0, '\r'), 13);
    EXPECT_TRUE(message().isHidden());
    EXPECT_TRUE(message().Caption().isEmpty());
    EXPECT_FALSE(echoText(picture()).has_value());

    // On sub-topic 0 the same digit passes with no message and no echo, so the checks apply to the
    // order form alone.
    open(0);
    picture()->Cls();
    EXPECT_EQ(type(0, '7'), '7');
    EXPECT_TRUE(message().isHidden());
    EXPECT_FALSE(echoText(picture()).has_value());
}

// The keys arrive through the field itself, as the student types them.
TEST_F(OrderFormTest, TypedKeysReachTheFieldOnlyWhenAllowed)
{
    // Emptying the field first makes a refused digit show as no change in the text.
    field(0).setTextValue(QString());
    QTest::keyClick(&field(0), Qt::Key_7);
    EXPECT_EQ(field(0).Text(), QString());
    EXPECT_EQ(message().Caption(), QString::fromUtf8(NameRefusal));
    // Letters and a space pass field 0's check, and a passing key hides the earlier refusal.
    QTest::keyClicks(&field(0), QStringLiteral("M Jones"));
    EXPECT_EQ(field(0).Text(), QStringLiteral("M Jones"));
    EXPECT_TRUE(message().isHidden());
}

TEST_F(OrderFormTest, EachFieldStopsAtItsMaximumLength)
{
    const struct {
        int field;
        char key;
        int length;
    } cases[] = { { 0, 'A', 20 }, { 1, 'B', 25 }, { 2, '1', 12 }, { 3, 'C', 9 }, { 4, '2', 10 } };
    for (const auto& c : cases) {
        field(c.field).setTextValue(QString());
        QTest::keyClicks(&field(c.field), QString(40, QLatin1Char(c.key)));
        EXPECT_EQ(field(c.field).Text(), QString(c.length, QLatin1Char(c.key))) << c.field;
    }
}

// A paste would bring in characters no key check has seen.
TEST_F(OrderFormTest, APasteAddsNothingToAField)
{
    // The clipboard text mixes digits, lower case and punctuation, which the key checks would
    // refuse in some field.
    QGuiApplication::clipboard()->setText(QStringLiteral("99 Lower-case, st."));
    for (int i = 0; i < DataHandling::FieldCount; ++i) {
        field(i).setTextValue(QStringLiteral("1"));
        // Ctrl+V leaves every field's text as it was, and no field accepts drops either.
        QTest::keyClick(&field(i), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field(i).Text(), QStringLiteral("1")) << i;
        EXPECT_FALSE(field(i).acceptDrops()) << i;
    }
}

struct DateCase {
    const char* text;
    const char* message; // empty: accepted, the line stays hidden
};

class FormDeliveryDateTest : public OrderFormTest, public ::testing::WithParamInterface<DateCase> { };

TEST_P(FormDeliveryDateTest, LeavingAnyFieldChecksTheDeliveryDate)
{
    const DateCase& c = GetParam();
    // The date lives in field 4, yet losing the focus in any of the five fields runs the check on
    // it.
    field(4).setTextValue(QString::fromLatin1(c.text));
    for (int leaving = 0; leaving < DataHandling::FieldCount; ++leaving) {
        handling().DataEntryBox_LostFocus(leaving);
        EXPECT_EQ(message().Caption(), QString::fromLatin1(c.message)) << leaving;
        // An empty expected message means the line stays hidden; any text means it is shown with
        // that caption.
        EXPECT_EQ(message().isHidden(), *c.message == 0) << leaving;
    }
}

constexpr const char* TooSoon
    = "Your delivery date cannot be accepted, you should allow three days for order processing.";
constexpr const char* NoDate = "Your date input is invalid please re-check.";

// A date less than three days after the today the form shows gets the too-soon text; an impossible
// day, a two-digit year, dashes or an empty field get the invalid text, and a valid date passes in
// day-first and month-first order.
INSTANTIATE_TEST_SUITE_P(Dates, FormDeliveryDateTest,
    ::testing::Values(DateCase { "20/11/2025", TooSoon }, DateCase { "18/11/2025", TooSoon },
        DateCase { "1/1/2020", TooSoon }, DateCase { "21/11/2025", "" }, DateCase { "11/21/2025", "" },
        DateCase { "5/1/2026", "" }, DateCase { "", NoDate }, DateCase { "31/02/2025", NoDate },
        DateCase { "21/11/25", NoDate }, DateCase { "21-11-2025", NoDate }));

TEST_F(OrderFormTest, LeavingAFieldElsewhereOnlyClearsTheMessage)
{
    field(4).setTextValue(QString());
    // Away from the order form, losing the focus only hides and empties the message, even with the
    // date field empty, which on the form would bring the invalid text.
    open(2);
    message().show();
    message().setCaption(QStringLiteral("left over"));
    handling().DataEntryBox_LostFocus(0);
    EXPECT_TRUE(message().isHidden());
    EXPECT_TRUE(message().Caption().isEmpty());
}

TEST_F(OrderFormTest, TheSetUpOffersThreeDaysAheadAndFieldsKeepTheirText)
{
    // The set-up fills the date field with the day three days after the today drawn in the
    // picture.
    EXPECT_EQ(field(4).Text(), QStringLiteral("21/11/2025"));
    const auto today = drawn::textAt(picture(), 480, 170);
    ASSERT_TRUE(today.has_value());
    EXPECT_EQ(today->text, QStringLiteral("Today's date 18/11/2025"));
    EXPECT_EQ(today->colour, paletteColour(6));
    field(0).setTextValue(QStringLiteral("M Jones"));
    field(4).setTextValue(QStringLiteral("1/1/2030"));
    // Leaving the topic and coming back keeps the name field's text but puts the date field back
    // to the three-days-ahead value.
    open(0);
    open(DataHandling::OrderFormTopic);
    EXPECT_EQ(field(0).Text(), QStringLiteral("M Jones"));
    EXPECT_EQ(field(4).Text(), QStringLiteral("21/11/2025"));
}

TEST_F(OrderFormTest, AChangePrintsTheFieldsTextBehindIt)
{
    // The heights at which each field's text is printed at x 142, one per field in order.
    const int ys[] = { 42, 90, 151, 199, 247 };
    for (int i = 0; i < DataHandling::FieldCount; ++i) {
        // Clearing before each change makes sure the text found came from that change.
        picture()->Cls();
        field(i).setTextValue(QStringLiteral("T%1").arg(i));
        const auto text = drawn::textAt(picture(), 142, ys[i]);
        ASSERT_TRUE(text.has_value()) << i;
        EXPECT_EQ(text->text, QStringLiteral("T%1").arg(i));
        EXPECT_EQ(text->colour, paletteColour(0));
        EXPECT_TRUE(text->font.bold);
    }
}

// The fields and the message line stand at their places in the picture's
// units, the line wider at a larger zoom.
TEST_F(OrderFormTest, TheFieldsAndMessageLineStandAtTheirPlaces)
{
    // Widget positions are in pixels and are converted back to the picture's units before
    // comparing.
    const auto units = [](const QWidget& control) { return picture()->fromPixels(QPointF(control.pos())); };
    const int tops[] = { 56, 115, 192, 256, 312 };
    for (int i = 0; i < DataHandling::FieldCount; ++i) {
        EXPECT_NEAR(units(field(i)).x(), 128, 1) << i;
        EXPECT_NEAR(units(field(i)).y(), tops[i], 1) << i;
    }
    EXPECT_NEAR(units(message()).x(), 472, 1);
    EXPECT_NEAR(units(message()).y(), 216, 1);
    const auto widthInUnits = [] {
        const QRect at = message().geometry();
        // The width runs from the left pixel to one past the right pixel, both converted to units.
        return picture()->fromPixels(QPointF(at.right() + 1, 0)).x() - picture()->fromPixels(QPointF(at.left(), 0)).x();
    };
    EXPECT_NEAR(widthInUnits(), 185, 1.5);
    // At display zoom 1 the results redraw lays the message line out again, about ten units wider.
    Shared.DisplayZoom = 1;
    handling().results();
    EXPECT_NEAR(widthInUnits(), 195, 1.5);
}

TEST_F(OrderFormTest, TheTabKeyMovesThroughTheFieldsInOrder)
{
    // Each field's next focus is the following field, from field 0 to the last.
    for (int i = 0; i + 1 < DataHandling::FieldCount; ++i)
        EXPECT_EQ(field(i).nextInFocusChain(), &field(i + 1)) << i;
}

} // namespace

} // namespace TEST_FILE
