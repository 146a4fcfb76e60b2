// The temperature-conversion flowchart: the branch taken, the result, the
// thermometer and the worked formula in both units, read back from the
// recording picture.
#include "tests/support/DrawnTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/number/FlowchartSymbol.h"
#include "topics/number/NumberSystems.h"

namespace TEST_FILE {

namespace {

// The degree sign, joined to unit letters and numbers to build every expected text below.
const QString Degree = QString(QChar(0x00B0));

// Points read back through the picture's scale, to a thousandth of a unit.
::testing::AssertionResult near(QPointF actual, QPointF expected)
{
    if (std::fabs(actual.x() - expected.x()) < 1e-3 && std::fabs(actual.y() - expected.y()) < 1e-3)
        return ::testing::AssertionSuccess();
    // The failure message prints both points, so a mismatch shows which corner moved and by how
    // much.
    return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") is not (" << expected.x()
                                         << ", " << expected.y() << ")";
}

class TemperatureFlowchartTest : public TopicsTest {
protected:
    // Every helper works on the one shared window instance, so state set in one step of a test is
    // seen by the next.
    static NumberSystems& w() { return NumberSystems::instance(); }
    // Readings use offset 0 and the 1.28 draw scale, so unscaled() turns recorded coordinates back
    // into the flowchart's drawing units.
    static PictureReading reading() { return PictureReading(w().Picture1(), 0, 1.28f); }

    // Opens the sub-topic in a unit, sets the temperature and redraws.
    static PictureReading draw(bool celsius, float temperature)
    {
        // The unit is set before the sub-topic opens so the opened prompts follow it; the
        // temperature is set after opening and redrawn by results(), so the picture shows this
        // value and not the sub-topic's default.
        w().CelsiusInput = celsius ? vb::True : vb::False;
        openSubTopic(w(), 11);
        w().Temperature = temperature;
        w().results();
        return reading();
    }

    // The colour of the arrowhead whose tip is at (x, y), as a colour number.
    static std::optional<int> arrowheadColour(double x, double y)
    {
        // Arrowheads are recorded as arcs; op.p1 is the tip, mapped back to drawing units and
        // matched within 0.01.
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Arc)) {
            const QPointF at = reading().unscaled(op.p1);
            // The colour is compared with pen colours 0 to 15 in turn and the first equal one is
            // returned; an unmatched tip or colour gives nullopt.
            if (std::fabs(at.x() - x) < 0.01 && std::fabs(at.y() - y) < 0.01)
                for (int n = 0; n <= 15; ++n)
                    if (op.colour == penColour(n))
                        return n;
        }
        return std::nullopt;
    }

    // The mercury: the line five pixels wide.
    static std::optional<PictureReading::Box> mercury()
    {
        // The first line both 5 wide and in pen colour 12 is taken; its p1 is the top of the
        // mercury and p2 the bottom.
        for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Line))
            if (op.width == 5 && op.colour == penColour(12))
                return PictureReading::Box { reading().unscaled(op.p1), reading().unscaled(op.p2) };
        return std::nullopt;
    }
};

