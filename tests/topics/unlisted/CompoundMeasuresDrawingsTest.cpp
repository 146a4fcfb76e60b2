// The six compound-measure drawings at their defaults and at the values that
// change their course: the heading, rules, triangle disc, given values and
// result line on the picture, the calculation on Calcbox, the examples, the
// travel relations and unit facts, and "?" where no result can be worked out.
#include "tests/support/StyledTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/unlisted/CompoundMeasures.h"

#include <cfloat>
#include <cmath>
#include <functional>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;
// The picture's vertical factor: layout y values are multiplied by 1.28 before comparing, while x
// values are compared as given. For example, the result line's band y 140 to 180 becomes 179.2 to
// 230.4.
constexpr double Scale = 1.28;

// Helpers that read back the text, line and circle operations recorded on Picture1 and Calcbox
// after a sub-topic has drawn.
class CompoundDrawingsTest : public TopicsTest {
protected:
    static CompoundMeasures& w() { return CompoundMeasures::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    // The texts of the result line (from x 360, y 140 to 180 of the layout),
    // in the order they were printed, as the picture holds them (without the
    // blanks at their ends).
    static QString resultLine()
    {
        QStringList out;
        // Only texts at x 359.5 or more inside the scaled band count. So the given values at
        // layout y 80 and 105 (102.4 and 134.4) and the travel notes at x 350 are left out.
        for (const auto& op : pic()->ops(Kind::Text))
            if (op.p1.x() >= 359.5 && op.p1.y() >= 140 * Scale && op.p1.y() <= 180 * Scale)
                out << op.text;
        // Joining with '|' turns a fraction drawn as separate pieces into "D =|M|V|= 2g/cm³",
        // while a product printed as one piece has no bar.
        return out.join(QLatin1Char('|'));
    }
    // Every text of Calcbox, in the order printed, all in colour 9 at (10, 30) on.
    static QString calcLine()
    {
        QStringList out;
        // A text in any other colour records a failure but is still collected, so the returned
        // line can still be compared.
        for (const auto& op : calc()->ops(Kind::Text)) {
            EXPECT_EQ(op.colour, paletteColour(9)) << op.text.toStdString();
            out << op.text;
        }
        // textAt comes back empty when no text is found at (10, 30). That is reported without
        // stopping the caller.
        if (const auto first = drawn::textAt(calc(), 10, 30, 1.0); !first)
            ADD_FAILURE() << "the calculation does not start at (10, 30)";
        return out.join(QLatin1Char('|'));
    }
    static void expectNoBrokenNumber()
    {
        // A division by zero or an overflow printed as a float would read "inf" or "nan". Any text
        // on either picture holding those letters, in any case, fails.
        for (const QString& text : (drawn::allTexts(pic()) + drawn::allTexts(calc()))) {
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
        }
    }
    static std::vector<QPointF> discCentres()
    {
        std::vector<QPointF> out;
        // Only filled circles are counted; the tests expect the triangle disc to be the single
        // one.
        for (const auto& op : pic()->ops(Kind::Circle))
            if (op.filled)
                out.push_back(op.p1);
        return out;
    }
    // The rules' colour: the wide lines at y 50 and 220.
    static std::vector<QColor> ruleColours()
    {
        std::vector<QColor> out;
        // A rule is a horizontal width-3 line within 0.6 of the scaled y 64 or 281.6. The tests
        // expect two such lines, both in the sub-topic's colour.
        for (const auto& op : pic()->ops(Kind::Line))
            if (op.width == 3 && op.p1.y() == op.p2.y()
                && (std::fabs(op.p1.y() - 50 * Scale) < 0.6 || std::fabs(op.p1.y() - 220 * Scale) < 0.6))
                out.push_back(op.colour);
        return out;
    }
    // Each probe looks for one fixed text. Sub-topics 3 to 5 show the travel relations; only 3 and
    // 4 show the unit facts.
    static bool hasTravelRelations() { return drawn::hasText(pic(), QStringLiteral("Average speed =")); }
    static bool hasUnitFacts() { return drawn::hasText(pic(), QStringLiteral("1 hour = 3600 seconds.")); }
};

// One sub-topic's expected drawing at its start values; result and calculation are given in the
// '|' joins of resultLine and calcLine.
struct DefaultCase {
    int subTopic;
    drawn::StyledText heading;
    int ruleColour;
    drawn::StyledText first, second;
    const char* result;
    const char* calculation;
    // The disc's x is compared as given and its y after multiplying by Scale, so (120, 142) must
    // be drawn at (120, 181.76).
    QPointF disc; // layout units
    bool travel, unitFacts;
    const char* examples;
    const char* expression;
};

TEST_F(CompoundDrawingsTest, EachMemberAtTheDefaults)
{
    // The defaults work out as 70 ÷ 35 = 2, 15.36 × 12.50 = 192, 19.55 ÷ 23.36 ≈ 0.84, 125 ÷
    // (12560 ÷ 3600) ≈ 35.83, 65 × (2500 ÷ 3600) ≈ 45.14 and 560 ÷ 55 ≈ 10.18. Sub-topic 4 shows
    // its 2500 s time as 2500 ÷ 60 ≈ 41.67 mins.
    const DefaultCase cases[] = {
        { 0, { 50, 20, "Density = Mass ÷ Volume", 1, 8, true, false }, 13,
            { 360, 80, "Mass = 70g", 4, 10, true, false }, { 360, 105, "Volume = 35cm³", 2, 10, true, false },
            "D =|M|V|= 2g/cm³", "D =|70|35|= 2 = 2g/cm³", { 120, 142 }, false, false, "Mass a = 22.5 : Volume b = 72.6",
            "a / b" },
        { 1, { 50, 20, "Mass = Density × Volume", 4, 8, true, false }, 11,
            { 360, 80, "Density = 15.36g/cm³", 1, 10, true, false },
            { 360, 105, "Volume = 12.50cm³", 2, 10, true, false }, "M = D × V = 192g", "M = 15.36 × 12.50 = 192 = 192g",
            { 150, 100 }, false, false, "Density a = 32.3 : Volume b = 12.6", "a × b" },
        { 2, { 50, 20, "Volume = Mass ÷ Density", 2, 8, true, false }, 13,
            { 360, 80, "Mass = 19.55g", 4, 10, true, false }, { 360, 105, "Density = 23.36g/cm³", 1, 10, true, false },
            "V =|M|D|= 0.84cm³", "V =|19.55|23.36|= 0.84 = 0.84cm³", { 175, 142 }, false, false,
            "Mass a = 42.5 : Density b = 12.3", "a / b" },
        { 3, { 50, 20, "Speed = Distance ÷ Time", 1, 8, true, false }, 14,
            { 360, 80, "Distance = 125miles", 4, 10, true, false },
            { 360, 105, "Time = 3.49hours", 2, 10, true, false }, "S =|D|T|= 35.83mph",
            "S =|125|3.49|= 35.83 = 35.83mph", { 120, 142 }, true, true, "Distance a = 256 : Time b = 12300",
            "a / (b / 3600)" },
        { 4, { 50, 20, "Distance = Speed × Time", 4, 8, true, false }, 11, { 360, 80, "S = 65mph", 1, 10, true, false },
            { 360, 105, "T = 41.67mins", 2, 10, true, false }, "D = S × T = 45.14miles",
            "D = 65 × (2500 / 3600) = 45.14 = 45.14miles", { 150, 100 }, true, true, "Speed a = 32.3 : Time b = 12.6",
            "a × (b / 3600)" },
        { 5, { 50, 20, "Time = Distance ÷ Speed", 2, 8, true, false }, 13,
            { 360, 80, "Distance = 560miles", 1, 10, true, false }, { 360, 105, "Speed = 55mph", 4, 10, true, false },
            "T =|D|S|= 10.18hours", "T =|560|55|= 10.18 = 10.18hours", { 175, 142 }, true, false,
            "Distance a = 40 : Speed b = 25", "a / b" },
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        drawn::expectStyledText(pic(), c.heading);
        // Both rules must be present, and both must share the colour listed for the sub-topic.
        EXPECT_EQ(ruleColours(), std::vector<QColor>(2, paletteColour(c.ruleColour)));
        drawn::expectStyledText(pic(), c.first);
        drawn::expectStyledText(pic(), c.second);
        EXPECT_EQ(resultLine(), QString::fromUtf8(c.result));
        EXPECT_EQ(calcLine(), QString::fromUtf8(c.calculation));
        const auto discs = discCentres();
        ASSERT_EQ(discs.size(), 1u);
        // The ASSERT above stops the case before an empty list is indexed; the centre may then
        // differ by 0.01.
        EXPECT_NEAR(discs[0].x(), c.disc.x(), 0.01);
        EXPECT_NEAR(discs[0].y(), c.disc.y() * Scale, 0.01);
        EXPECT_EQ(hasTravelRelations(), c.travel);
        EXPECT_EQ(
            drawn::hasText(pic(), QStringLiteral("Total distance travelled = average speed × time taken")), c.travel);
        EXPECT_EQ(hasUnitFacts(), c.unitFacts);
        EXPECT_EQ(drawn::hasText(pic(), QStringLiteral("1 minute = 60 seconds")), c.unitFacts);
        // The examples block and the expression block stand in a fixed column at x 50 from y 230
        // down. Only the example and expression texts change between sub-topics.
        drawn::expectStyledTexts(pic(),
            std::vector<drawn::StyledText> {
                { 50, 230, "Examples.", 8, 8, false, true },
                { 50, 250, c.examples, 8, 8, false, false },
                { 50, 270, "Equation Editor.", 8, 8, false, true },
                { 50, 290, c.expression, 8, 8, false, false },
            });
        // The drawing leaves the window as it found it for the library's later use.
        EXPECT_EQ(Shared.CurrentPicture, pic());
        // EXPECT_FLOAT_EQ allows a few units in the last place, so the stored scale need not equal
        // the 1.28f literal bit for bit.
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
    }
}

TEST_F(CompoundDrawingsTest, TheResultLineAndTheTravelNotesStandInTheirPlaces)
{
    openSubTopic(w(), 3);
    drawn::expectStyledTexts(pic(),
        std::vector<drawn::StyledText> {
            { 360, 160, "S =", 1, 10, true, false },
            { 380, 10, "1 minute = 60 seconds", 0, 8, false, false },
            { 380, 25, "1 hour = 3600 seconds.", 0, 8, false, false },
            { 350, 240, "Average speed =", 1, 8, false, false },
            { 350, 270, "Time taken =", 2, 8, false, false },
            { 350, 300, "Total distance travelled = average speed × time taken", 4, 8, false, false },
        });
    // The calculation on Calcbox begins with the same "S =" as the picture's result line. Here it
    // is at size 9, where the picture's is at size 10.
    const auto calcStart = drawn::textAt(calc(), 10, 30, 1.0);
    ASSERT_TRUE(calcStart.has_value());
    EXPECT_EQ(calcStart->text, QStringLiteral("S ="));
    EXPECT_FLOAT_EQ(calcStart->font.size, 9);
    EXPECT_FALSE(calcStart->font.bold);
}

// One changed input: values writes into MeasureValues for the sub-topic's drawing, and result and
// calculation are the expected '|'-joined texts.
struct ValuesCase {
    const char* name;
    int subTopic;
    std::function<void(CompoundMeasures&)> values;
    const char* result;
    const char* calculation;
};

TEST_F(CompoundDrawingsTest, TheStudentsValuesAndResultsThatCannotBeWorkedOut)
{
    // The cases use the MeasureValues slots as follows. Density: 0 volume, 1 mass. Mass: 2 volume,
    // 3 density. Volume: 4 mass, 5 density. Speed: 6 time, 7 distance. Distance: 8 speed, 9 time.
    // Time: 10 speed, 11 distance. Worked: 84 ÷ 35 = 2.40, and -5 × 12.50 = -62.50. A mass of 1250
    // shows as 1.25kg, while -1250 stays in grams.
    const ValuesCase cases[] = {
        { "a mass of 84", 0, [](CompoundMeasures& m) { m.MeasureValues[1] = 84; }, "D =|M|V|= 2.40g/cm³",
            "D =|84|35|= 2.40 = 2.40g/cm³" },
        // A negative mass keeps its sign, bracketed in grams as the density is.
        { "a negative density", 1, [](CompoundMeasures& m) { m.MeasureValues[3] = -2; }, "M = D × V = (-25)g",
            "M = (-2) × 12.50 = (-25) = (-25)g" },
        { "a density of -5", 1, [](CompoundMeasures& m) { m.MeasureValues[3] = -5; }, "M = D × V = (-62.50)g",
            "M = (-5) × 12.50 = (-62.50) = (-62.50)g" },
        { "a density of -100", 1, [](CompoundMeasures& m) { m.MeasureValues[3] = -100; }, "M = D × V = (-1250)g",
            "M = (-100) × 12.50 = (-1250) = (-1250)g" },
        { "a density of 100", 1, [](CompoundMeasures& m) { m.MeasureValues[3] = 100; }, "M = D × V = 1.25kg",
            "M = 100 × 12.50 = 1250 = 1.25kg" },
        { "a volume of 0", 0, [](CompoundMeasures& m) { m.MeasureValues[0] = 0; }, "D =|M|V|= ?", "D =|70|0|= ? = ?" },
        { "a density of 0", 2, [](CompoundMeasures& m) { m.MeasureValues[5] = 0; }, "V =|M|D|= ?",
            "V =|19.55|0|= ? = ?" },
        { "a time of 0", 3, [](CompoundMeasures& m) { m.MeasureValues[6] = 0; }, "S =|D|T|= ?", "S =|125|0|= ? = ?" },
        { "a speed of 0", 5, [](CompoundMeasures& m) { m.MeasureValues[10] = 0; }, "T =|D|S|= ?", "T =|560|0|= ? = ?" },
        { "0 over 0", 0,
            [](CompoundMeasures& m) {
                // With both values zero, 0 over 0 still has no result and reads "?" rather than 0.
                m.MeasureValues[0] = 0;
                m.MeasureValues[1] = 0;
            },
            "D =|M|V|= ?", "D =|0|0|= ? = ?" },
        { "a time of 0 at distance", 4, [](CompoundMeasures& m) { m.MeasureValues[9] = 0; }, "D = S × T = 0miles",
            "D = 65 × (0 / 3600) = 0 = 0miles" },
    };
    // A zero time in a product gives 65 × 0 = 0, which prints as usual; only a zero divisor reads
    // "?".
    for (const ValuesCase& c : cases) {
        SCOPED_TRACE(c.name);
        drawWith(w(), c.subTopic, [&] { c.values(w()); });
        EXPECT_EQ(resultLine(), QString::fromUtf8(c.result));
        EXPECT_EQ(calcLine(), QString::fromUtf8(c.calculation));
        // The rest of the drawing is all there.
        EXPECT_EQ(discCentres().size(), 1u);
        EXPECT_EQ(ruleColours().size(), 2u);
        EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Examples.")));
        // The travel relations follow the sub-topic, not the values, so sub-topics 3 to 5 keep
        // them even with a zero divisor.
        EXPECT_EQ(hasTravelRelations(), c.subTopic >= 3);
        expectNoBrokenNumber();
        // No case may raise a message; a missing result shows only as "?".
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_F(CompoundDrawingsTest, ANegativeDensityKeepsItsSignWhereTheMassDropsIt)
{
    drawWith(w(), 1, [] { w().MeasureValues[3] = -2; });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Density = (-2)g/cm³")));
}

TEST_F(CompoundDrawingsTest, ResultsBeyondASingleReadAQuestionMark)
{
    const struct {
        int subTopic;
        int first, second;
        const char* resultEnd;
    } cases[] = {
        { 0, 1, 0, "|= ?" }, // FLT_MAX over a small volume
        { 1, 3, 2, " = ?" },
        { 2, 4, 5, "|= ?" },
        { 3, 7, 6, "|= ?" },
        { 4, 8, 9, " = ?" },
        { 5, 11, 10, "|= ?" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        drawWith(w(), c.subTopic, [&] {
            // Each first value is FLT_MAX. A product's second value is also FLT_MAX, and a
            // quotient's is 0.001, so FLT_MAX ÷ 0.001 lies a thousand times past the largest
            // Single.
            w().MeasureValues[size_t(c.first)] = FLT_MAX;
            w().MeasureValues[size_t(c.second)] = c.subTopic == 1 || c.subTopic == 4 ? FLT_MAX : 0.001f;
        });
        // A fraction layout ends with its own "|= ?" piece. The one-piece product lines of
        // sub-topics 1 and 4 end in " = ?".
        EXPECT_TRUE(resultLine().endsWith(QString::fromUtf8(c.resultEnd))) << resultLine().toStdString();
        // A long calculation goes on below: read its lines in order.
        EXPECT_TRUE(calcLine().replace(QLatin1Char('|'), QLatin1Char(' ')).endsWith(QStringLiteral("= ? = ?")))
            << calcLine().toStdString();
        // The overflow must neither show up as "inf" or "nan" nor take the triangle disc away.
        expectNoBrokenNumber();
        EXPECT_EQ(discCentres().size(), 1u);
    }
}

} // namespace

} // namespace TEST_FILE
