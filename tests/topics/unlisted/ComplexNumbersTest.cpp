// The complex numbers window: opened by name on its first sub-topic, the
// prompts, labels and kinds of every sub-topic, the defaults every set-up
// brings back, the circuit values' checks of "Z r" and "Z j", the notes, and
// long entries whose texts stay in sight and clear of each other.
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"
#include "topics/unlisted/ComplexNumbers.h"

#include <QTest>
#include <utility>
#include <vector>

namespace TEST_FILE {

namespace {

class ComplexNumbersTest : public TopicsTest {
protected:
    static ComplexNumbers& w() { return ComplexNumbers::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
};

TEST_F(ComplexNumbersTest, OpensOnTheFirstSubTopicWhenNothingWroteItsEntry)
{
    w().Show();
    EXPECT_EQ(w().Caption(), QStringLiteral("COMPLEX NUMBERS:   Polar to Rectangular Number Conversion."));
    expectPromptRow(w(), textList({ "Polar Amplitude", "Phase Angle" }), textList({ "6.20V", " 45°" }));
    for (int i = 0; i < TopicForm::TriggerCount; ++i)
        EXPECT_TRUE((*w().Trigger())(i).isHidden()) << i;
    EXPECT_EQ(Shared.ToolbarMask(77), 15);
    EXPECT_EQ(w().SSPanel1()->Caption(), w().Caption());
}

struct SetUpCase {
    int subTopic;
    const char* heading;
    QStringList prompts, labels, kinds;
};

TEST_F(ComplexNumbersTest, EachSubTopicShowsItsPromptsLabelsAndKinds)
{
    const QStringList decimals(4, QStringLiteral("Decimal No."));
    const QStringList polar { "Polar Amp A", "Phase Angle A", "Polar Amp B", "Phase Angle B" };
    const QStringList polarLabels { "2V", " 45°", "3V", " 250°" };
    const QStringList polarKinds { "Voltage.", "Angle.", "Voltage.", "Angle." };
    const QStringList rectangular { "1st Real", "1st Imaginary", "2nd Real", "2nd Imaginary" };
    const QStringList rectangularLabels { "3.30", "(-2.50)", "(-6.90)", "7.30" };
    const SetUpCase cases[] = {
        { 0, "Polar to Rectangular Number Conversion.", { "Polar Amplitude", "Phase Angle" }, { "6.20V", " 45°" },
            { "Voltage.", "Angle." } },
        { 1, "Rectangular to Polar Form.", { "Real", "Imaginary" }, { "(-2.60)", "5.40" }, decimals.mid(0, 2) },
        { 2, "Rectangular Addition.", rectangular, rectangularLabels, decimals },
        { 3, "Rectangular Subtraction.", rectangular, rectangularLabels, decimals },
        { 4, "Complex Number Multiplication.", polar, polarLabels, polarKinds },
        { 5, "Complex Number Division.", polar, polarLabels, polarKinds },
        { 6, "RC Series in Complex Form.", { "V", "Resistor R", "Capacitor C", "Frequency F" },
            { "100V", "60R", "350µF", "12Hz" }, { "Voltage.", "Resistance.", "Capacitance.", "Frequency." } },
        { 7, "Circuit Values from Complex Numbers.", { "V", "Frequency F", "Z r", "Z j" },
            { "100V", "12Hz", "2.60", "5.40" }, { "Voltage.", "Frequency.", "Decimal No.", "Decimal No." } },
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("COMPLEX NUMBERS:   ") + QString::fromUtf8(c.heading));
        EXPECT_EQ(Shared.ToolbarMask(77), 15);
        expectPromptRow(w(), c.prompts, c.labels, c.kinds);
    }
}

TEST_F(ComplexNumbersTest, EverySetUpDiscardsEnteredValues)
{
    openSubTopic(w(), 1);
    enterValue(w(), 0, QStringLiteral("3"));
    EXPECT_EQ(w().RealPart, 3.0f);
    w().Proc_1();
    EXPECT_EQ(w().RealPart, -2.6f);
    // The circuit values start from a positive resistance, the polar pair of
    // multiplication and division from their own start values.
    openSubTopic(w(), 7);
    EXPECT_EQ(w().RealPart, 2.6f);
    w().PolarAmpA = 9;
    openSubTopic(w(), 5);
    EXPECT_EQ(w().PolarAmpA, 2.0f);
    EXPECT_EQ(w().PhaseAngleB, 250.0f);
    openSubTopic(w(), 1);
    EXPECT_EQ(w().RealPart, -2.6f);
}

TEST_F(ComplexNumbersTest, ALabelChangeWhileInputIsSuppressedStoresAndDrawsNothing)
{
    openSubTopic(w(), 1);
    w().Picture1()->Print(QStringLiteral("probe"));
    Shared.SuppressInput = true;
    (*w().InputLabel())(0).setCaption(QStringLiteral("7"));
    EXPECT_EQ(w().RealPart, -2.6f);
    EXPECT_TRUE(drawn::hasText(w().Picture1(), QStringLiteral("probe")));
}

struct CircuitEntryCase {
    int index;
    const char* typed;
    float held;
    QStringList messages;
    const char* label;
};

TEST_F(ComplexNumbersTest, TheCircuitKeepsAPositiveResistanceAndNoZeroPart)
{
    const QString positive = QStringLiteral("Only positive resistor values are valid.");
    const QString zero = QStringLiteral(
        "Zero input could result in calculation errors your input\nhas been increased to 1. Numbers less than one are "
        "valid.");
    const CircuitEntryCase cases[] = {
        { 2, "-4", 4, { positive }, "4" },
        { 2, "0", 1, { zero }, "1" },
        { 2, "3.5", 3.5f, {}, "3.5" },
        { 3, "0", 1, { zero }, "1" },
        { 3, "-3", -3, {}, "-3" },
        { 3, "-5.4", -5.4f, {}, "-5.4" },
    };
    for (const CircuitEntryCase& c : cases) {
        SCOPED_TRACE(c.typed);
        openSubTopic(w(), 7);
        messages.clear();
        typeValue(w(), c.index, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.index == 2 ? w().RealPart : w().ImaginaryPart, c.held);
        ASSERT_EQ(messages.messages().size(), size_t(c.messages.size()));
        for (size_t m = 0; m < messages.messages().size(); ++m) {
            EXPECT_EQ(messages.messages()[m].text, c.messages[qsizetype(m)]);
            EXPECT_EQ(messages.messages()[m].title, QStringLiteral("Input changed."));
        }
        EXPECT_EQ(label(w(), c.index), QString::fromUtf8(c.label));
    }
}

TEST_F(ComplexNumbersTest, OnlyTheCircuitValuesCheckTheirParts)
{
    openSubTopic(w(), 1);
    messages.clear();
    enterValue(w(), 0, QStringLiteral("-4"));
    enterValue(w(), 1, QStringLiteral("0"));
    EXPECT_EQ(w().RealPart, -4.0f);
    EXPECT_EQ(w().ImaginaryPart, 0.0f);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ComplexNumbersTest, TheNotesOfEachSubTopic)
{
    openSubTopic(w(), 5);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText1.startsWith(QStringLiteral("To divide two complex numbers")));
    EXPECT_TRUE(Shared.TheoryText2.isEmpty());
    EXPECT_TRUE(Shared.TheoryText3.isEmpty());
    EXPECT_TRUE(Shared.TheoryText4.isEmpty());

