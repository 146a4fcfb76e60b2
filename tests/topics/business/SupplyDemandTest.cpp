// The supply-and-demand window: its list and prompts, the axes frame on every
// diagram, the five diagrams' points, lines and texts, the range limits, the
// line through two points at the same x, the sliders, the views and the copy
// button, and the zoom kept around every drawing. (The text primitives print
// texts without their outer blanks.)
#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "topics/business/SupplyDemand.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QToolBar>

namespace TEST_FILE {

namespace {

// Each character counts as 7 units wide, so textEndingAt and textCentredOn can work out where a
// text ends or centres from its start point and length. It must match the width used by the
// measure installed in open.
constexpr double CharWidth = 7; // the stand-in measure: every character 7 units wide

// The helpers below look through the drawing operations that the window's picture box records,
// matching on position, kind and colour instead of on pixels.
class SupplyDemandTest : public TopicsTest {
protected:
    // Every test and helper reaches the window through this accessor, so all of them act on the
    // one object that instance() returns.
    static SupplyDemand& w() { return SupplyDemand::instance(); }
    // isHidden reads the control's own hidden flag. Unlike isVisible, it does not depend on the
    // window actually being on screen during the test.
    static bool shown(QWidget* control) { return !control->isHidden(); }
    static vb::PictureBox* picture() { return w().Picture1(); }

    // The window as the Charts menu opens it, on list entry `entry`, its
    // texts measured by the stand-in so that aligned texts can be placed.
    static void open(int entry = 0)
    {
        // Show comes first and the measure is set after it, so the drawing made by Show uses the
        // default measure. The choose call then redraws with the measure in place, which the
        // width-based helpers rely on.
        w().Show();
        picture()->setTextMeasure(
            [](const vb::FontSpec&, const QString& text) { return QSizeF(CharWidth * text.size(), 12); });
        choose(entry);
    }
    static void choose(int entry)
    {
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand. This
        // runs the window's list handler just as a user's choice would.
        w().Combo1()->setCurrentIndex(entry);
        Q_EMIT w().Combo1()->activated(entry);
    }
    // The text on line y that ends at x (right-aligned there).
    static QString textEndingAt(int x, int y)
    {
        // Matches a text whose start y is within 0.6 of y and whose start x plus 7 per character
        // lands within 0.6 of x. For example, "280" ending at x 45 starts at 45 − 21 = 24. The
        // first match in drawing order wins.
        for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::Text))
            if (std::fabs(op.p1.y() - y) < 0.6 && std::fabs(op.p1.x() + CharWidth * op.text.size() - x) < 0.6)
                return op.text;
        return drawn::noText();
    }
    static QString textCentredOn(int x, int y)
    {
        // The same search, but for the centre: start x plus half the width. For example, "340"
        // centred on x 732 starts at 732 − 10.5 = 721.5.
        for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::Text))
            if (std::fabs(op.p1.y() - y) < 0.6 && std::fabs(op.p1.x() + CharWidth * op.text.size() / 2 - x) < 0.6)
                return op.text;
        return drawn::noText();
    }
    static std::optional<vb::PictureOp> dotAt(int x, int y)
    {
        // The centre must equal (x, y) exactly, so this only finds dots drawn on whole-number
        // coordinates. The first such circle is returned.
        for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::Circle))
            if (op.p1 == QPointF(x, y))
                return op;
        return std::nullopt;
    }
    // A line from (x1, y1), ending within a unit of (x2, y2).
    static std::optional<vb::PictureOp> lineFrom(double x1, double y1, double x2, double y2)
    {
        // The match is directional. p1 must be near (x1, y1) and p2 near (x2, y2), each within a
        // distance of 1, so a line drawn from the other end is not found.
        for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::Line))
            if (std::hypot(op.p1.x() - x1, op.p1.y() - y1) < 1 && std::hypot(op.p2.x() - x2, op.p2.y() - y2) < 1)
                return op;
        return std::nullopt;
    }
    // button counts from 1, in toolbar order: 1 Notes, 2 Edit Chart, 3 Copy, as the tooltip check
    // in OpensOnPriceElasticity shows.
    static void pressToolbar(int button) { w().Toolbar1()->actions().at(button - 1)->trigger(); }
};