TEST_F(TemperatureFlowchartTest, FahrenheitDefaults)
{
    // Opened without draw(), the window keeps its defaults: Fahrenheit input with the value 53.
    openSubTopic(w(), 11);
    const PictureReading p = reading();
    EXPECT_EQ(w().Caption(), QStringLiteral("NUMBER SYSTEMS:   Temperature Conversion Application."));
    // In Fahrenheit mode the unit button offers the other unit, Celsius.
    EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("Temp. ") + Degree + QStringLiteral("C"));
    // 53 °F gives (53 − 32) × 5 / 9 = 11.666…, written to two decimals as 11.67.
    EXPECT_TRUE(p.drawnIn(QStringLiteral("11.67") + Degree + QStringLiteral("C"), 1));

    // The left (NO) branch is the one taken.
    for (auto [x, y] : { std::pair { 160, 77 }, std::pair { 200, 230 }, std::pair { 90, 110 }, std::pair { 90, 160 },
             std::pair { 90, 210 } })
        EXPECT_EQ(arrowheadColour(x, y), 9) << x << ", " << y;
    // The right-hand Celsius-to-Fahrenheit arrowheads stay in colour 8, distinct from the taken
    // path's 9.
    for (auto [x, y] : { std::pair { 320, 77 }, std::pair { 280, 230 }, std::pair { 390, 110 }, std::pair { 390, 160 },
             std::pair { 390, 210 } })
        EXPECT_EQ(arrowheadColour(x, y), 8) << x << ", " << y;
    // The arrowhead at (240, 245) is also colour 9, so it lies on the taken path.
    EXPECT_EQ(arrowheadColour(240, 245), 9);

    // The flowchart panel is the first box filled in FlowchartFillColour, from (10, 15) to (480,
    // 310) in drawing units.
    const auto panel = p.filledBoxes(FlowchartFillColour);
    ASSERT_FALSE(panel.empty());
    EXPECT_TRUE(near(panel.front().from, QPointF(10, 15)));
    EXPECT_TRUE(near(panel.front().to, QPointF(480, 310)));

    const QString label = Degree + QStringLiteral("C = ") + Degree + QStringLiteral("F - 32 ") + QChar(0x00D7);
    // The label starts at (25, 265), under the left column of the flowchart.
    EXPECT_TRUE(p.placedAt(label, 25, 265));
    EXPECT_TRUE(p.drawnIn(label, 5));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("5"), 5));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("9"), 5));
    // The 5 and 9 checked above are not part of this row, which holds only the label followed by
    // the result.
    EXPECT_EQ(p.line(265, 5), label + QStringLiteral("= 11.67") + Degree + QStringLiteral("C"));

    // Scale marks: the top marks for 100 °C and 212 °F stand at y 20, the zero marks for 0 °C and
    // 32 °F at y 270.
    for (const QString& mark : { QStringLiteral("100") + Degree + "C", QStringLiteral("212") + Degree + "F" })
        EXPECT_NEAR(p.at(mark)->y(), 20, 0.5) << mark.toStdString();
    for (const QString& mark : { QStringLiteral("0") + Degree + "C", QStringLiteral("32") + Degree + "F" })
        EXPECT_NEAR(p.at(mark)->y(), 270, 0.5) << mark.toStdString();

    const auto m = mercury();
    ASSERT_TRUE(m);
    // The mercury runs from 275 at 0 °C up to 25 at 100 °C, 2.5 units a degree; 11.667 °C gives
    // 275 − 29.17 = 245.83.
    EXPECT_NEAR(m->from.y(), 245.8, 0.1);
    EXPECT_NEAR(m->to.y(), 275, 0.01);
    // The column's x is exact, so it is compared with EXPECT_EQ rather than a tolerance.
    EXPECT_EQ(m->from.x(), 582);
}

TEST_F(TemperatureFlowchartTest, UnitButtonSwitchesToCelsius)
{
    // Value() on trigger 1 acts as a press of the unit button.
    openSubTopic(w(), 11);
    (*w().Trigger())(1).Value();
    const PictureReading p = reading();
    EXPECT_TRUE(w().CelsiusInput);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Temp. ") + Degree + QStringLiteral("C"));
    // The value 53 is kept and only its unit changes, so 53 °C now converts to 53 × 9 / 5 + 32 =
    // 127.40 °F.
    EXPECT_EQ(label(w(), 0), QStringLiteral("53") + Degree + QStringLiteral("C"));
    EXPECT_EQ((*w().Trigger())(1).Caption(), QStringLiteral("Temp. ") + Degree + QStringLiteral("F"));
    EXPECT_TRUE(p.drawnIn(QStringLiteral("127.40") + Degree + QStringLiteral("F"), 1));
    // The branches swap: the right arrowhead at (320, 77) is now taken and the left one at (160,
    // 77) is not.
    EXPECT_EQ(arrowheadColour(320, 77), 9);
    EXPECT_EQ(arrowheadColour(160, 77), 8);
    const QString label = Degree + QStringLiteral("F = ") + Degree + QStringLiteral("C ") + QChar(0x00D7);
    // The Celsius-input formula starts at (280, 265), under the right column.
    EXPECT_TRUE(p.placedAt(label, 280, 265));
    EXPECT_TRUE(p.drawnIn(label, 6));
    EXPECT_EQ(p.line(265, 6), label + QStringLiteral("+ 32 = 127.40") + Degree + QStringLiteral("F"));

    // The unit stays when the sub-topic is opened again.
    w().Unload();
    openSubTopic(w(), 11);
    EXPECT_TRUE(w().CelsiusInput);
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Temp. ") + Degree + QStringLiteral("C"));
}

// One limit row: the input unit, the input value, the converted text expected and the mercury top
// in drawing units.
struct LimitCase {
    bool celsius;
    float temperature;
    QString result;
    double mercuryTop;
};

class TemperatureLimits : public TemperatureFlowchartTest, public ::testing::WithParamInterface<LimitCase> { };

