// Every topic of one contents chapter opened in turn; every shown prompt given
// a fixed set of hostile values, through the value-entry window and straight
// into the value label; every shown extra button clicked. Nothing may crash,
// hang or print a Qt warning (the sanitizer build runs the same test). One
// instance per chapter, named by the chapter's window, so that ctest runs the
// chapters in parallel and a failure in one leaves the others to run.
#include "tests/support/TopicTestSupport.h"

#include "common/TopicWindow.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/ContentsTree.h"
#include "shell/MDIForm1.h"

#include <QApplication>

namespace {

QStringList g_warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // What the offscreen platform cannot do (raise windows, size hints) is no fault of ours.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("This plugin does not support")))
        g_warnings << message;
}

const QStringList HostileValues
    = { QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"), QStringLiteral("-1e30"),
          QStringLiteral("32768"), QStringLiteral("99999999999"), QStringLiteral("."), QStringLiteral("-"), QString() };

// Chapter numbers as the contents counts them, from 1.
std::vector<int> chapterNumbers()
{
    std::vector<int> numbers;
    for (size_t i = 0; i < contentsChapters().size(); ++i)
        numbers.push_back(int(i) + 1);
    return numbers;
}

class TopicsRobustnessTest : public TopicsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        g_warnings.clear();
        previous_ = qInstallMessageHandler(recordWarnings);
        MDIForm1::instance().Load();
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous_);
        TopicsTest::TearDown();
    }

    static bool shown(vb::ControlArray<vb::CommandButton>* buttons, int i)
    {
        return buttons && buttons->contains(i) && !buttons->get(i)->isHidden() && buttons->get(i)->isEnabled();
    }

    QtMessageHandler previous_ = nullptr;
};

TEST_P(TopicsRobustnessTest, EveryTopicSurvivesHostileValues)
{
    const int chapter = GetParam();
    size_t opened = 0;
    const auto& nodes = contentsNodes();
    for (size_t position = 1; position <= nodes.size(); ++position) {
        if (nodes[position - 1].chapter != chapter || nodes[position - 1].subTopic < 0)
            continue;
        int16_t index = int16_t(topicIndexOfPosition(int(position)));
        SCOPED_TRACE("topic index " + std::to_string(index));
        bool notTopic = false;
        bool show = true;
        BrelmarkTreeIndex::instance().Contents(index, notTopic, show);
        TopicWindow* window = Shared.CurrentForm;
        ASSERT_FALSE(notTopic);
        ASSERT_NE(window, nullptr);
        window->ZOrder();
        window->Proc_1();
        ++opened;

        for (int i = 0; i < 6; ++i) {
            for (const QString& value : HostileValues) {
                // Through the value entry, as a student would.
                if (!shown(window->SelectButton(), i))
                    break;
                window->SelectButton()->get(i)->click();
                InputForm::instance().InputValue().setText(value);
                InputForm::instance().OK().click();
                // Straight into the label, past the entry's own corrections.
                if (!shown(window->SelectButton(), i))
                    break;
                window->SelectButton()->get(i)->click();
                InputForm::instance().InputValue().setText(value);
                if (Shared.InputTarget)
                    Shared.InputTarget->setCaption(QStringLiteral("x") + value);
                if (InputForm::instance().isLoaded())
                    InputForm::instance().Unload();
            }
        }
        for (int i = 0; i < 3; ++i)
            if (shown(window->Trigger(), i))
                window->Trigger()->get(i)->click();
        window->results();
        window->TheoryButton();
        QApplication::processEvents();
    }
    EXPECT_EQ(opened, contentsChapters()[size_t(chapter - 1)].topics.size());
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Chapter, TopicsRobustnessTest, ::testing::ValuesIn(chapterNumbers()),
    [](const ::testing::TestParamInfo<int>& info) {
        return std::string(contentsChapters()[size_t(info.param - 1)].window);
    });

} // namespace
