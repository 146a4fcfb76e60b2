// Every sub-topic of every built topic window, one contents chapter per test
// instance (named by the chapter's window) so that ctest runs the chapters in
// parallel and a failure in one leaves the others to run. Each shown prompt
// gets a share of the hostile texts by every road a student has; the extra
// buttons are clicked before and after the values; every toolbar command the
// sub-topic offers is used. After each step the window must show no broken
// number, label every value as its field holds it, title its range messages
// and still redraw; after the set-up and after a redraw every control shown
// lies inside its parent and the window; a Qt warning fails the test (the test main). The chapters
// still shown by stand-ins are opened only. New windows are picked up from
// the registry and the not-built list.
#include "tests/app/robustness/HostileValues.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "common/TopicWindow.h"
#include "platform/Printer.h"
#include "platform/Window.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/ContentsTree.h"
#include "shell/MDIForm1.h"
#include "shell/PlaceholderTopicWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <optional>
#include <set>

namespace TEST_FILE {

namespace {

// Chapter numbers as the contents counts them (from 1) whose window is built,
// or is not.
std::vector<int> chapterNumbers(bool built)
{
    std::vector<int> numbers;
    for (size_t i = 0; i < contentsChapters().size(); ++i)
        if (windowNotBuiltYet(QString::fromUtf8(contentsChapters()[i].window)) != built)
            numbers.push_back(int(i) + 1);
    return numbers;
}

std::string chapterName(const ::testing::TestParamInfo<int>& info)
{
    return contentsChapters()[size_t(info.param - 1)].window;
}

// What the run went through, reported at its end.
struct Coverage {
    std::set<QString> windows;
    int subTopics = 0;
    int prompts = 0;
    int values = 0;
    int extraClicks = 0;
    int toolbarCommands = 0;
    int rangeMessages = 0;
    int standInChapters = 0;

    void add(const Coverage& other)
    {
        windows.insert(other.windows.begin(), other.windows.end());
        subTopics += other.subTopics;
        prompts += other.prompts;
        values += other.values;
        extraClicks += other.extraClicks;
        toolbarCommands += other.toolbarCommands;
        rangeMessages += other.rangeMessages;
        standInChapters += other.standInChapters;
    }
    std::string text() const
    {
        return QStringLiteral("%1 real windows, %2 sub-topics, %3 prompts, %4 values entered, %5 range messages, %6 "
                              "extra-button clicks, %7 toolbar commands; %8 stand-in chapters opened only")
            .arg(windows.size())
            .arg(subTopics)
            .arg(prompts)
            .arg(values)
            .arg(rangeMessages)
            .arg(extraClicks)
            .arg(toolbarCommands)
            .arg(standInChapters)
            .toStdString();
    }
};
Coverage g_total;

class CoverageReport : public ::testing::Environment {
    void TearDown() override { std::printf("Robustness: %s\n", g_total.text().c_str()); }
};
[[maybe_unused]] ::testing::Environment* const g_report = ::testing::AddGlobalTestEnvironment(new CoverageReport);

// The toolbar's commands a topic can offer: print, copy, notes, calculations,
// chart, scale down, scale up.
constexpr int ToolbarCommands[] = { 1, 2, 3, 4, 5, 6, 7 };

class ChapterTest : public TopicsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        Shared.ParaBreak = QStringLiteral("\n\n");
        MDIForm1::instance().Load();
    }
    void TearDown() override
    {
        vb::Printer::setPdfOutput(QString());
        TopicsTest::TearDown();
    }

    Coverage coverage_; // this chapter's

    const ContentsChapter& chapter() const { return contentsChapters()[size_t(GetParam() - 1)]; }

    // Opens the topic at contents position `position` as a click in the
    // contents does; nullptr (with a failure) when nothing opened.
    static TopicWindow* openTopic(size_t position)
    {
        bool notTopic = false;
        BrelmarkTreeIndex::instance().Contents(int16_t(topicIndexOfPosition(int(position))), notTopic, true);
        TopicWindow* window = Shared.CurrentForm;
        EXPECT_FALSE(notTopic);
        if (notTopic || !window)
            return nullptr;
        window->ZOrder();
        window->Proc_1();
        return window;
    }