TEST_P(TemperatureLimits, ResultAndMercury)
{
    const LimitCase& c = GetParam();
    // draw() sets both unit and value itself, so each row is independent of the row before it.
    const PictureReading p = draw(c.celsius, c.temperature);
    EXPECT_TRUE(p.drawnIn(c.result, 1)) << p.allTexts().join('|').toStdString();
    const auto m = mercury();
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->from.y(), c.mercuryTop, 0.01);
    // The foot of the mercury stays at 275 whatever the value.
    EXPECT_NEAR(m->to.y(), 275, 0.01);
}

// Rows are the scale's ends in each unit: 100 °C and 212 °F fill up to 25, while 0 °C and 32 °F
// leave a mercury of zero length at 275.
INSTANTIATE_TEST_SUITE_P(Table, TemperatureLimits,
    ::testing::Values(LimitCase { true, 100, "212" + Degree + "F", 25 },
        LimitCase { true, 0, "32" + Degree + "F", 275 }, LimitCase { false, 32, "0" + Degree + "C", 275 },
        LimitCase { false, 212, "100" + Degree + "C", 25 }));

// The symbols over the flow lines, in the flowchart's own geometry.
TEST_F(TemperatureFlowchartTest, SymbolsStandWhereTheFlowRuns)
{
    openSubTopic(w(), 11);
    const PictureReading p = reading();
    // The first five lines lines(2) returns must trace the input parallelogram, starting from its
    // top middle (245, 20) and returning there.
    const auto inputLines = p.lines(2);
    ASSERT_GE(inputLines.size(), 5u);
    const QPointF corners[] = { { 245, 20 }, { 205, 20 }, { 190, 50 }, { 270, 50 }, { 285, 20 }, { 245, 20 } };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(near(inputLines[i].from, corners[i])) << "edge " << i;
        EXPECT_TRUE(near(inputLines[i].to, corners[i + 1])) << "edge " << i;
    }
    const auto decision = p.lines(12);
    ASSERT_GE(decision.size(), 4u);
    // The decision diamond's four edges run top, left, bottom, right and back to the top at (240,
    // 55).
    const QPointF diamond[] = { { 240, 55 }, { 202, 77 }, { 240, 99 }, { 278, 77 }, { 240, 55 } };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(decision[i].from, diamond[i])) << "edge " << i;
        EXPECT_TRUE(near(decision[i].to, diamond[i + 1])) << "edge " << i;
    }
    EXPECT_TRUE(p.placedAt(QStringLiteral("NO"), 180, 65));
    EXPECT_TRUE(p.placedAt(QStringLiteral("YES"), 280, 65));

    struct Process {
        int x, y;
        QString text1, text2;
    };
    // Six process boxes: the left column at x 90 for Fahrenheit to Celsius, the right at x 390 for
    // Celsius to Fahrenheit, each 100 wide and 40 tall below its y.
    const Process processes[] = { { 90, 110, "Subtract", "- 32" },
        { 90, 160, "Multiply", QChar(0x00D7) + QString(" 5") }, { 90, 210, "Divide", QChar(0x00F7) + QString(" 9") },
        { 390, 110, "Multiply", QChar(0x00D7) + QString(" 9") }, { 390, 160, "Divide", QChar(0x00F7) + QString(" 5") },
        { 390, 210, "Add", "+ 32" } };
    std::vector<PictureReading::Box> boxes;
    // Only boxes in pen colour 4 count as process boxes, and their recorded order must match the
    // table.
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Box))
        if (op.colour == penColour(4))
            boxes.push_back({ p.unscaled(op.p1), p.unscaled(op.p2) });
    ASSERT_EQ(boxes.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const Process& s = processes[i];
        EXPECT_TRUE(near(boxes[i].from, QPointF(s.x - 50, s.y))) << i;
        EXPECT_TRUE(near(boxes[i].to, QPointF(s.x + 50, s.y + 40))) << i;
        // The first text line stands 7 below the box top and the second 21 below.
        for (auto [text, y] : { std::pair { s.text1, s.y + 7 }, std::pair { s.text2, s.y + 21 } }) {
            bool found = false;
            for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Text)) {
                const QPointF at = p.unscaled(op.p1);
                // op.p1 is the text's left edge; half its pixel width, divided by pixels per unit,
                // gives its centre in drawing units, which must lie within 1 of the box centre.
                const double centre = at.x() + op.px2.x() / 2 / w().Picture1()->pixelsPerUnitX();
                found = found
                    || (op.text == text.trimmed() && std::fabs(centre - s.x) < 1 && std::fabs(at.y() - y) < 0.5);
            }
            EXPECT_TRUE(found) << text.toStdString() << " at " << s.x << ", " << y;
        }
    }
}

} // namespace

} // namespace TEST_FILE
