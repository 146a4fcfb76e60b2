// The statistics editor under hostile values: opened from the menu, every
// chart kind at every row count, every label a student can click given a
// share of the hostile texts by every road of the value entry, the same texts
// written straight into the table's captions, and the notes and graphs
// buttons. After each step the window shows no broken number, every frequency
// reads as a whole number the table holds, the chart was drawn for every row
// (where only frequencies and row counts changed) and the window still
// redraws; a Qt warning fails the test (the test main).
#include "tests/app/robustness/HostileValues.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "editors/StatsEditor.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QToolBar>
#include <cstdio>

namespace TEST_FILE {

namespace {

// The rows the chart draws a mark for: labels along the axis (the histogram
// adds the right end's), or the pie's slices.
int rowMarksDrawn(StatsEditor& editor, int kind)
{
    int marks = 0;
    for (const vb::PictureOp& op : editor.Picture1()->log()) {
        if (kind == 6)
            marks += op.kind == vb::PictureOp::Kind::Arc;
        else
            marks += op.kind == vb::PictureOp::Kind::Text && op.p1.y() == 410;
    }
    return marks;
}

int rowMarksExpected(int kind, int lastRow)
{
    return lastRow + 1 + (kind == 3 ? 1 : 0);
}

class StatsEditorRobustnessTest : public TopicsTest {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        Shared.ParaBreak = QStringLiteral("\n\n");
        MDIForm1::instance().Load();
        vb::setRandomSource([] { return 0.95; }); // sample frequencies of 10
    }
    void TearDown() override
    {
        vb::setRandomSource({});
        TopicsTest::TearDown();
    }

    StatsEditor& editor() { return StatsEditor::instance(); }

    void choose(QComboBox& list, int index)
    {
        list.setCurrentIndex(index);
        Q_EMIT list.activated(index);
    }
    void toolbar(int button)
    {
        auto* bar = editor().form()->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        ASSERT_NE(bar, nullptr);
        bar->actions().at(button - 1)->trigger();
    }

    // The table's labels a student can click now, the frequencies first.
    std::vector<vb::Label*> clickableLabels()
    {
        std::vector<vb::Label*> labels;
        for (auto* column : { &editor().Freq(), &editor().Values(), &editor().Values1() })
            for (int i = 0; i < StatsEditor::Rows; ++i)
                if (offered(column, i))
                    labels.push_back(column->get(i));
        return labels;
    }

    void check(const QString& step, bool tableIntact)
    {
        SCOPED_TRACE(step.toStdString());
        QApplication::processEvents();
        StatsEditor& e = editor();
        QStringList broken = brokenNumberTexts(e, messages.messages());
        for (auto* column : { &e.Values(), &e.Values1(), &e.Freq() })
            for (int i = 0; i < StatsEditor::Rows; ++i)
                if (readsAsBrokenNumber(column->get(i)->Caption()))
                    broken << column->get(i)->Caption();
        if (readsAsBrokenNumber(e.SSPanel2().Caption()))
            broken << e.SSPanel2().Caption();
        EXPECT_TRUE(broken.isEmpty()) << "shows \"" << broken.join(QStringLiteral("\", \"")).toStdString() << '"';
        EXPECT_TRUE(rangeMessagesTitled(messages.messages()));
        rangeMessages_ += countRangeMessages(messages.messages());
        messages.clear();
        // Every frequency the student sees is a whole number of the table's range.
        for (int i = 0; i <= e.LastRow; ++i) {
            const QString caption = e.Freq()(i).Caption();
            bool whole = false;
            const int f = caption.toInt(&whole);
            EXPECT_TRUE(whole && f >= -32768 && f <= 32767)
                << "frequency " << i << " reads \"" << caption.toStdString() << '"';
        }
        if (tableIntact && e.Label9().isHidden()) {
            EXPECT_EQ(rowMarksDrawn(e, e.chartKind()), rowMarksExpected(e.chartKind(), e.LastRow))
                << "kind " << e.chartKind() << ", rows 0 to " << e.LastRow;
        }
        EXPECT_TRUE(stillAnswers(e));
        ++steps_;
    }