    // The contents positions of this chapter's topics, in order.
    std::vector<size_t> topicPositions() const
    {
        std::vector<size_t> positions;
        const auto& nodes = contentsNodes();
        for (size_t position = 1; position <= nodes.size(); ++position)
            if (nodes[position - 1].chapter == GetParam() && nodes[position - 1].subTopic >= 0)
                positions.push_back(position);
        return positions;
    }

    // The checks that hold after every step; the messages shown in the step
    // are checked and then forgotten.
    void check(TopicWindow& window, const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        QApplication::processEvents();
        const QStringList broken = brokenNumberTexts(window, messages.messages());
        EXPECT_TRUE(broken.isEmpty()) << "shows \"" << broken.join(QStringLiteral("\", \"")).toStdString() << '"';
        EXPECT_TRUE(rangeMessagesTitled(messages.messages()));
        coverage_.rangeMessages += countRangeMessages(messages.messages());
        if (auto* form = dynamic_cast<TopicTemplate*>(&window)) {
            EXPECT_TRUE(labelsShowHeldValues(*form));
        }
        messages.clear();
    }

    // The value prompt `index` of a template window's sub-topic stores into.
    static std::optional<double> heldValue(TopicWindow& window, int index)
    {
        const auto* form = dynamic_cast<TopicTemplate*>(&window);
        const SubTopicSpec* subTopic = form ? form->currentSubTopic() : nullptr;
        if (!subTopic || index >= int(subTopic->prompts.size()) || !subTopic->prompts[size_t(index)].field.isSet())
            return std::nullopt;
        return subTopic->prompts[size_t(index)].field.value();
    }

    void clickExtras(TopicWindow& window, const QString& when)
    {
        for (int i = 0; i < TopicForm::TriggerCount; ++i) {
            if (!offered(window.Trigger(), i))
                continue;
            QTest::mouseClick(window.Trigger()->get(i), Qt::LeftButton);
            ++coverage_.extraClicks;
            check(window, QStringLiteral("extra button %1 %2").arg(i).arg(when));
        }
        // Spin buttons a sub-topic shows are clicked both ways as well.
        const auto spins = window.form()->findChildren<vb::SpinButton*>();
        for (int i = 0; i < int(spins.size()); ++i) {
            if (!spins[i]->isVisibleTo(window.form()))
                continue;
            spins[i]->clickUp();
            check(window, QStringLiteral("spin button %1 up %2").arg(i).arg(when));
            spins[i]->clickDown();
            check(window, QStringLiteral("spin button %1 down %2").arg(i).arg(when));
            coverage_.extraClicks += 2;
        }
    }

    // Every shown prompt: its share of the texts by the accepting roads, and
    // one entry cancelled, which must change nothing.
    void enterValues(TopicWindow& window, int& ordinal)
    {
        for (int i = 0; i < TopicForm::PromptCount; ++i) {
            if (!offered(window.SelectButton(), i))
                continue;
            ++coverage_.prompts;
            const QString prompt = window.SelectButton()->get(i)->Caption();
            for (const EntryStep& step : stepsForPrompt(ordinal)) {
                if (!offered(window.SelectButton(), i))
                    break; // an earlier value changed the prompts
                const QString what
                    = QStringLiteral("prompt %1 \"%2\", \"%3\" %4").arg(i).arg(prompt, step.text, roadName(step.road));
                EXPECT_TRUE(enterByRoad(window, i, step.text, step.road, step.multiplier))
                    << what.toStdString() << ": no value entry";
                ++coverage_.values;
                check(window, what);
                EXPECT_TRUE(stillAnswers(window)) << what.toStdString();
            }
            ++ordinal;
            if (!offered(window.SelectButton(), i))
                continue;
            const QString label = window.InputLabel()->get(i)->Caption();
            const std::optional<double> held = heldValue(window, i);
            const QString what = QStringLiteral("prompt %1 \"%2\" cancelled").arg(i).arg(prompt);
            enterByRoad(window, i, QStringLiteral("12"), Road::Cancelled, 1);
            EXPECT_EQ(window.InputLabel()->get(i)->Caption(), label) << what.toStdString();
            EXPECT_EQ(heldValue(window, i), held) << what.toStdString();
            check(window, what);
        }
    }