// One expected text: where it starts, what it says, and the palette index of its colour.
struct PlacedCase {
    int x, y;
    const char* text;
    int colour;
};

TEST_F(SupplyDemandTest, OpensOnPriceElasticity)
{
    // A plain Show with no measure installed, so this test checks only start positions and whole
    // texts, never widths.
    w().Show();
    EXPECT_EQ(w().Combo1()->currentText(), QStringLiteral("Price Elasticity of Demand PED."));
    EXPECT_EQ(w().Combo1()->count(), 5);
    EXPECT_EQ(Shared.SubTopic(0), 0);
    EXPECT_EQ(w().Caption(), QStringLiteral("SUPPLY AND DEMAND:   Price Elasticity of Demand PED."));
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Demand Q1"));
    EXPECT_EQ(prompt(w(), 1), QStringLiteral("Demand Q2"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("140"));
    EXPECT_EQ(label(w(), 1), QStringLiteral("220"));
    EXPECT_TRUE(shown(&(*w().SelectButton())(1)));
    EXPECT_FALSE(shown(&(*w().SelectButton())(2)));
    EXPECT_FALSE(shown(&(*w().InputLabel())(2)));
    for (QWidget* slider : std::initializer_list<QWidget*> { w().Slider1(), w().Slider2(), w().Label1(), w().Label2() })
        EXPECT_FALSE(shown(slider)) << slider->objectName().toStdString();
    EXPECT_EQ(w().SSPanel1()->Caption(), QStringLiteral("Supply and Demand Chart"));
    // The elasticity entry opens without a calculation box.
    EXPECT_EQ(w().Calcbox(), nullptr);
    QStringList tips;
    for (QAction* action : w().Toolbar1()->actions())
        tips << action->toolTip();
    EXPECT_EQ(tips,
        (QStringList { QStringLiteral("Notes"), QStringLiteral("Edit Chart"),
            QStringLiteral("Copy image or text to clipboard. ") }));

    const PlacedCase texts[] = {
        { 300, 20, "Price P1 = £135.67", 9 },
        { 300, 40, "Price P2 = £68.36", 9 },
        { 300, 80, "Demand Q1 = 140", 9 },
        { 300, 100, "Demand Q2 = 220", 9 },
        { 550, 635, "Make Q2 the larger quantity.", 8 },
        { 100, 40, "D", 12 },
        { 713, 540, "D", 12 },
    };
    for (const PlacedCase& c : texts) {
        // The colour is checked only when a text was found at the spot. Otherwise the textOf
        // expectation above has already failed for that case.
        EXPECT_EQ(drawn::textOf(picture(), c.x, c.y, 1.0), QString::fromUtf8(c.text));
        if (const auto op = drawn::textAt(picture(), c.x, c.y, 1.0)) {
            EXPECT_EQ(op->colour, paletteColour(c.colour)) << c.text;
        }
    }
    // Worked from the defaults Q1 140, Q2 220: (220 − 140) / 140 × 100 = 57.14%, (135.67 − 68.36)
    // / 68.36 × 100 = 98.46%, and 57.14 / 98.46 = 0.58. Only the presence of these texts is
    // checked, not where they are drawn.
    for (const char* result : { "× 100 = 57.14%", "× 100 = 98.46%", "= 0.58" })
        EXPECT_TRUE(drawn::hasText(picture(), QString::fromUtf8(result))) << result;
    // The curve: 85 pieces of width 2 from (74, 40) to about (737, 568).
    int curvePieces = 0;
    // Curve pieces are told apart from the other lines by width 2 together with colour 12.
    for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::Line))
        if (op.width == 2 && op.colour == paletteColour(12))
            ++curvePieces;
    EXPECT_EQ(curvePieces, 85);
    // The first piece starts at the curve top, (74, 40), which matches demandCurvePoint(180) in
    // the arithmetic tests.
    EXPECT_TRUE(lineFrom(74, 40, 81.8, 49.25));
    // The points on the curve, with small dots.
    const auto dot = dotAt(vb::CInt(7.8 * 213 - 1330), 329);
    ASSERT_TRUE(dot);
    EXPECT_FLOAT_EQ(dot->radius, 2.0f);
}

