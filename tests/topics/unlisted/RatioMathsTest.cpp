// The ratio window: opened by name on the bar of parts, the shares of a
// quantity, entries taken as their magnitude, and a total of 0 drawn without
// the parts that would divide by it.
#include "tests/support/RatioLongEntries.h"
#include "tests/support/TopicTestSupport.h"

#include "editors/EquationEditor.h"
#include "tests/support/StyledTexts.h"
#include "topics/unlisted/RatioMaths.h"

#include <vector>

namespace TEST_FILE {

namespace {

class RatioMathsTest : public TopicsTest {
protected:
    static RatioMaths& w() { return RatioMaths::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    static QStringList printed(const vb::PictureBox* picture)
    {
        QStringList out;
        for (const auto& op : picture->ops(vb::PictureOp::Kind::Text))
            out << op.text;
        return out;
    }
    // The filled boxes of one colour number, in drawing order (their shadows are black).
    static std::vector<vb::PictureOp> boxes(int colour)
    {
        std::vector<vb::PictureOp> out;
        for (const auto& op : pic()->ops(vb::PictureOp::Kind::FilledBox))
            if (op.colour == paletteColour(colour))
                out.push_back(op);
        return out;
    }
    static bool showsBogusNumber(const vb::PictureBox* picture)
    {
        for (const QString& text : printed(picture))
            if (text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)
                || text.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
                return true;
        return false;
    }
};

TEST_F(RatioMathsTest, OpensOnTheBarOfPartsWhenNothingWroteItsEntry)
{
    w().Show();
    EXPECT_EQ(w().Caption(), QStringLiteral("RATIO:   Ratio."));
    const QStringList prompts { "Value a", "Value b", "Value c" };
    const QStringList labels { "25", "12", "5" };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prompt(w(), i), prompts[i]);
        EXPECT_EQ(label(w(), i), labels[i]);
        w().SelectButton_Click(i);
        EXPECT_EQ(Shared.InputType, QStringLiteral("Positive Integer No."));
        InputForm::instance().Cancel().click();
    }
    EXPECT_TRUE((*w().SelectButton())(3).isHidden());
    EXPECT_EQ((*w().Trigger())(0).Caption(), QStringLiteral("Equation Editor"));
    EXPECT_FALSE((*w().Trigger())(0).isHidden());
    EXPECT_TRUE((*w().Trigger())(1).isHidden());
    EXPECT_EQ(Shared.ToolbarMask(134), 15);
    EXPECT_EQ(calc()->ScaleHeight(), 134);

    const drawn::StyledText rows[] = {
        { 250, 15, "a + b + c = 42 parts", 8, 10, true, false },
        { 40, 180, "Part a. = 25", 12, 10, true, false },
        { 40, 220, "Part c. = 5", 2, 10, true, false },
        { 200, 180, "Ratio  25 : 12 : 5", 1, 10, true, false },
        { 20, 260, "To find ratio between individual parts. a : b : c", 6, 10, true, false },
        { 520, 190, "Example.", 8, 8, false, true },
        { 520, 270, "whole = a/d + b/d + c/d", 8, 8, false, false },
    };
    drawn::expectStyledTexts(pic(), rows);

    // The bar: three parts side by side from x 40, 620 long together.
    const double widths[] = { 369.05, 177.14, 73.81 };
    const int colours[] = { 12, 13, 2 };
    double left = 40;
    for (int i = 0; i < 3; ++i) {
        const auto part = boxes(colours[i]);
        ASSERT_FALSE(part.empty()) << i;
        EXPECT_NEAR(part[0].p1.x(), left, 0.01) << i;
        EXPECT_NEAR(part[0].p2.x() - part[0].p1.x(), widths[i], 0.01) << i;
        left += widths[i];
    }
    EXPECT_TRUE(
        drawn::hasText(pic(), QStringLiteral("42 parts")) || drawn::hasText(pic(), QStringLiteral(" 42 parts")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("25 parts")));
    EXPECT_EQ(printed(calc()), (QStringList { "25", "42", "+", "12", "42", "+", "5", "42", "= 1" }));
}

TEST_F(RatioMathsTest, AQuantitySharedInProportion)
{
    Shared.SubTopic(134) = 1;
    w().Show();
    EXPECT_EQ(w().Caption(), QStringLiteral("RATIO:   Proportional Parts Quantity Division."));
    EXPECT_EQ(prompt(w(), 0), QStringLiteral("Quantity"));
    EXPECT_EQ(label(w(), 0), QStringLiteral("500"));
    EXPECT_EQ(prompt(w(), 3), QStringLiteral("Value c"));
    EXPECT_EQ(calc()->ScaleHeight(), 167);
    const drawn::StyledText rows[] = {
        { 30, 25, "Quantity. = 500", 9, 10, true, false },
        { 30, 45, "a. = 25 parts", 12, 10, true, false },
        { 30, 85, "c. = 5 parts", 5, 10, true, false },
        { 250, 175, "25 parts", 11, 8, false, false },
        { 20, 240, "To divide a quantity into given ratios.", 4, 8, true, false },
        { 500, 210, "total = y × a + y × b + y × c", 8, 8, false, false },
    };
    drawn::expectStyledTexts(pic(), rows);
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("Total Quantity = 297.62 + 142.86 + 59.52 = 500")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("× 25 = 297.62")));

    // The three bars stand on y 190 and together rise 200 units.
    double height = 0;
    const int colours[] = { 12, 2, 5 };
    for (const int colour : colours) {
        const auto bar = boxes(colour);
        ASSERT_FALSE(bar.empty()) << colour;
        EXPECT_NEAR(std::max(bar[0].p1.y(), bar[0].p2.y()), 190 * drawn::TopicScale, 0.01);
        height += std::fabs(bar[0].p2.y() - bar[0].p1.y());
    }
    EXPECT_NEAR(height, 200 * drawn::TopicScale, 0.01);

    // The multiplier of c is the larger one.
    std::vector<float> sizes;
    for (const auto& op : pic()->ops(vb::PictureOp::Kind::Text))
        if (op.text.startsWith(QStringLiteral("× ")))
            sizes.push_back(op.font.size);
    EXPECT_EQ(sizes, (std::vector<float> { 9, 9, 11 }));
}