    void useToolbar(TopicWindow& window)
    {
        // The student clicks the window before the toolbar: an extra button may
        // have opened another window (the equation editor hides the buttons),
        // and activating the topic window offers its own again.
        if (auto* activated = dynamic_cast<vb::Window*>(&window))
            activated->activate();
        for (int command : ToolbarCommands) {
            QAction* button = MDIForm1::instance().Toolbar1Button(command);
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            // The student clicks the window before the toolbar, which makes it
            // current again after an extra button opened another window.
            Shared.CurrentForm = &window;
            button->trigger();
            ++coverage_.toolbarCommands;
            check(window, QStringLiteral("toolbar command %1").arg(command));
        }
    }
};

class TopicsRobustnessTest : public ChapterTest { };

TEST_P(TopicsRobustnessTest, EveryRoadLeavesEverySubTopicSound)
{
    const QString name = QString::fromUtf8(chapter().window);
    ASSERT_NE(topicWindowByName(name), nullptr) << name.toStdString() << " is built but not registered";
    // Printing goes to a file in the build folder, never to a printer or a dialog.
    const QString pdf = testOutputDir() + QStringLiteral("/robustness-") + name + QStringLiteral(".pdf");
    QFile::remove(pdf);
    vb::Printer::setPdfOutput(pdf);

    // Where this chapter starts in the rotation of texts, so that chapters do
    // not all begin with the same ones.
    int ordinal = GetParam() * 5;
    const std::vector<size_t> positions = topicPositions();
    for (size_t position : positions) {
        SCOPED_TRACE("topic index " + std::to_string(topicIndexOfPosition(int(position))) + " \""
            + contentsCaption(topicIndexOfPosition(int(position))).toStdString() + '"');
        TopicWindow* window = openTopic(position);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window, topicWindowByName(name));
        ++coverage_.subTopics;
        check(*window, QStringLiteral("opened"));
        EXPECT_TRUE(controlsInsideWindow(*window)) << "after the set-up";

        clickExtras(*window, QStringLiteral("before values"));
        enterValues(*window, ordinal);
        clickExtras(*window, QStringLiteral("after values"));
        check(*window, QStringLiteral("after the values"));
        useToolbar(*window);
        EXPECT_TRUE(stillAnswers(*window));
        QApplication::processEvents();
        EXPECT_TRUE(controlsInsideWindow(*window)) << "after a redraw";
    }
    EXPECT_EQ(size_t(coverage_.subTopics), chapter().topics.size());
    EXPECT_TRUE(QFile::exists(pdf)) << "nothing was printed";

    // Only the template's windows state their prompts' fields and kinds.
    if (!dynamic_cast<TopicTemplate*>(topicWindowByName(name)))
        std::printf("%s is no template window: its value labels were not compared with its fields\n", chapter().window);
    coverage_.windows.insert(name);
    g_total.add(coverage_);
    RecordProperty("real_windows", int(coverage_.windows.size()));
    RecordProperty("sub_topics", coverage_.subTopics);
    RecordProperty("prompts", coverage_.prompts);
    RecordProperty("values", coverage_.values);
    std::printf("%s: %s\n", chapter().window, coverage_.text().c_str());
}

INSTANTIATE_TEST_SUITE_P(Chapter, TopicsRobustnessTest, ::testing::ValuesIn(chapterNumbers(true)), chapterName);

// A chapter still shown by a stand-in: each of its topics opens and redraws.
class StandInChapterTest : public ChapterTest { };

TEST_P(StandInChapterTest, EveryTopicOpens)
{
    for (size_t position : topicPositions()) {
        SCOPED_TRACE("topic index " + std::to_string(topicIndexOfPosition(int(position))));
        TopicWindow* window = openTopic(position);
        ASSERT_NE(window, nullptr);
        check(*window, QStringLiteral("opened"));
        EXPECT_TRUE(stillAnswers(*window));
    }
    coverage_.standInChapters = 1;
    g_total.add(coverage_);
}

INSTANTIATE_TEST_SUITE_P(Chapter, StandInChapterTest, ::testing::ValuesIn(chapterNumbers(false)), chapterName);
// Once every window is built there is no stand-in left to open.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StandInChapterTest);

} // namespace

} // namespace TEST_FILE