TEST_F(SupplyDemandTest, AxesOnEveryDiagram)
{
    // Each entry is opened in turn with the width measure, so the axes frame is drawn, and
    // checked, on all DiagramCount diagrams.
    for (int entry = 0; entry < SupplyDemand::DiagramCount; ++entry) {
        SCOPED_TRACE(entry);
        open(entry);
        // Price labels are right-aligned at x 45, and 2 units of y stand for £1. Price 100 sits
        // 200 above the zero line at y 590, giving y 390, and 280 sits at y 30.
        EXPECT_EQ(textEndingAt(45, 30), QStringLiteral("280"));
        EXPECT_EQ(textEndingAt(45, 590), QStringLiteral("0"));
        EXPECT_EQ(textEndingAt(45, 390), QStringLiteral("100"));
        // Quantity labels are centred below the axis, 2 units of x per unit of quantity: (732 −
        // 52) / 340 = 2.
        EXPECT_EQ(textCentredOn(732, 610), QStringLiteral("340"));
        EXPECT_EQ(textCentredOn(52, 610), QStringLiteral("0"));
        EXPECT_EQ(textEndingAt(460, 630), QStringLiteral("Quantity"));
        EXPECT_EQ(drawn::textOf(picture(), 50, 635, 1.0), QStringLiteral("Scales are for illustration only"));
        EXPECT_EQ(drawn::textAt(picture(), 50, 635, 1.0)->colour, paletteColour(8));
        // The price axis title is drawn one bold letter at a time, straight down from y 210 in
        // steps of 17.
        const char* letters[] = { "P", "r", "i", "c", "e" };
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(drawn::textOf(picture(), 10, 210 + 17 * i, 1.0), QString::fromLatin1(letters[i]));
            EXPECT_TRUE(drawn::textAt(picture(), 10, 210 + 17 * i, 1.0)->font.bold);
        }
        // The two axes carry different palette colours, 0 for price and 1 for quantity.
        const auto priceAxis = lineFrom(50, 20, 50, 600);
        ASSERT_TRUE(priceAxis);
        EXPECT_EQ(priceAxis->colour, paletteColour(0));
        const auto quantityAxis = lineFrom(50, 600, 760, 600);
        ASSERT_TRUE(quantityAxis);
        EXPECT_EQ(quantityAxis->colour, paletteColour(1));
    }
}

TEST_F(SupplyDemandTest, ValuesBeyondTheirLimits)
{
    const struct {
        int entry, prompt;
        const char* typed;
        const char* label;
        const char* limit;
    } cases[] = {
        { 0, 0, "400", "340", "340" },
        { 1, 1, "300", "£270.00", "£270.00" },
        { 1, 2, "75", "50", "50" },
        { 3, 2, "-60", "(-50)", "(-50)" },
    };
    // The label shows the clamped value in the form its prompt uses: a plain count, a currency
    // amount, or a negative shift in brackets.
    for (const auto& c : cases) {
        open(c.entry);
        // Messages are cleared after open, so that exactly one box from this entry is counted.
        messages.clear();
        enterValue(w(), c.prompt, QString::fromLatin1(c.typed));
        ASSERT_EQ(messages.messages().size(), 1u) << c.typed;
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Input range limited."));
        EXPECT_EQ(messages.messages()[0].text,
            QStringLiteral("Your input value is out of range and has been restricted to ")
                + QString::fromUtf8(c.limit));
        EXPECT_EQ(label(w(), c.prompt), QString::fromUtf8(c.label)) << c.typed;
    }
    // Checks that the clamped value is stored and drawn, not only shown in the label.
    open(0);
    enterValue(w(), 0, QStringLiteral("400"));
    EXPECT_FLOAT_EQ(w().QuantityQ1, 340.0f);
    EXPECT_EQ(drawn::textOf(picture(), 300, 80, 1.0), QStringLiteral("Demand Q1 = 340"));
}

