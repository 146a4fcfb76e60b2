// The graph editor, opened from the menu, under what a student may do to it:
// hostile values by every road of the value entry into all nineteen labels,
// hostile and random expressions (over the widest range too), the keypad
// pressed at random, every sample, statistic, check box, view and clear
// button, copying in each view, and closing and reopening. After each step no
// text reads as a broken number, every value label agrees with what the
// window holds, the range stays within its limits and a plot still runs; a Qt
// warning fails the test (the test main).
#include "tests/app/robustness/HostileValues.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "common/NumberTextReading.h"
#include "editors/GraphEditor.h"
#include "editors/GraphEditorTables.h"
#include "frame/PrintAndCopy.h"
#include "platform/script/ScriptControl.h"
#include "shell/MDIForm1.h"
#include "windows/InputForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cmath>
#include <functional>
#include <optional>
#include <random>

namespace TEST_FILE {

namespace {

// A label as the student reads it: the value entry writes a negative "(-5)".
std::optional<double> labelNumber(const QString& caption)
{
    try {
        return readNumberText(caption.trimmed());
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

// The script variable a prompt sets ("A = " sets a).
QString variableName(int index)
{
    return QString::fromLatin1(GraphVariables[index].statementPrefix).remove(QStringLiteral(" = "));
}

class GraphEditorRobustnessTest : public TopicsTest {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        MDIForm1::instance().Load();
        open();
    }

    GraphEditor& editor() { return GraphEditor::instance(); }

    void open()
    {
        MDIForm1::instance().editor_Click(2);
        ASSERT_TRUE(editor().isLoaded());
    }

    int samplesPerUnit() const { return GraphEditor::instance().Check1().Value() != 0 ? 10 : 1; }

    // The checks that hold after every step; the messages of the step are
    // checked and then forgotten.
    void check(const QString& step)
    {
        SCOPED_TRACE(step.left(80).toStdString());
        QApplication::processEvents();
        GraphEditor& e = editor();
        const QStringList broken = brokenNumberTexts(e, messages.messages());
        EXPECT_TRUE(broken.isEmpty()) << "shows \"" << broken.join(QStringLiteral("\", \"")).toStdString() << '"';
        EXPECT_TRUE(rangeMessagesTitled(messages.messages()));
        EXPECT_LE(std::abs(e.RangeX1), GraphEditor::RangeLimit);
        EXPECT_LE(std::abs(e.RangeX2), GraphEditor::RangeLimit);
        EXPECT_FALSE(InputForm::instance().isLoaded()) << "the value entry is still open";
        messages.clear();
        stillPlots();
    }

    // A plot runs and, when its values at x are sound, covers the range.
    void stillPlots()
    {
        GraphEditor& e = editor();
        e.results();
        EXPECT_EQ(Shared.CurrentForm, &e);
        EXPECT_TRUE(Shared.SuppressInput);
        const bool plotted = messages.messages().empty();
        messages.clear();
        if (!plotted || e.RangeX2 <= e.RangeX1)
            return;
        const vb::ChartSettings& chart = e.MSChart1()->settings();
        const int f = samplesPerUnit();
        ASSERT_EQ(chart.RowCount, (e.RangeX2 - e.RangeX1) * f);
        EXPECT_EQ(chart.rowLabels.value(0), vb::Str(e.RangeX1 / double(f)));
    }

    // Each value label agrees with the value the window works with: the
    // engine's variable, or the range for x1 and x2 (which the clear and
    // default buttons rewrite without changing the range).
    void labelsAgree(const QString& step, bool rangeToo = true)
    {
        SCOPED_TRACE(step.left(80).toStdString());
        GraphEditor& e = editor();
        for (int i = 0; i < GraphEditor::VariableCount; ++i) {
            const QString caption = (*e.InputLabel())(i).Caption();
            const std::optional<double> shown = labelNumber(caption);
            ASSERT_TRUE(shown.has_value()) << "label " << i << " reads \"" << caption.toStdString() << '"';
            double held = 0;
            if (!rangeToo && (i == GraphEditor::X1Index || i == GraphEditor::X2Index))
                continue;
            if (i == GraphEditor::X1Index)
                held = e.RangeX1;
            else if (i == GraphEditor::X2Index)
                held = e.RangeX2;
            else if (i == GraphEditor::XIndex)
                continue; // the label sets x at the next plot; a plot leaves its last sample
            else
                held = e.ScriptControl1().Eval(variableName(i)).toNumber();
            EXPECT_EQ(*shown, held) << "label " << i << " reads \"" << caption.toStdString() << '"';
        }
    }

    void setEquations(const QString& one, const QString& two, const QString& three)
    {
        const QString texts[] = { one, two, three };
        for (int i = 0; i < GraphEditor::EquationCount; ++i)
            editor().EquationTextBox()(i).setText(texts[i]);
    }

    void choose(QComboBox& box, int entry, void (GraphEditor::*handler)())
    {
        box.setCurrentIndex(entry);
        (editor().*handler)();
    }

    // Plots and reports the time it took.
    double plot()
    {
        QElapsedTimer timer;
        timer.start();
        editor().ReFreshButton_Click();
        return double(timer.elapsed());
    }
};

TEST_F(GraphEditorRobustnessTest, HostileValuesByEveryRoadIntoEveryLabel)
{
    int ordinal = 0;
    for (int16_t i = 0; i < GraphEditor::VariableCount; ++i) {
        const QString prompt = (*editor().SelectButton())(i).Caption();
        // Two shares of the texts, so that every road meets the range labels.
        for (int share = 0; share < 2; ++share, ++ordinal) {
            for (const EntryStep& step : stepsForPrompt(ordinal)) {
                const QString what
                    = QStringLiteral("prompt %1 \"%2\", \"%3\" %4").arg(i).arg(prompt, step.text, roadName(step.road));
                ASSERT_TRUE(enterByRoad(editor(), i, step.text, step.road, step.multiplier)) << what.toStdString();
                labelsAgree(what);
                check(what);
            }
        }
        const QString label = (*editor().InputLabel())(i).Caption();
        enterByRoad(editor(), i, QStringLiteral("12"), Road::Cancelled, 1);
        EXPECT_EQ((*editor().InputLabel())(i).Caption(), label) << "prompt " << i << " cancelled";
        check(QStringLiteral("prompt %1 cancelled").arg(i));
    }
    // Captions written straight into the labels, as code may.
    const QString captions[] = { QString(), QStringLiteral("abc"), QStringLiteral("1 : b = 5"), QStringLiteral("Foo("),
        QString(100000, u'9'), QStringLiteral("1E+400"), QStringLiteral("(-5)"), QStringLiteral("-0") };
    for (int16_t i = 0; i < GraphEditor::VariableCount; ++i) {
        for (const QString& caption : captions) {
            Shared.SuppressInput = false;
            (*editor().InputLabel())(i).setCaption(caption);
            check(QStringLiteral("label %1 set to \"%2\"").arg(i).arg(caption.left(20)));
        }
    }
}

TEST_F(GraphEditorRobustnessTest, HostileAndRandomExpressionsPlotOrGiveTheMessage)
{
    const QString hostile[] = {
        QStringLiteral("("),
        QStringLiteral("1/0"),
        QStringLiteral("Sqr(-1)"),
        QStringLiteral("9^999"),
        QStringLiteral("\"a\""),
        QStringLiteral("\"a\" & x"),
        QStringLiteral("Foo(1)"),
        QStringLiteral("x = 1 : y = 2"),
        QStringLiteral("k(7)"),
        QStringLiteral("q(-1)"),
        QStringLiteral("CreateObject(\"x\")"),
        QStringLiteral("1 / (x - 3)"),
        QStringLiteral("Log(x)"),
        QStringLiteral("x1 / x2"),
        QStringLiteral("Exp(x)"),
        QString(100000, u'('),
        QStringLiteral("1 + ").repeated(25000) + QStringLiteral("1"),
        QStringLiteral("\u00b1\u00b0"),
    };
    for (const QString& text : hostile) {
        for (int box = 0; box < GraphEditor::EquationCount; ++box) {
            editor().EquationTextBox()(box).setText(text);
            plot();
            check(QStringLiteral("box %1 \"%2\"").arg(box + 1).arg(text.left(40)));
        }
        setEquations(QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"));
    }

    // Over the widest range, sampled tenfold: samples that fail are passed over.
    editor().RangeX1 = -GraphEditor::RangeLimit;
    editor().RangeX2 = GraphEditor::RangeLimit;
    editor().Check1().setValue(1);
    (*editor().InputLabel())(GraphEditor::XIndex).setCaption(QStringLiteral("1"));
    const QString widest[][3] = {
        { QStringLiteral("Exp(x)"), QStringLiteral("1 / (x - 3)"), QStringLiteral("Log(x)") },
        { QStringLiteral("Exp(x * x)"), QStringLiteral("x1 / x2"), QStringLiteral("Sqr(x)") },
        { QStringLiteral("Sqr(-x) + Log(-x)"), QStringLiteral("9 ^ x"), QStringLiteral("x \\ (x - 1)") },
    };
    for (const auto& texts : widest) {
        setEquations(texts[0], texts[1], texts[2]);
        EXPECT_LT(plot(), 20000) << texts[0].toStdString();
        check(QStringLiteral("widest range: \"%1\", \"%2\", \"%3\"").arg(texts[0], texts[1], texts[2]));
    }
    editor().Check1().setValue(0);
    choose(editor().Combo2(), 0, &GraphEditor::Combo2_Click);
    messages.clear();

    // Random expressions of the keypad's words; a few over the widest range.
    const char* words[] = { "1", "2.5", "0", "1E5", "a", "b", "c", "d", "m", "n", "x", "g", "h", "x1", "x2", "pi", "r",
        "k(0)", "q(2)", "k(6)", " + ", " - ", " * ", " / ", " \\ ", "^ ", " Mod ", "(", ")", "Abs(", "Atn(", "Cos(",
        "Exp(", "Fix(", "Int(", "Log(", "Rnd(", "Sgn(", "Sin(", "Sqr(", "Tan(", "-" };
    std::mt19937 random(20261213);
    std::uniform_int_distribution<size_t> word(0, std::size(words) - 1);
    std::uniform_int_distribution<int> length(1, 14);
    for (int n = 0; n < 60; ++n) {
        const bool widest = n % 15 == 0;
        if (widest) {
            editor().RangeX1 = -GraphEditor::RangeLimit;
            editor().RangeX2 = GraphEditor::RangeLimit;
            editor().Check1().setValue(1);
        }
        QString texts[GraphEditor::EquationCount];
        for (QString& text : texts)
            for (int w = length(random); w > 0; --w)
                text += QString::fromLatin1(words[word(random)]);
        setEquations(texts[0], texts[1], texts[2]);
        const double ms = plot();
        EXPECT_LT(ms, 20000) << texts[0].toStdString();
        check(QStringLiteral("random %1: \"%2\", \"%3\", \"%4\"").arg(n).arg(texts[0], texts[1], texts[2]));
        if (widest) {
            editor().Check1().setValue(0);
            choose(editor().Combo2(), 0, &GraphEditor::Combo2_Click);
            messages.clear();
        }
    }
}

TEST_F(GraphEditorRobustnessTest, KeypadViewsSamplesAndToggles)
{
    GraphEditor& e = editor();
    std::mt19937 random(31);
    const std::vector<int> keys = e.Digits().indexes();
    std::uniform_int_distribution<size_t> key(0, keys.size() - 1);
    e.Examples_Click();
    for (int n = 0; n < 400; ++n) {
        const int16_t k = int16_t(keys[key(random)]);
        if (e.Digits()(k).isEnabled())
            e.Digits_Click(k);
        if (n % 25 == 24 && e.MoveTo().isEnabled())
            e.MoveTo_Click();
        if (n % 50 == 49) {
            e.ReFreshButton_Click();
            check(QStringLiteral("keypad, %1 keys").arg(n + 1));
            e.Examples_Click();
        }
    }

    for (int sample = 0; sample < e.Combo2().count(); ++sample) {
        for (int tenth = 0; tenth < 2; ++tenth) {
            e.Check1().setValue(tenth);
            e.Check1_Click();
            choose(e.Combo2(), sample, &GraphEditor::Combo2_Click);
            for (int statistic = 0; statistic < e.Combo1().count(); ++statistic) {
                choose(e.Combo1(), statistic, &GraphEditor::Combo1_Click);
                check(QStringLiteral("sample %1, x/10 %2, statistic %3").arg(sample).arg(tenth).arg(statistic));
            }
            e.Check2().setValue(1 - e.Check2().Value());
            e.Check2_Click();
            check(QStringLiteral("sample %1, format y toggled").arg(sample));
        }
    }

    // The views in every order, copying in each.
    const std::function<void()> steps[] = {
        [&] { e.Examples_Click(); },
        [&] { e.Toolbar1_ButtonClick(1); },
        [&] { e.Toolbar1_ButtonClick(2); },
        [&] { e.Toolbar1_ButtonClick(3); },
        [&] { e.Clear_Click(0); },
        [&] { e.Clear_Click(1); },
    };
    for (int n = 0; n < 60; ++n) {
        steps[size_t(random() % std::size(steps))]();
        Shared.ActiveViewer = 0;
        Shared.CurrentForm = &e;
        CopyToClipboard();
        check(QStringLiteral("view step %1").arg(n));
    }
    labelsAgree(QStringLiteral("after the clear buttons"), false);
}

// Closing discards the engine with the variables; opening again starts it
// afresh while the toggles the window keeps live on.
TEST_F(GraphEditorRobustnessTest, ClosingAndReopeningStartsAfresh)
{
    for (int n = 0; n < 3; ++n) {
        editor().Clear_Click(1);
        editor().Examples_Click();
        setEquations(QStringLiteral("Sqr("), QString(), QStringLiteral("x"));
        editor().Unload();
        EXPECT_FALSE(editor().isLoaded());
        open();
        check(QStringLiteral("reopened %1").arg(n));
        labelsAgree(QStringLiteral("reopened %1").arg(n));
        EXPECT_EQ(editor().Label4()(0).Caption(), QStringLiteral(" =  2560"));
    }
}

} // namespace

} // namespace TEST_FILE
