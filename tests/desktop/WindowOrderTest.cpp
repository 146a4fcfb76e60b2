// Which window the student sees in front: after closing the notes or a topic,
// resizing the main window, clicking its background, cascading and the
// contents command; and the notes' text after a second choice.
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "frame/TopicForm.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/MDIForm1.h"
#include "shell/SponsorWebSite.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/ContentsNodes.h"
#include "windows/InputForm.h"
#include "windows/Theory.h"

#include <QAction>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace TEST_FILE {

namespace {

class WindowOrderTest : public DesktopTest {
protected:
    void showNotes()
    {
        MDIForm1::instance().Toolbar1_ButtonClick(3);
        ASSERT_TRUE(waitFor([] { return activeChild() == Theory::instance().frame(); }));
        settle();
    }
};

TEST_F(WindowOrderTest, TheTopicStaysInFrontAndActiveWhenTheViewersClose)
{
    MDIForm1& main = startUp();
    const struct {
        const char* how;
        std::function<void()> close;
    } cases[] = {
        { "close box", [] { Theory::instance().frame()->close(); } },
        { "main window resized",
            [&main] { main.form()->resize(main.form()->width() - 40, main.form()->height() - 20); } },
        { "background click", [&main] { main.MDIForm_Click(); } },
    };
    TopicWindow& topic = openTopic(37); // Number Systems: Addition
    for (const auto& c : cases) {
        showNotes();
        c.close();
        ASSERT_TRUE(waitFor([] { return !Theory::instance().isLoaded(); })) << c.how;
        settle();
        EXPECT_EQ(frontChild(), topic.frame()) << c.how << " " << qPrintable(frontChild()->objectName());
        EXPECT_EQ(activeChild(), topic.frame()) << c.how;
        const QPoint middle = topic.frame()->mapToGlobal(topic.frame()->rect().center());
        EXPECT_EQ(windowAt(middle), topic.name()) << c.how;
    }
}

TEST_F(WindowOrderTest, ASecondChoiceReplacesTheNotesText)
{
    MDIForm1& main = startUp();
    auto text = [] { return Theory::instance().Theorylabel()->Caption(); };
    main.InfoSubMenu_Click(2); // "Selecting Topics"
    ASSERT_TRUE(waitFor([&] { return text().startsWith(QStringLiteral("Use main dropdown menus")); }));
    settle();
    ASSERT_EQ(activeChild(), Theory::instance().frame());
    main.InfoSubMenu_Click(12); // "Overseas Users", with the notes window still active
    settle();
    EXPECT_EQ(Theory::instance().Caption(), QStringLiteral("OVERSEAS USERS"));
    EXPECT_TRUE(text().startsWith(QStringLiteral("In the very unlikely event"))) << qPrintable(text());
    EXPECT_FALSE(text().contains(QStringLiteral("dropdown")));

    // The notes button while a help text shows brings the topic's own notes.
    openTopic(37);
    main.InfoSubMenu_Click(2);
    ASSERT_TRUE(waitFor([] { return activeChild() == Theory::instance().frame(); }));
    settle();
    main.Toolbar1_ButtonClick(3);
    settle();
    EXPECT_FALSE(text().contains(QStringLiteral("dropdown"))) << qPrintable(text());
    EXPECT_TRUE(text().startsWith(Shared.TheoryText1.left(20))) << qPrintable(text());
}

TEST_F(WindowOrderTest, CascadeMakesAStaircaseOfWindowsAtTheirOwnSizes)
{
    MDIForm1& main = startUp();
    openTopic(37);
    openTopic(52); // Number Conversion
    std::map<QMdiSubWindow*, QSize> sizes;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        if (sub->isVisible())
            sizes[sub] = sub->size();
    ASSERT_GE(sizes.size(), 4u); // contents, sponsor and two topics
    main.CasWindows_Click(2);
    settle();
    QList<QPoint> corners;
    for (auto [sub, size] : sizes) {
        EXPECT_TRUE(sub->isVisible()) << qPrintable(sub->objectName());
        EXPECT_EQ(sub->size(), size) << qPrintable(sub->objectName());
        corners.append(sub->pos());
    }
    // Each window one step right of and below the one behind it.
    QList<QPoint> steps;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList(QMdiArea::StackingOrder))
        if (sub->isVisible())
            steps.append(sub->pos());
    for (qsizetype i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i].x(), steps[i - 1].x());
        EXPECT_GT(steps[i].y(), steps[i - 1].y());
    }
}