TEST_F(SupplyDemandTest, ElasticityFiguresThatCannotBeWorkedAreLeftOut)
{
    // No first quantity: the quantity change, the second PED fraction and the
    // PED value are left out; the price change stands.
    open(0);
    // With Q1 at 0, the first price rises to about 289.25, so the only percentage left is the
    // price change, from about 289.25 down to 68.36, roughly 323%.
    enterValue(w(), 0, QStringLiteral("0"));
    EXPECT_EQ(drawn::textsContaining(picture(), QStringLiteral("× 100 =")),
        (QStringList { QString::fromUtf8("× 100 = 323.12%") }));
    // A division by the zero quantity must not reach the picture as an infinite or NaN text.
    for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::Text)) {
        EXPECT_FALSE(op.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << op.text.toStdString();
        EXPECT_FALSE(op.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << op.text.toStdString();
    }
    // Equal quantities: both changes 0, and no PED value.
    enterValue(w(), 0, QStringLiteral("220"));
    EXPECT_EQ(drawn::textsContaining(picture(), QStringLiteral("× 100 = 0%")).size(), 2);
    EXPECT_TRUE(drawn::textsContaining(picture(), QStringLiteral("= 0.")).isEmpty());
    // The exact text "= 0" is also absent, so no zero-valued PED is printed in place of the
    // missing one.
    EXPECT_FALSE(drawn::hasText(picture(), QStringLiteral("= 0")));
}

TEST_F(SupplyDemandTest, DemandShift)
{
    // Entry 1 defaults: P1 £140, P2 £160 and a demand shift of 40.
    open(1);
    EXPECT_EQ(w().Caption(), QStringLiteral("SUPPLY AND DEMAND:   Price for Shifts in Demand."));
    EXPECT_EQ(prompt(w(), 2), QString(QChar(0x00B1)) + QStringLiteral(" Demand Shift"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("£140.00"));
    EXPECT_EQ(label(w(), 2), QStringLiteral("40"));
    // These dots are demandLinePoint(140) and demandLinePoint(160, 40) from the arithmetic tests.
    EXPECT_TRUE(dotAt(392, 320));
    EXPECT_TRUE(dotAt(422, 280));
    const auto shifted = lineFrom(172, 80, 772, 560);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->colour, paletteColour(2));
    EXPECT_EQ(shifted->style, 1); // dashed
    const PlacedCase texts[] = {
        { 175, 95, "D1", 2 },
        { 725, 540, "D1", 2 },
        { 542, 100, "S", 9 },
        { 272, 490, "S", 9 },
        { 85, 280, "P2", 12 },
        { 60, 320, "P1", 12 },
        { 80, 570, "Line 'D1-D1' Shifted Demand 40", 2 },
        { 80, 520, "Line 'S-S' Supply", 9 },
        { 150, 55, "Test the values of P1, P2 and demand shift", 0 },
    };
    for (const PlacedCase& c : texts) {
        EXPECT_EQ(drawn::textOf(picture(), c.x, c.y, 1.0), QString::fromUtf8(c.text));
        if (const auto op = drawn::textAt(picture(), c.x, c.y, 1.0)) {
            EXPECT_EQ(op->colour, paletteColour(c.colour)) << c.text;
        }
    }
    // The line through the two points runs on past each of them. From (422, 280), 120 across and
    // 160 up gives (542, 120), the 53.13° slope the arithmetic tests expect. The other end runs
    // from (392, 320) to (272, 480).
    EXPECT_TRUE(lineFrom(422, 280, 542, 120));
    EXPECT_TRUE(lineFrom(392, 320, 272, 480));
    // The Q1 mark is right-aligned 5 units left of the first point's x, just below the quantity
    // axis.
    EXPECT_EQ(textEndingAt(vb::CInt(392 - 5), 575), QStringLiteral("Q1"));

    // No shift: neither the shifted line nor the line through the points.
    enterValue(w(), 2, QStringLiteral("0"));
    // With a shift of 0, no line is dashed, so both the shifted line and the line through the
    // points are gone. The legend still prints the 0.
    for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::Line))
        EXPECT_NE(op.style, 1);
    EXPECT_FALSE(drawn::hasText(picture(), QStringLiteral("D1")));
    EXPECT_FALSE(drawn::hasText(picture(), QStringLiteral("S")));
    EXPECT_EQ(drawn::textOf(picture(), 80, 570, 1.0), QStringLiteral("Line 'D1-D1' Shifted Demand 0"));
}

