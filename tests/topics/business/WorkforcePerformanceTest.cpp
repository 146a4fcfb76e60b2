// The workforce window: five measures, each a formula in words with its result
// in the picture and again with the numbers on the calculations panel. (The
// text primitives print texts without their outer blanks.)
#include "tests/support/TopicTestSupport.h"

#include "common/Colours.h"
#include "topics/business/WorkforcePerformance.h"

namespace TEST_FILE {

namespace {

// The multiplication sign, U+00D7, which the expected texts use in " × 100".
const QString Times = QString(QChar(0x00D7));

class WorkforcePerformanceTest : public TopicsTest {
protected:
    // Every test works on the same instance, so values typed under one measure are still there
    // when another test or measure opens it (ValuesAreKeptAcrossMeasuresAndResetByALoad relies on
    // this).
    static WorkforcePerformance& w() { return WorkforcePerformance::instance(); }

    // The texts of a picture on row y, in the order they were drawn.
    static QStringList drawnOnRow(vb::PictureBox* picture, int y)
    {
        // A text counts as on the row when its first point lies within 0.6 of y. For y = 150,
        // texts at 149.5 and 150.5 count, but one at 150.6 does not.
        QStringList out;
        for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
            if (std::abs(op.p1.y() - y) < 0.6)
                out << op.text;
        return out;
    }
    static std::optional<vb::PictureOp> text(vb::PictureBox* picture, const QString& wanted)
    {
        // Returns the first text op that matches exactly. A text drawn twice is therefore checked
        // only where it was drawn first, and nullopt means the text was never drawn.
        for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
            if (op.text == wanted)
                return op;
        return std::nullopt;
    }
};

// For each measure, the prompt row shows the two names and their default values. The two select
// buttons stand at fixed twip positions, and the caption ends with the measure's name.
TEST_F(WorkforcePerformanceTest, PromptsPerMeasureOnlyTheFirstTwoShown)
{
    const struct {
        int subTopic;
        const char* first;
        const char* second;
        const char* labels[2];
        const char* caption;
    } cases[] = {
        { 0, "Production Output", "Number Employees", { "5000", "50" }, "Labour Productivity." },
        { 1, "Working Days Lost", "Max Working Days", { "35", "254" }, "Absenteeism." },
        { 2, "No. Staff Leaving", "No. Staff Employed", { "16", "250" }, "Labour Turnover." },
        { 3, "Waste Materials", "Total Production", { "25", "7500" }, "Wastage of Materials." },
        { 4, "Actual Output", "Maximum Capacity", { "9000", "10000" }, "Capacity Utilisation" },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        SCOPED_TRACE(c.subTopic);
        expectPromptRow(w(), textList({ c.first, c.second }), textList({ c.labels[0], c.labels[1] }));
        for (int i = 0; i < 2; ++i) {
            // The positions are in twips divided by 15, with integer division. Button 0 stands at
            // 120/15 = 8 and button 1 at 2160/15 = 144. Both are 2050/15 = 136 wide, because
            // 136.67 is cut to 136.
            EXPECT_EQ((*w().SelectButton())(i).x(), (120 + 2040 * i) / 15);
            EXPECT_EQ((*w().SelectButton())(i).width(), 2050 / 15);
        }
        EXPECT_EQ(
            w().Caption(), QStringLiteral("WORKFORCE PERFORMANCE AND PRODUCTION:   ") + QString::fromLatin1(c.caption));
        EXPECT_EQ(Shared.ToolbarMask(129), 15);
        // The measures draw at 1.0; the window leaves 1.28 behind.
        EXPECT_FLOAT_EQ(Shared.DrawScale, 1.28f);
    }
}

// The defaults give these results: 5000/50 = 100; 35/254 × 100 = 13.78; 16/250 × 100 = 6.40;
// 25/7500 × 100 = 0.33; 9000/10000 × 100 = 90. Capacity utilisation prints its panel step as one
// text but splits its picture step into two texts.
TEST_F(WorkforcePerformanceTest, EachMeasureAtTheDefaults)
{
    const struct {
        int subTopic;
        int formulaY;
        int formulaColour;
        QStringList picture; // after the fraction's label, numerator and denominator
        QStringList panel;
    } cases[] = {
        { 0, 150, 2, { "= 100 (units) per employee" }, { "= 100 (units) per employee" } },
        { 1, 145, 9, { Times + " 100", "= 13.78%" }, { Times + " 100", "= 13.78%" } },
        { 2, 145, 1, { Times + " 100", "= 6.40%" }, { Times + " 100", "= 6.40%" } },
        { 3, 145, 4, { Times + " 100", "= 0.33%" }, { Times + " 100", "= 0.33%" } },
        { 4, 145, 12, { Times + " 100", "= 90 %" }, { Times + " 100 = 90%" } },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        const QStringList picture = drawnOnRow(w().Picture1(), c.formulaY);
        // The row also holds the fraction's label, numerator and denominator, so the row may hold
        // more texts than are expected.
        ASSERT_GE(picture.size(), c.picture.size()) << c.subTopic;
        // mid(size − n) keeps the last n texts, so only the end of the row is compared.
        EXPECT_EQ(picture.mid(picture.size() - c.picture.size()), c.picture) << c.subTopic;
        for (const QString& part : c.picture) {
            const auto op = text(w().Picture1(), part);
            ASSERT_TRUE(op) << part.toStdString();
            EXPECT_EQ(op->colour, paletteColour(c.formulaColour)) << part.toStdString();
            EXPECT_TRUE(op->font.bold) << part.toStdString();
            EXPECT_FLOAT_EQ(op->font.size, 9) << part.toStdString();
        }
        // Labour productivity's panel row is at 15 and every other measure's is at 20; its formula
        // row is also higher (150 against 145).
        const int panelY = c.subTopic == 0 ? 15 : 20;
        const QStringList panel = drawnOnRow(w().Calcbox(), panelY);
        ASSERT_GE(panel.size(), c.panel.size()) << c.subTopic;
        EXPECT_EQ(panel.mid(panel.size() - c.panel.size()), c.panel) << c.subTopic;
        for (const QString& part : c.panel) {
            const auto op = text(w().Calcbox(), part);
            ASSERT_TRUE(op) << part.toStdString();
            EXPECT_EQ(op->colour, paletteColour(9)) << part.toStdString();
            EXPECT_FALSE(op->font.bold) << part.toStdString();
        }
        // The chained texts follow one another to the right.
        const auto ops = w().Picture1()->ops(vb::PictureOp::Kind::Text);
        // Starting at −1 lets a first text drawn at x = 0 pass the check.
        double lastX = -1;
        for (const QString& part : c.picture) {
            const auto op = text(w().Picture1(), part);
            EXPECT_GT(op->p1.x(), lastX) << part.toStdString();
            lastX = op->p1.x();
        }
    }
}

// Drawing with scale width equal to pixel width, and with 7 units per bold character (6 for
// regular), makes each text's width predictable. For example, "Number Employees = 50" has 21
// characters, so it is 147 wide, and its x must be 680 − 147 = 533 for it to end at 680.
TEST_F(WorkforcePerformanceTest, GivenValuesEndAtTheRightInTheirColours)
{
    openSubTopic(w(), 0);
    w().Picture1()->setScaleWidth(float(w().Picture1()->width()));
    w().Picture1()->setTextMeasure(
        [](const vb::FontSpec& f, const QString& t) { return QSizeF(t.size() * (f.bold ? 7 : 6), 12); });
    // Redraws the results so that the text measure set above takes effect.
    w().results();
    const struct {
        const char* text;
        int y;
        int colour;
    } lines[] = { { "Production Output(units) = 5000", 280, 4 }, { "Number Employees = 50", 310, 6 } };
    for (const auto& l : lines) {
        const auto op = text(w().Picture1(), QString::fromLatin1(l.text));
        ASSERT_TRUE(op) << l.text;
        EXPECT_DOUBLE_EQ(op->p1.x() + 7 * qstrlen(l.text), 680) << l.text;
        EXPECT_DOUBLE_EQ(op->p1.y(), l.y) << l.text;
        EXPECT_EQ(op->colour, paletteColour(l.colour)) << l.text;
    }
    // Labour productivity has no "× 100".
    EXPECT_TRUE(drawn::textsContaining(w().Picture1(), Times).isEmpty());
    EXPECT_TRUE(drawn::textsContaining(w().Calcbox(), Times).isEmpty());
    // The two wide rules, across the picture in one colour.
    std::vector<vb::PictureOp> rules;
    // The two rules are picked out as the only lines of width 3.
    for (const auto& op : w().Picture1()->ops(vb::PictureOp::Kind::Line))
        if (op.width == 3)
            rules.push_back(op);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_DOUBLE_EQ(rules[0].p1.y(), 95);
    EXPECT_DOUBLE_EQ(rules[1].p1.y(), 265);
    EXPECT_EQ(rules[0].colour, rules[1].colour);
}

// Typing 0 into the second prompt (the denominator) still draws the given values and the fraction.
// The "= result" is dropped in the picture and on the panel, and no text shows an infinity.
TEST_F(WorkforcePerformanceTest, AZeroDenominatorLeavesOutOnlyTheResult)
{
    const struct {
        int subTopic;
        const char* denominatorLine;
        QStringList pictureEnd; // what ends the formula row (the label stands on it)
        QStringList panelEnd;
    } cases[] = {
        { 0, "Number Employees = 0", { "Labour Productivity =" }, { "Labour Productivity =" } },
        { 1, "Maximum Working Days = 0", { "Absenteeism =", Times + " 100" }, { "Absenteeism =", Times + " 100" } },
        { 4, "Maximum Capacity = 0", { "Capacity Utilisation =", Times + " 100" }, { "Capacity Utilisation =" } },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        // Prompt 1 is each measure's denominator, per the prompt names checked in the first test.
        enterValue(w(), 1, QStringLiteral("0"));
        EXPECT_TRUE(text(w().Picture1(), QString::fromLatin1(c.denominatorLine))) << c.subTopic;
        // The fraction still shows its names, and the panel its numbers.
        EXPECT_TRUE(text(w().Calcbox(), QStringLiteral("0"))) << c.subTopic;
        const int formulaY = c.subTopic == 0 ? 150 : 145;
        const QStringList picture = drawnOnRow(w().Picture1(), formulaY);
        ASSERT_FALSE(picture.isEmpty()) << c.subTopic;
        // The row must end with the label (and "× 100" where the measure has it), which shows that
        // nothing was drawn after it.
        EXPECT_EQ(picture.mid(picture.size() - c.pictureEnd.size()), c.pictureEnd) << c.subTopic;
        const QStringList panel = drawnOnRow(w().Calcbox(), c.subTopic == 0 ? 15 : 20);
        ASSERT_FALSE(panel.isEmpty()) << c.subTopic;
        EXPECT_EQ(panel.mid(panel.size() - c.panelEnd.size()), c.panelEnd) << c.subTopic;
        // Scans every text of both the picture and the panel. A leading '=' would mean a result
        // was still printed.
        for (vb::PictureBox* picture : { w().Picture1(), w().Calcbox() })
            for (const auto& op : picture->ops(vb::PictureOp::Kind::Text)) {
                EXPECT_FALSE(op.text.startsWith(QLatin1Char('='))) << op.text.toStdString();
                EXPECT_FALSE(op.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << op.text.toStdString();
            }
    }
}

// A value typed under one measure stays when another measure is opened and reopened, and Unload
// restores the defaults. Negatives are printed in brackets: −20/250 × 100 = −8 gives "= (-8)%".
// 12000/10000 × 100 gives 120.
TEST_F(WorkforcePerformanceTest, ValuesAreKeptAcrossMeasuresAndResetByALoad)
{
    openSubTopic(w(), 2);
    enterValue(w(), 0, QStringLiteral("-20"));
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("Number Staff Leaving = (-20)")));
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("= (-8)%")));
    openSubTopic(w(), 4);
    enterValue(w(), 0, QStringLiteral("12000"));
    EXPECT_TRUE(text(w().Picture1(), QStringLiteral("= 120 %")));
    openSubTopic(w(), 2);
    EXPECT_EQ(label(w(), 0), QStringLiteral("(-20)"));
    w().Unload();
    openSubTopic(w(), 2);
    EXPECT_EQ(label(w(), 0), QStringLiteral("16"));
}

TEST_F(WorkforcePerformanceTest, NotesPerMeasure)
{
    // The number of theory paragraphs per measure, in sub-topic order. Paragraphs beyond that
    // count must be empty.
    const int paragraphs[] = { 4, 2, 4, 2, 3 };
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        openSubTopic(w(), subTopic);
        w().TheoryButton();
        const QString texts[] = { Shared.TheoryText1, Shared.TheoryText2, Shared.TheoryText3, Shared.TheoryText4 };
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(texts[i].isEmpty(), i >= paragraphs[subTopic]) << subTopic << " " << i;
    }
}

} // namespace

} // namespace TEST_FILE
