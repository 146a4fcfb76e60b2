// The registry of topic windows against the contents: every chapter opens its
// own registered window with the slot of its contents row; a window no chapter
// opens keeps a slot no chapter uses;
// every prompt asks for a kind of the one kinds table.
#include "tests/support/TopicTestSupport.h"

#include "common/TopicWindow.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/ContentsTree.h"
#include "shell/UnlistedTopicWindows.h"
#include "windows/InputKinds.h"

namespace TEST_FILE {

namespace {

class WindowRegistryTest : public TopicsTest { };

TEST_F(WindowRegistryTest, EveryChapterWindowIsRegisteredWithItsSlot)
{
    int chapter = 0;
    for (const ContentsChapter& row : contentsChapters()) {
        ++chapter;
        const QString name = QString::fromUtf8(row.window);
        SCOPED_TRACE(name.toStdString());
        TopicWindow* window = topicWindowByName(name);
        ASSERT_NE(window, nullptr) << "no window is registered for this chapter";
        EXPECT_EQ(window->name(), name);
        EXPECT_EQ(window->TopicSlot(), row.topicSlot);
        EXPECT_EQ(BrelmarkTreeIndex::chapterWindow(chapter), window);
    }
}

TEST_F(WindowRegistryTest, WindowsNoChapterOpensHaveSlotsOfTheirOwn)
{
    const QStringList unlisted = unlistedTopicWindows();
    EXPECT_TRUE(unlisted.contains(QStringLiteral("ComplexNumbers")));
    EXPECT_TRUE(unlisted.contains(QStringLiteral("CompoundMeasures")));
    EXPECT_TRUE(unlisted.contains(QStringLiteral("Instr_1")));
    // The Charts menu opens the business charts.
    EXPECT_FALSE(unlisted.contains(QStringLiteral("BreakEven")));
    for (const QString& name : unlisted) {
        SCOPED_TRACE(name.toStdString());
        TopicWindow* window = topicWindowByName(name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->name(), name);
        for (const ContentsChapter& row : contentsChapters())
            EXPECT_NE(row.topicSlot, window->TopicSlot()) << "shares its slot with " << row.window;
    }
    ASSERT_NE(topicWindowByName(QStringLiteral("ComplexNumbers")), nullptr);
    EXPECT_EQ(topicWindowByName(QStringLiteral("ComplexNumbers"))->TopicSlot(), 77);
}

TEST_F(WindowRegistryTest, EveryPromptAsksForAKindOfTheKindsTable)
{
    int prompts = 0;
    for (const QString& name : registeredTopicWindows()) {
        const auto* window = dynamic_cast<const TopicTemplate*>(topicWindowByName(name));
        if (!window)
            continue;
        int subTopic = 0;
        for (const SubTopicSpec& row : window->subTopics()) {
            for (const PromptSpec& prompt : row.prompts) {
                ++prompts;
                // An empty kind leaves InputType as it was.
                for (const QString& kind : prompt.kind.alternatives()) {
                    if (!kind.isEmpty()) {
                        EXPECT_NE(findInputKind(kind), nullptr)
                            << name.toStdString() << " sub-topic " << subTopic << ": " << kind.toStdString();
                    }
                }
            }
            ++subTopic;
        }
    }
    EXPECT_GT(prompts, 0);
}

} // namespace

} // namespace TEST_FILE