TEST_F(SupplyDemandTest, LineThroughPointsAtTheSameXIsVertical)
{
    open(1);
    // Prices 110 and 142 put both points at x 467. Their y values are 600 − 2 × 110 = 380 and 600
    // − 2 × 142 = 316.
    enterValue(w(), 0, QStringLiteral("110"));
    enterValue(w(), 1, QStringLiteral("142"));
    EXPECT_TRUE(dotAt(467, 380));
    EXPECT_TRUE(dotAt(467, 316));
    // With no slope to follow, the line goes straight up 200 from the higher point and straight
    // down 200 from the lower one, and an S is placed beyond each end.
    EXPECT_TRUE(lineFrom(467, 316, 467, 116));
    EXPECT_TRUE(lineFrom(467, 380, 467, 580));
    EXPECT_EQ(drawn::textOf(picture(), 467, 96, 1.0), QStringLiteral("S"));
    EXPECT_EQ(drawn::textOf(picture(), 467, 590, 1.0), QStringLiteral("S"));
}

TEST_F(SupplyDemandTest, PriceAndSupply)
{
    open(2);
    // These dots are supplyLinePoint(100) and supplyLinePoint(220). The ranges shown are 220 − 100
    // = £120 and 275 − 125 = 150.
    EXPECT_TRUE(dotAt(300, 400));
    EXPECT_TRUE(dotAt(600, 160));
    const PlacedCase texts[] = {
        { 200, 20, "Price P1 = £100.00", 9 },
        { 200, 40, "Price P2 = £220.00", 9 },
        { 200, 80, "Demand Q1 = 125", 9 },
        { 200, 100, "Demand Q2 = 275", 9 },
        { 350, 30, "Price range = £120", 9 },
        { 350, 90, "Demand range = 150", 9 },
        { 692, 80, "S", 9 },
    };
    for (const PlacedCase& c : texts)
        EXPECT_EQ(drawn::textOf(picture(), c.x, c.y, 1.0), QString::fromUtf8(c.text));
    // A price of 0, which the value entry writes as the empty currency text:
    // the picture prints no amount, the label shows the price held.
    w().SelectButton_Click(0);
    InputForm::instance().InputValue().setText(QStringLiteral("0"));
    Shared.InputTarget->setCaption(QString());
    EXPECT_FLOAT_EQ(w().PriceP1, 0.0f);
    EXPECT_EQ(drawn::textOf(picture(), 200, 20, 1.0), QStringLiteral("Price P1 ="));
    EXPECT_EQ(label(w(), 0), QStringLiteral("£0.00"));
}

TEST_F(SupplyDemandTest, SupplyShift)
{
    open(3);
    // A negative shift is shown in brackets.
    EXPECT_EQ(label(w(), 2), QStringLiteral("(-40)"));
    const auto shifted = lineFrom(12, 562, 614, 87);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->colour, paletteColour(5));
    // The dots match supplyLinePoint(160, −40) and the shifted-supply first point from the
    // arithmetic tests.
    EXPECT_TRUE(dotAt(400, 320));
    EXPECT_TRUE(dotAt(370, 280));
    const PlacedCase texts[] = {
        { 612, 80, "S1", 5 },
        { 5, 560, "S1", 5 },
        { 705, 80, "S", 9 },
        { 80, 220, "Line 'D1-D1' Shifted Supply (-40)", 5 },
        { 80, 170, "Line 'D-D' Demand", 12 },
        { 150, 55, "Test the values of P1, P2 and the supply shift", 0 },
    };
    for (const PlacedCase& c : texts) {
        EXPECT_EQ(drawn::textOf(picture(), c.x, c.y, 1.0), QString::fromUtf8(c.text));
        if (const auto op = drawn::textAt(picture(), c.x, c.y, 1.0)) {
            EXPECT_EQ(op->colour, paletteColour(c.colour)) << c.text;
        }
    }
}

