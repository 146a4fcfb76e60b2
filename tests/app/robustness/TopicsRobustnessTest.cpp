// Every sub-topic of every built topic window, one contents chapter per test
// instance (named by the chapter's window) so that ctest runs the chapters in
// parallel and a failure in one leaves the others to run. Each shown prompt
// gets a share of the hostile texts by every road a student has; the extra
// buttons are clicked before and after the values; every toolbar command the
// sub-topic offers is used. After each step the window must show no broken
// number, label every value as its field holds it, title its range messages
// and still redraw; after the set-up and after a redraw every control shown
// lies inside its parent and the window; a Qt warning fails the test (the test main). New windows are
// picked up from the registry.
#include "tests/app/robustness/HostileValues.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TopicTestSupport.h"

#include "common/TopicWindow.h"
#include "frame/RangeCheck.h"
#include "platform/AutomaticDrag.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/Slider.h"
#include "platform/Window.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/ContentsTree.h"
#include "shell/MDIForm1.h"
#include "shell/UnlistedTopicWindows.h"
#include "windows/InputForm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>
#include <cstdio>
#include <optional>
#include <set>

namespace TEST_FILE {

namespace {

// Every chapter number as the contents counts them (from 1).
std::vector<int> chapterNumbers()
{
    std::vector<int> numbers;
    for (size_t i = 0; i < contentsChapters().size(); ++i)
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

    void add(const Coverage& other)
    {
        windows.insert(other.windows.begin(), other.windows.end());
        subTopics += other.subTopics;
        prompts += other.prompts;
        values += other.values;
        extraClicks += other.extraClicks;
        toolbarCommands += other.toolbarCommands;
        rangeMessages += other.rangeMessages;
    }
    std::string text() const
    {
        return QStringLiteral("%1 real windows, %2 sub-topics, %3 prompts, %4 values entered, %5 range messages, %6 "
                              "extra-button clicks, %7 toolbar commands")
            .arg(windows.size())
            .arg(subTopics)
            .arg(prompts)
            .arg(values)
            .arg(rangeMessages)
            .arg(extraClicks)
            .arg(toolbarCommands)
            .toStdString();
    }
};
Coverage g_total;

class CoverageReport : public ::testing::Environment {
    void TearDown() override { std::printf("Robustness: %s\n", g_total.text().c_str()); }
};
[[maybe_unused]] ::testing::Environment* const g_report = ::testing::AddGlobalTestEnvironment(new CoverageReport);

// How often each extra button is clicked in a row: past the limits its values step to.
constexpr int ClicksInARow = 12;
// Where the draggable objects are dropped: far left, the edge, the right end and far right.
constexpr float DropXs[] = { -1000, 0, 700, 5000 };
// Windows whose figures are made by random attempts until one stands: they
// are also run under a source that never lets an attempt stand.
const char* const WindowsWithRandomAttempts[] = { "TriangleAngles" };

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
    int promptsInWindow_ = 0; // prompts given values so far, over the window's sub-topics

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
            // A button that asks for a value itself: the student cancels it.
            if (InputForm::instance().isLoaded() && InputForm::instance().Visible()) {
                InputForm::instance().Cancel_Click();
                check(window, QStringLiteral("value asked by extra button %1 cancelled").arg(i));
            }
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