    int steps_ = 0;
    int values_ = 0;
    int rangeMessages_ = 0;
};

TEST_F(StatsEditorRobustnessTest, EveryKindRowCountAndValueLeavesTheEditorSound)
{
    MDIForm1::instance().editor_Click(4);
    StatsEditor& e = editor();
    ASSERT_TRUE(e.isLoaded());
    e.activate();
    ASSERT_EQ(Shared.CurrentForm, &e);
    check(QStringLiteral("opened"), true);

    int ordinal = 0;
    for (int kind = 0; kind < StatsChartKinds; ++kind) {
        const QString kindName = QStringLiteral("kind %1").arg(kind);
        choose(e.Combo1(), kind);
        check(kindName, true);

        // Every row count, with the largest frequency everywhere, then none.
        if (e.Combo2().isEnabled()) {
            for (int index = 0; index < e.Combo2().count(); ++index) {
                choose(e.Combo2(), index);
                check(kindName + QStringLiteral(", rows to ") + e.Combo2().currentText(), true);
            }
        }
        for (const QString& frequency : { QStringLiteral("40000"), QStringLiteral("0") }) {
            for (int i = 0; i <= e.LastRow; ++i)
                enterByRoad(&e.Freq()(i), frequency, Road::TypedThenOk, 1);
            check(kindName + QStringLiteral(", every frequency ") + frequency, true);
        }

        // Every clickable label: its share of the texts by the accepting
        // roads, and one entry cancelled, which must change nothing. The
        // chart is drawn for every row while only frequencies changed; the
        // values a student may make overlap or run backwards.
        choose(e.Combo1(), kind);
        bool onlyFrequencies = true;
        for (vb::Label* label : clickableLabels()) {
            onlyFrequencies = onlyFrequencies && label->objectName().startsWith(QStringLiteral("Freq"));
            for (const EntryStep& step : stepsForPrompt(ordinal)) {
                if (!label->isVisible() || !label->isEnabled())
                    break;
                const QString what = QStringLiteral("%1, %2 \"%3\" %4")
                                         .arg(kindName, label->objectName(), step.text, roadName(step.road));
                EXPECT_TRUE(enterByRoad(label, step.text, step.road, step.multiplier))
                    << what.toStdString() << ": no value entry";
                ++values_;
                check(what, onlyFrequencies);
            }
            ++ordinal;
            const QString before = label->Caption();
            enterByRoad(label, QStringLiteral("12"), Road::Cancelled, 1);
            EXPECT_EQ(label->Caption(), before) << label->objectName().toStdString() << " cancelled";
            check(kindName + QStringLiteral(", cancelled"), false);
        }

        // Straight into the captions, as the window's own writes come.
        choose(e.Combo1(), kind);
        for (const QString& text : hostileTexts() + QStringList { QStringLiteral("abc"), QStringLiteral("JAN 07") }) {
            for (int row : { 0, int(e.LastRow) }) {
                for (auto* column : { &e.Values(), &e.Values1(), &e.Freq() }) {
                    Shared.SuppressInput = false;
                    column->get(row)->setCaption(text);
                }
            }
            check(QStringLiteral("%1, captions \"%2\"").arg(kindName, text), false);
        }

        // Every row count again over what the captions now hold.
        if (e.Combo2().isEnabled()) {
            for (int index = e.Combo2().count() - 1; index >= 0; --index) {
                choose(e.Combo2(), index);
                check(kindName + QStringLiteral(", hostile table, rows to ") + e.Combo2().currentText(), false);
            }
        }

        // The notes, and the chart back.
        toolbar(1);
        EXPECT_FALSE(e.Label9().isHidden());
        EXPECT_FALSE(e.Label9().Caption().isEmpty());
        check(kindName + QStringLiteral(", notes"), false);
        toolbar(2);
        EXPECT_TRUE(e.Label9().isHidden());
        check(kindName + QStringLiteral(", graphs"), false);
    }
    std::printf("Statistics editor: %d steps, %d values entered, %d range messages\n", steps_, values_, rangeMessages_);
    EXPECT_GT(rangeMessages_, 0);
}

} // namespace

} // namespace TEST_FILE