TEST_F(RatioMathsTest, EntriesAreTakenAsTheirMagnitude)
{
    openSubTopic(w(), 0);
    enterValue(w(), 1, QStringLiteral("-7"));
    EXPECT_FLOAT_EQ(w().ValueB, 7);
    EXPECT_EQ(label(w(), 1), QStringLiteral("7"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("a + b + c = 37 parts")));
    // A new set-up starts again from the start values.
    openSubTopic(w(), 1);
    EXPECT_FLOAT_EQ(w().ValueB, 12);
    enterValue(w(), 0, QStringLiteral("-1000"));
    EXPECT_FLOAT_EQ(w().ValueD, 1000);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Quantity. = 1000")));
}

TEST_F(RatioMathsTest, AZeroTotalLeavesOutWhatWouldDivideByIt)
{
    for (int subTopic = 0; subTopic < 2; ++subTopic) {
        SCOPED_TRACE(subTopic);
        openSubTopic(w(), subTopic);
        w().ValueA = 0;
        w().ValueB = 0;
        w().ValueC = 0;
        w().results();
        // No bar, no share and nothing in the panel; the rest of the picture is there.
        EXPECT_TRUE(pic()->ops(vb::PictureOp::Kind::FilledBox).empty());
        EXPECT_FALSE(showsBogusNumber(pic()));
        EXPECT_TRUE(printed(calc()).isEmpty());
        EXPECT_FALSE(pic()->ops(vb::PictureOp::Kind::Line).empty()); // the formula's fraction bars
    }
    // Sub-topic 1 keeps its values and their labels.
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Quantity. = 500")));
    EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("0 parts")).size(), 6u);

    // Sub-topic 0 shows the total and the ratio, but neither the bar's measures nor its part labels.
    openSubTopic(w(), 0);
    w().ValueA = w().ValueB = w().ValueC = 0;
    w().results();
    EXPECT_EQ(drawn::textsContaining(pic(), QStringLiteral("parts")),
        (QStringList { "a + b + c = 0 parts", "To find ratio between individual parts. a : b : c" }));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Ratio  0 : 0 : 0")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("whole = a/d + b/d + c/d")));

    // Nothing to share: the shares are 0, with no bars to scale.
    openSubTopic(w(), 1);
    w().ValueD = 0;
    w().results();
    EXPECT_TRUE(pic()->ops(vb::PictureOp::Kind::FilledBox).empty());
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("Total Quantity = 0 + 0 + 0 = 0")));
}

TEST_F(RatioMathsTest, NotesOfBothSubTopics)
{
    const struct {
        int subTopic;
        const char* first;
        const char* third;
    } cases[] = {
        { 0, "A ratio is measure of the relationship", "15 : 25 : 35." },
        { 1, "As an example of quantity division", "serves to illustrate the accuracy" },
    };
    for (const auto& c : cases) {
        openSubTopic(w(), c.subTopic);
        w().TheoryButton();
        EXPECT_TRUE(Shared.TheoryText1.startsWith(QString::fromUtf8(c.first))) << c.subTopic;
        EXPECT_TRUE(Shared.TheoryText3.contains(QString::fromUtf8(c.third))) << c.subTopic;
        EXPECT_TRUE(Shared.TheoryText4.isEmpty()) << c.subTopic;
    }
}

TEST_F(RatioMathsTest, TheEquationEditorComesToTheFront)
{
    openSubTopic(w(), 1);
    w().Trigger_Click(0);
    EXPECT_TRUE(EquationEditor::instance().Visible());
}

// Long parts and shares stand clear of the texts beside them at both sizes:
// one long entry at a time, and every prompt of the parts and of the shares
// at once.
TEST_F(RatioMathsTest, LongPartsStandClearOfTheirNeighbours)
{
    for (const RatioLongEntries& c : ratioLongEntries()) {
        SCOPED_TRACE(testing::Message() << "sub-topic " << c.subTopic << ", " << c.entries.size() << " entries");
        EXPECT_EQ(textsOutsideOrOverAtBothSizes(w(), c.subTopic, c.entries), QStringList());
    }
}

} // namespace

} // namespace TEST_FILE