TEST_F(WindowOrderTest, TheContentsCommandLeavesTheTopicsAboveTheDockedSponsor)
{
    MDIForm1& main = startUp();
    TopicWindow& topic = openTopic(37);
    // The student had closed the contents; the command brings it back.
    BrelmarkTreeIndex::instance().frame()->close();
    ASSERT_TRUE(waitFor([] { return !BrelmarkTreeIndex::instance().isLoaded(); }));
    main.ContentsMenu_Click();
    settle();
    const QList<QMdiSubWindow*> order = main.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_GT(order.indexOf(topic.frame()), order.indexOf(SponsorWebSite::instance().frame()));
    EXPECT_EQ(frontChild(), BrelmarkTreeIndex::instance().frame()) << qPrintable(frontChild()->objectName());
    // A point of the topic that the contents window does not cover shows the topic.
    const QRect contents = BrelmarkTreeIndex::instance().frame()->geometry();
    const QRect topicRect = topic.frame()->geometry();
    const QPoint below(topicRect.left() + 20, std::max(contents.bottom(), topicRect.top()) + 20);
    ASSERT_TRUE(topicRect.contains(below));
    EXPECT_EQ(windowAt(main.mdiArea()->viewport()->mapToGlobal(below)), topic.name());
}

TEST_F(WindowOrderTest, ClosingATopicByItsCloseBoxBringsTheLastActiveTopicInFront)
{
    MDIForm1& main = startUp();
    // Each topic as a student opens it: the contents command, then a click on an entry.
    const auto openThroughTheContents = [&](const char* window) -> TopicWindow* {
        clickMenu(main.mainWindow()->findChild<QAction*>(QStringLiteral("ContentsMenu")));
        if (!waitFor([] { return activeChild() == BrelmarkTreeIndex::instance().frame(); }))
            return nullptr;
        settle();
        clickContentsEntry(contentsNode(chapterOf(window), 0));
        const bool opened = waitFor([&] {
            return Shared.CurrentForm && Shared.CurrentForm->name() == QLatin1String(window)
                && activeChild() == Shared.CurrentForm->frame();
        });
        settle();
        return opened ? Shared.CurrentForm : nullptr;
    };
    TopicWindow* first = openThroughTheContents("NumberSystems");
    ASSERT_NE(first, nullptr);
    // The closing topic active, and with its value entry (a window of its own) active instead.
    for (const bool valueEntryOpen : { false, true }) {
        SCOPED_TRACE(valueEntryOpen ? "value entry open" : "topic active");
        TopicWindow* second = openThroughTheContents("Percentages");
        ASSERT_NE(second, nullptr);
        if (valueEntryOpen) {
            dynamic_cast<TopicForm&>(*second).SelectButton_Click(0);
            QWidget* entry = InputForm::instance().form();
            ASSERT_TRUE(waitFor([&] { return x().activeWindow() == xid(entry); }));
            settle();
        }
        clickCloseBox(qobject_cast<QMdiSubWindow*>(second->frame()));
        ASSERT_TRUE(waitFor([&] { return !second->isLoaded(); }));
        settle();
        EXPECT_EQ(frontChild(), first->frame()) << qPrintable(frontChild()->objectName());
        EXPECT_EQ(activeChild(), first->frame());
        const QPoint middle = first->frame()->mapToGlobal(first->frame()->rect().center());
        EXPECT_EQ(windowAt(middle), first->name());
    }
}