TEST_F(SupplyDemandTest, MarketPriceFromTheSliders)
{
    open(4);
    // The market diagram takes its values from the sliders only, so all three select buttons are
    // hidden.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(shown(&(*w().SelectButton())(i))) << i;
    for (QWidget* slider : std::initializer_list<QWidget*> { w().Slider1(), w().Slider2(), w().Label1(), w().Label2() })
        EXPECT_TRUE(shown(slider)) << slider->objectName().toStdString();
    EXPECT_EQ(w().Label1()->Caption(), QStringLiteral("Suply"));
    EXPECT_EQ(w().Label2()->Caption(), QStringLiteral("Demand"));
    const PlacedCase texts[] = {
        { 480, 25, "Excess supply price = £200", 2 },
        { 480, 50, "Excess demand price = £100", 9 },
        { 60, 322, "P", 5 },
        { 60, 400, "P1", 9 },
        { 60, 200, "P2", 2 },
        { 100, 175, "Excess supply", 2 },
        { 100, 405, "Excess demand", 9 },
    };
    for (const PlacedCase& c : texts) {
        EXPECT_EQ(drawn::textOf(picture(), c.x, c.y, 1.0), QString::fromUtf8(c.text));
        if (const auto op = drawn::textAt(picture(), c.x, c.y, 1.0)) {
            EXPECT_EQ(op->colour, paletteColour(c.colour)) << c.text;
        }
    }
    // The demand slider level at 100 and the supply slider level at 200, plus the market price
    // point P at y 322.
    EXPECT_TRUE(dotAt(492, 400));
    EXPECT_TRUE(dotAt(550, 200));
    EXPECT_TRUE(dotAt(395, 322));
    EXPECT_EQ(textCentredOn(350, 115), QStringLiteral("Over supply, pressure"));
    EXPECT_EQ(textCentredOn(350, 475), QStringLiteral("to force prices up."));

    // Each move redraws at once; both at 140 put both levels at y 320.
    w().Slider1()->setValue(140);
    EXPECT_EQ(drawn::textOf(picture(), 480, 50, 1.0), QStringLiteral("Excess demand price = £140"));
    w().Slider2()->setValue(140);
    EXPECT_EQ(drawn::textOf(picture(), 480, 25, 1.0), QStringLiteral("Excess supply price = £140"));
    EXPECT_TRUE(dotAt(392, 320));
    EXPECT_TRUE(dotAt(400, 320));
    // With both levels at 140, the P1 and P2 marks share the same spot, (60, 320).
    int atLevel = 0;
    for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::Text))
        if (op.p1 == QPointF(60, 320))
            ++atLevel;
    EXPECT_EQ(atLevel, 2);
}

TEST_F(SupplyDemandTest, NotesViewAndCopy)
{
    open(0);
    // The clipboard is given text first, so that each copy can be seen to replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Notes view: the picture is hidden, the notes are shown, and ChartView becomes 2.
    pressToolbar(1);
    EXPECT_FALSE(shown(picture()));
    EXPECT_TRUE(shown(w().Picture2()));
    EXPECT_TRUE(shown(w().Label12()));
    EXPECT_EQ(w().ChartView, 2);
    pressToolbar(3);
    const QString notes = QGuiApplication::clipboard()->text();
    EXPECT_EQ(notes, w().Label12()->Caption());
    const QStringList paragraphs = notes.split(QStringLiteral("\n\n"));
    EXPECT_EQ(paragraphs.size(), 8);
    EXPECT_EQ(paragraphs.back(),
        QString::fromUtf8(
            "Note that a price change from £250 to £260 is 4% whereas the same increase from £50 to £60 is 20%"));

    // A list choice shows the diagram, while the copy still takes the notes.
    choose(4);
    EXPECT_TRUE(shown(picture()));
    EXPECT_FALSE(shown(w().Label12()));
    EXPECT_EQ(w().ChartView, 2);
    pressToolbar(3);
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(QStringLiteral("\n\n")).back(),
        QStringLiteral("Note excess supply or excess demand can never cross the equilibrium market price 'P'. "));

    // Edit Chart sets ChartView to 1. A copy then puts only the picture's image on the clipboard,
    // and no text.
    pressToolbar(2);
    EXPECT_TRUE(shown(picture()));
    EXPECT_FALSE(shown(w().Picture2()));
    EXPECT_EQ(w().ChartView, 1);
    pressToolbar(3);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), picture()->image().size());
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
}