    openSubTopic(w(), 0);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText1.endsWith(QStringLiteral("phase angle. ")));
    EXPECT_TRUE(Shared.TheoryText3.startsWith(QStringLiteral("Real numbers (± r) appear")));
    EXPECT_TRUE(Shared.TheoryText3.endsWith(QStringLiteral("position as 0°.")));

    openSubTopic(w(), 6);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText1.contains(QStringLiteral("will lag I by 90°. ")));
    EXPECT_TRUE(Shared.TheoryText1.contains(QStringLiteral("Ohm's Law")));

    openSubTopic(w(), 7);
    w().TheoryButton();
    EXPECT_TRUE(Shared.TheoryText4.startsWith(QStringLiteral("We already know the applied voltage")));
}

struct LongEntryCase {
    int subTopic;
    std::vector<std::pair<int, const char*>> typed; // prompt, keys
};

// Long values typed through the value entry: a phasor diagram makes room
// for the right-hand column moved left, phasor labels go where no text lies,
// and the circuits' long values keep clear of their measures, so every text
// of the picture stays inside it and clear of every other.
TEST_F(ComplexNumbersTest, LongEntriesKeepEveryTextInsideThePictureAndClearOfTheOthers)
{
    const char* nines = "999999999999999";
    const LongEntryCase cases[] = {
        { 0, { { 0, nines } } },
        { 0, { { 0, "9999999.9999999" }, { 1, "135" } } },
        { 1, { { 0, nines } } },
        { 1, { { 0, "-99999999999999" }, { 1, nines } } },
        { 2, { { 0, nines } } },
        { 2, { { 0, nines }, { 1, nines }, { 2, nines }, { 3, nines } } },
        { 3, { { 0, nines } } },
        { 3, { { 1, nines }, { 3, "-99999999999999" } } },
        { 3, { { 0, "-99999999999999" }, { 2, "9999999.9999999" } } },
        { 4, { { 0, nines } } },
        { 4, { { 2, nines } } },
        { 4, { { 0, nines }, { 1, "300" } } },
        { 4, { { 0, "9999999.9999999" }, { 1, "300" }, { 2, "-99999999999999" } } },
        { 4, { { 0, nines }, { 2, nines } } },
        { 4, { { 0, nines }, { 1, "45" }, { 2, nines }, { 3, "250" } } },
        { 4, { { 0, "-99999999999999" }, { 1, "170" }, { 2, nines }, { 3, "-95" } } },
        { 5, { { 0, nines } } },
        { 5, { { 2, nines } } },
        { 5, { { 0, nines }, { 1, "120" }, { 2, nines }, { 3, "10" } } },
        { 5, { { 0, nines }, { 1, "45" }, { 2, "-99999999999999" }, { 3, "250" } } },
        { 5, { { 0, nines }, { 1, "45" }, { 2, "0.00000000001" }, { 3, "200" } } },
        { 6, { { 0, nines } } },
        { 6, { { 1, nines } } },
        { 6, { { 2, nines } } },
        { 6, { { 3, nines } } },
        { 7, { { 0, nines } } },
        { 7, { { 1, nines } } },
        { 7, { { 2, nines } } },
        { 7, { { 3, nines } } },
        { 7, { { 2, "9999999.9999999" }, { 3, "-99999999999999" } } },
        // The defaults and short values: a label that would lie over an axis
        // label, another phasor's label or a formula goes to a free place.
        { 3, {} },
        { 4, {} },
        { 5, {} },
        { 2, { { 2, "9.9999999999999" } } },
        { 4, { { 0, "9.9999999999999" } } },
        { 4, { { 1, "9.9999999999999" } } },
        { 5, { { 2, "9.9999999999999" } } },
        { 5, { { 3, "9.9999999999999" } } },
    };
    for (const LongEntryCase& c : cases) {
        openSubTopic(w(), c.subTopic);
        QString trace = QStringLiteral("sub-topic %1:").arg(c.subTopic);
        for (const auto& [prompt, keys] : c.typed) {
            trace += QStringLiteral(" %1=%2").arg(prompt).arg(QString::fromUtf8(keys));
            QTest::mouseClick(w().SelectButton()->get(prompt), Qt::LeftButton);
            ASSERT_TRUE(InputForm::instance().isLoaded());
            QTest::keyClicks(&InputForm::instance().InputValue(), QString::fromUtf8(keys));
            QTest::mouseClick(&InputForm::instance().OK(), Qt::LeftButton);
            ASSERT_FALSE(InputForm::instance().isLoaded()) << trace.toStdString();
        }
        SCOPED_TRACE(trace.toStdString());
        // A superscript's ink may touch its base's within a pixel.
        EXPECT_EQ(textsOutsideOrOver(*pic(), 1), QStringList {});
    }
}