TEST_F(WindowOrderTest, EachCloseBringsForwardTheWorkWindowUsedLastBeforeIt)
{
    // The search file shipped with the tutor.
    const QString source = qEnvironmentVariable("BRELMARK_SOURCE_DIR");
    ASSERT_FALSE(source.isEmpty()) << "BRELMARK_SOURCE_DIR is not set (run the tests through ctest)";
    BrelmarkTreeIndex::setSearchFileFolder(source + QStringLiteral("/data"));
    MDIForm1& main = startUp();
    BrelmarkTreeIndex& contents = BrelmarkTreeIndex::instance();
    // A topic found as a student finds it: the contents command (which
    // cascades the windows), the words typed into the search box, a click on
    // the hit.
    const auto openThroughTheSearch = [&](const QString& words) -> TopicWindow* {
        clickMenu(main.mainWindow()->findChild<QAction*>(QStringLiteral("ContentsMenu")));
        if (!waitFor([&] { return activeChild() == contents.frame(); }))
            return nullptr;
        settle();
        vb::TextBox& search = contents.Text1();
        if (!clickOnScreen(search.mapToGlobal(search.rect().center())) || !waitFor([&] { return search.hasFocus(); })
            || !x().keys(QStringLiteral("ctrl+a BackSpace")) || !x().type(words))
            return nullptr;
        vb::ListBox& hits = contents.List1();
        if (!waitFor([&] { return search.Text() == words && hits.ListCount() > 0; }))
            return nullptr;
        settle();
        const QList<QListWidgetItem*> hitsOfTheTopic = hits.findItems(words, Qt::MatchStartsWith);
        if (hitsOfTheTopic.isEmpty())
            return nullptr;
        QListWidgetItem* hit = hitsOfTheTopic.first();
        hits.scrollToItem(hit);
        settle();
        const QRect row = hits.visualItemRect(hit);
        if (!clickOnScreen(hits.viewport()->mapToGlobal(QPoint(row.left() + 12, row.center().y()))))
            return nullptr;
        TopicWindow* before = Shared.CurrentForm;
        const bool opened = waitFor([&] {
            return Shared.CurrentForm && Shared.CurrentForm != before && activeChild() == Shared.CurrentForm->frame();
        });
        // The same window found again is current already: it comes in front.
        if (!opened && !waitFor([&] { return Shared.CurrentForm && activeChild() == Shared.CurrentForm->frame(); }))
            return nullptr;
        settle();
        return Shared.CurrentForm;
    };
    const QStringList found = { QStringLiteral("Frequency Distribution"), QStringLiteral("Character Codes"),
        QStringLiteral("Moving Average"), QStringLiteral("Merging"), QStringLiteral("Identity Multiplication Law"),
        QStringLiteral("Probability Multiplication Law") };
    QList<TopicWindow*> used;
    for (const QString& words : found) {
        TopicWindow* window = openThroughTheSearch(words);
        ASSERT_NE(window, nullptr) << qPrintable(words);
        used.removeAll(window);
        used.append(window);
    }
    // Four windows, the data analysis one found three times and used last.
    ASSERT_EQ(used.size(), 4);
    // Each close by the title bar's close box brings the one used before it
    // forward, past the contents which every search made active in between.
    while (used.size() > 1) {
        TopicWindow* closing = used.takeLast();
        SCOPED_TRACE(qPrintable(closing->name()));
        clickCloseBox(qobject_cast<QMdiSubWindow*>(closing->frame()));
        ASSERT_TRUE(waitFor([&] { return !closing->isLoaded(); }));
        settle();
        const auto nameOf = [](QWidget* frame) { return frame ? frame->objectName() : QStringLiteral("none"); };
        EXPECT_EQ(activeChild(), used.last()->frame()) << qPrintable(nameOf(activeChild()));
        EXPECT_EQ(frontChild(), used.last()->frame()) << qPrintable(nameOf(frontChild()));
    }
}

} // namespace

} // namespace TEST_FILE