TEST_F(SupplyDemandTest, NotesOfEveryDiagram)
{
    const struct {
        int entry, paragraphs;
        const char* quoted; // one paragraph word for word
    } cases[] = {
        { 0, 8, nullptr },
        { 1, 5, "Shifting line D1-D1 to the left causes a contraction in supply." },
        { 2, 3,
            "The term expansion in supply is often used to refer to an increase in price as a result of an increase "
            "in demand." },
        { 3, 3, nullptr },
        { 4, 6, nullptr },
    };
    for (const auto& c : cases) {
        open(c.entry);
        const QStringList paragraphs = w().Label12()->Caption().split(QStringLiteral("\n\n"));
        EXPECT_EQ(paragraphs.size(), c.paragraphs) << c.entry;
        // Only some entries have a paragraph quoted word for word. The others are checked by
        // paragraph count alone.
        if (c.quoted) {
            EXPECT_TRUE(paragraphs.contains(QString::fromUtf8(c.quoted))) << c.entry;
        }
        // Entry 0 has the most paragraphs, and its notes use a smaller font, 10 against 12.
        EXPECT_FLOAT_EQ(w().Label12()->font().pointSizeF(), c.entry == 0 ? 10.0f : 12.0f) << c.entry;
    }
}

TEST_F(SupplyDemandTest, ListChoiceRestoresDefaultsAndReloadStartsAgain)
{
    open(2);
    enterValue(w(), 0, QStringLiteral("50"));
    EXPECT_FLOAT_EQ(w().PriceP1, 50.0f);
    // Moving away and back reloads the defaults, so the P1 of 50 typed earlier is replaced by 100.
    choose(1);
    choose(2);
    EXPECT_EQ(Shared.SubTopic(0), 2);
    EXPECT_FLOAT_EQ(w().PriceP1, 100.0f);
    EXPECT_EQ(label(w(), 0), QStringLiteral("£100.00"));

    // Unload followed by Show starts the window again on the first entry.
    w().Unload();
    w().Show();
    EXPECT_EQ(w().Combo1()->currentIndex(), 0);
    EXPECT_EQ(Shared.SubTopic(0), 0);
    EXPECT_EQ(w().Caption(), QStringLiteral("SUPPLY AND DEMAND:   Price Elasticity of Demand PED."));
}

TEST_F(SupplyDemandTest, ZoomStepKeptAroundEveryDrawing)
{
    // The zoom is set before Show so that the first drawing already runs at step 2. Each later
    // drawing must leave it unchanged.
    Shared.DisplayZoom = 2;
    w().Show();
    EXPECT_FLOAT_EQ(Shared.DisplayZoom, 2.0f);
    EXPECT_FLOAT_EQ(drawn::textAt(picture(), 300, 20, 1.0)->font.size, 10.0f); // size 8 at zoom step 1
    choose(4);
    EXPECT_FLOAT_EQ(Shared.DisplayZoom, 2.0f);
    // A slider move redraws too, so the zoom is checked after that kind of drawing as well.
    w().Slider1()->setValue(60);
    EXPECT_FLOAT_EQ(Shared.DisplayZoom, 2.0f);
    EXPECT_FLOAT_EQ(drawn::textAt(picture(), 50, 635, 1.0)->font.size, 10.0f);
}

TEST_F(SupplyDemandTest, PictureClickDoesNothing)
{
    open(0);
    Theory::instance().Show();
    // The size of the drawing log is recorded so the click can be shown to draw nothing. The
    // Theory window staying open shows that the click does not close or replace other windows.
    const size_t drawn = picture()->log().size();
    w().Picture1_Click();
    EXPECT_FALSE(Theory::instance().frame()->isHidden());
    EXPECT_EQ(picture()->log().size(), drawn);
}

} // namespace

} // namespace TEST_FILE