// Every prompt at its longest at once: a result that would pass the
// calculations panel's edge after its root or fraction goes on the line
// below, the lines after it move down and the panel grows, at the first size
// and one Scale Up larger.
TEST_F(ComplexNumbersTest, LongestEntriesKeepTheWorkingInsideTheCalculationsPanel)
{
    MDIForm1::instance().Load();
    const QString nines = QStringLiteral("999999999999999");
    for (bool larger : { false, true }) {
        for (int subTopic : { 1, 6, 7 }) {
            SCOPED_TRACE(testing::Message() << (larger ? "larger" : "first size") << " sub-topic " << subTopic);
            openSubTopic(w(), subTopic);
            if (larger && Shared.DisplayZoom < 1)
                ToolbarButtonAction(toolbar::ScaleUp);
            for (int prompt = 0; prompt < (subTopic == 1 ? 2 : 4); ++prompt)
                enterValue(w(), prompt, nines);
            EXPECT_EQ(textsOutsideOrOver(*w().Calcbox(), 1), QStringList {});
            EXPECT_EQ(textsOutsideOrOver(*pic(), 1), QStringList {});
        }
    }
    ToolbarButtonAction(toolbar::ScaleDown);
}

// One Scale Up larger, a narrow tall triangle of the RC series (a small
// resistor's voltage) keeps its "V" before "-jVc" rather than over it.
TEST_F(ComplexNumbersTest, ANarrowVoltageTriangleKeepsItsLabelsApart)
{
    MDIForm1::instance().Load();
    openSubTopic(w(), 6);
    if (Shared.DisplayZoom < 1)
        ToolbarButtonAction(toolbar::ScaleUp);
    enterValue(w(), 2, QStringLiteral("9.9999999999999"));
    EXPECT_EQ(textsOutsideOrOver(*pic(), 1), QStringList {});
    ToolbarButtonAction(toolbar::ScaleDown);
}

} // namespace

} // namespace TEST_FILE