    // The other inputs of the windows that have them: extra buttons clicked
    // many times in a row, keys typed into the picture, sliders at their
    // minimum, maximum and a middle value,
    // running timers fired by hand, presses on the picture, spin-button arrows
    // clicked past any bound, draggable objects dropped on the picture.
    void useOtherInputs(TopicWindow& window)
    {
        for (int i = 0; i < TopicForm::TriggerCount; ++i) {
            int clicks = 0;
            for (; clicks < ClicksInARow && offered(window.Trigger(), i); ++clicks)
                QTest::mouseClick(window.Trigger()->get(i), Qt::LeftButton);
            if (clicks == 0)
                continue;
            coverage_.extraClicks += clicks;
            check(window, QStringLiteral("extra button %1 clicked %2 times").arg(i).arg(clicks));
        }
        vb::PictureBox* picture = window.Picture1();
        if (picture && picture->KeyPress) {
            for (int code : { 0, 8, 13, 27, 65, 255 }) {
                int key = code;
                vb::guardEvent([&] { picture->KeyPress(key); });
                check(window, QStringLiteral("key %1 typed into the picture").arg(code));
            }
        }
        const auto sliders = window.form()->findChildren<vb::Slider*>();
        for (int i = 0; i < int(sliders.size()); ++i) {
            if (!sliders[i]->isVisibleTo(window.form()))
                continue;
            const int lowest = sliders[i]->Min();
            const int highest = sliders[i]->Max();
            for (int value : { lowest, highest, lowest + (highest - lowest) / 2 }) {
                sliders[i]->setValue(value);
                check(window, QStringLiteral("slider %1 at %2").arg(i).arg(value));
            }
        }
        // Text boxes a sub-topic shows: hostile keys typed in, a paste, and the
        // focus moved on from each.
        const auto boxes = window.form()->findChildren<vb::TextBox*>();
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (!boxes[i]->isVisibleTo(window.form()))
                continue;
            QTest::keyClicks(boxes[i], QStringLiteral("aZ 7/-.,'\"\\%"));
            QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
            QApplication::sendEvent(boxes[i], &accented);
            for (Qt::Key key : { Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete })
                QTest::keyClick(boxes[i], key);
            QTest::keyClick(boxes[i], Qt::Key_V, Qt::ControlModifier);
            check(window, QStringLiteral("keys typed into text box %1").arg(boxes[i]->objectName()));
            QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(boxes[i], &leaving);
            check(window, QStringLiteral("focus moved on from text box %1").arg(boxes[i]->objectName()));
            EXPECT_TRUE(stillAnswers(window));
        }
        for (vb::Timer* timer : window.form()->findChildren<vb::Timer*>()) {
            if (timer->fireWhileEnabled(3) > 0)
                check(window, QStringLiteral("timer %1 fired").arg(timer->objectName()));
        }
        if (picture && picture->isVisibleTo(window.form())) {
            const QRect area = picture->rect();
            for (QPoint at :
                { area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight(), area.center() }) {
                QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, at);
                check(window, QStringLiteral("press on the picture at %1, %2").arg(at.x()).arg(at.y()));
            }
        }
        const auto spins = window.form()->findChildren<vb::SpinButton*>();
        for (int i = 0; i < int(spins.size()); ++i) {
            if (!spins[i]->isVisibleTo(window.form()))
                continue;
            for (int n = 0; n < 40; ++n)
                spins[i]->clickUp();
            check(window, QStringLiteral("spin button %1 up past its bound").arg(i));
            for (int n = 0; n < 80; ++n)
                spins[i]->clickDown();
            check(window, QStringLiteral("spin button %1 down past its bound").arg(i));
        }
        if (picture) {
            for (QWidget* object : picture->findChildren<QWidget*>()) {
                if (!vb::hasAutomaticDrag(object))
                    continue;
                for (float x : DropXs) {
                    vb::dropOnto(*picture, object, x, 100);
                    check(window, QStringLiteral("%1 dropped at x %2").arg(object->objectName()).arg(x));
                    EXPECT_TRUE(stillAnswers(window));
                }
            }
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
            std::vector<EntryStep> steps = stepsForPrompt(ordinal);
            if (triesForeignTexts(promptsInWindow_++)) {
                const std::vector<EntryStep> foreign = foreignTextSteps();
                steps.insert(steps.end(), foreign.begin(), foreign.end());
            }
            for (const EntryStep& step : steps) {
                if (!offered(window.SelectButton(), i))
                    break; // an earlier value changed the prompts
                const QString what = QStringLiteral("prompt %1 \"%2\", \"%3\" %4")
                                         .arg(i)
                                         .arg(prompt, describedText(step.text), roadName(step.road));
                EXPECT_TRUE(enterByRoad(window, i, step.text, step.road, step.multiplier))
                    << what.toStdString() << ": no value entry";
                ++coverage_.values;
                check(window, what);
                if (auto* form = dynamic_cast<TopicTemplate*>(&window)) {
                    EXPECT_TRUE(labelsOfTheirKinds(*form)) << what.toStdString();
                }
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
        useOtherInputs(*window);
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

INSTANTIATE_TEST_SUITE_P(Chapter, TopicsRobustnessTest, ::testing::ValuesIn(chapterNumbers()), chapterName);

// A window whose figures take random attempts until one stands, under a
// source that never lets one stand: every set-up, click and redraw ends.
class StuckRandomSourceTest : public ChapterTest { };

TEST_P(StuckRandomSourceTest, EveryRedrawEnds)
{
    const ScriptedRandom stuck({ 0.5 });
    for (size_t position : topicPositions()) {
        SCOPED_TRACE("topic index " + std::to_string(topicIndexOfPosition(int(position))));
        TopicWindow* window = openTopic(position);
        ASSERT_NE(window, nullptr);
        check(*window, QStringLiteral("opened"));
        useOtherInputs(*window);
        window->results();
        EXPECT_TRUE(stillAnswers(*window));
    }
}

std::vector<int> chaptersWithRandomAttempts()
{
    std::vector<int> numbers;
    for (int number : chapterNumbers())
        for (const char* name : WindowsWithRandomAttempts)
            if (QLatin1String(contentsChapters()[size_t(number - 1)].window) == QLatin1String(name))
                numbers.push_back(number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(
    Chapter, StuckRandomSourceTest, ::testing::ValuesIn(chaptersWithRandomAttempts()), chapterName);

} // namespace

} // namespace TEST_FILE

namespace TEST_FILE {

namespace {

// The topic windows no contents chapter opens, by name; taken once, when the
// test list is made, from the registry (before any test sets up).
const std::vector<std::string>& unlistedWindowNames()
{
    static const std::vector<std::string> names = [] {
        registerWindows();
        std::vector<std::string> out;
        for (const QString& name : unlistedTopicWindows())
            out.push_back(name.toStdString());
        return out;
    }();
    return names;
}

// Every sub-topic of a window no contents chapter opens, opened by name as the
// tools open it, by every road of the value entry, then with each hostile text
// straight into its value labels: the number read from the text as it stands,
// past the value entry's key rules and its replacement of a zero voltage,
// resistance, capacitance or frequency.
class UnlistedWindowRobustnessTest : public ChapterTest {
protected:
    void enterStraightIntoLabels(TopicWindow& window)
    {
        auto* form = dynamic_cast<TopicTemplate*>(&window);
        if (!form)
            return;
        for (int i = 0; i < TopicForm::PromptCount; ++i) {
            if (!offered(window.SelectButton(), i))
                continue;
            for (const QString& text : hostileTexts()) {
                form->SelectButton_Click(i);
                ASSERT_TRUE(InputForm::instance().isLoaded());
                InputForm::instance().InputValue().setText(text);
                // The label text as the kind writes it (the text itself where
                // the number has none).
                QString shown = text;
                vb::skip([&] { shown = formatForInputKind(currentInputKind(), vb::Val(text)); });
                if (Shared.InputTarget)
                    Shared.InputTarget->setCaption(shown);
                InputForm::instance().Unload();
                ++coverage_.values;
                check(window, QStringLiteral("prompt %1, \"%2\" straight into its label").arg(i).arg(text));
            }
        }
    }
};

TEST_P(UnlistedWindowRobustnessTest, EveryRoadLeavesEverySubTopicSound)
{
    const QString name = QString::fromStdString(unlistedWindowNames()[size_t(GetParam())]);
    TopicWindow* window = topicWindowByName(name);
    ASSERT_NE(window, nullptr);
    const QString pdf = testOutputDir() + QStringLiteral("/robustness-") + name + QStringLiteral(".pdf");
    QFile::remove(pdf);
    vb::Printer::setPdfOutput(pdf);

    int ordinal = GetParam() * 7;
    for (int subTopic = 0; subTopic < subTopicCount(*window); ++subTopic) {
        SCOPED_TRACE("sub-topic " + std::to_string(subTopic));
        openOnSubTopic(*window, subTopic);
        ASSERT_EQ(Shared.CurrentForm, window);
        ++coverage_.subTopics;
        check(*window, QStringLiteral("opened"));
        EXPECT_TRUE(controlsInsideWindow(*window)) << "after the set-up";

        clickExtras(*window, QStringLiteral("before values"));
        enterValues(*window, ordinal);
        enterStraightIntoLabels(*window);
        clickExtras(*window, QStringLiteral("after values"));
        check(*window, QStringLiteral("after the values"));
        useToolbar(*window);
        EXPECT_TRUE(stillAnswers(*window));
        QApplication::processEvents();
        EXPECT_TRUE(controlsInsideWindow(*window)) << "after a redraw";
        EXPECT_EQ(Shared.SubTopic(window->TopicSlot()), subTopic);
    }
    EXPECT_TRUE(QFile::exists(pdf)) << "nothing was printed";
    coverage_.windows.insert(name);
    g_total.add(coverage_);
    std::printf("%s (no contents chapter): %s\n", qPrintable(name), coverage_.text().c_str());
}

INSTANTIATE_TEST_SUITE_P(Window, UnlistedWindowRobustnessTest, ::testing::Range(0, int(unlistedWindowNames().size())),
    [](const ::testing::TestParamInfo<int>& info) { return unlistedWindowNames()[size_t(info.param)]; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UnlistedWindowRobustnessTest);

} // namespace

} // namespace TEST_FILE
