// The close box (×) clicked through the X server, as a student's mouse does,
// on every kind of child window and on the value entry's window-manager
// frame: the window goes, the tutor stays and opens the next window.
#include "editors/ProgramPane.h"
#include "platform/FileDialogs.h"
#include "platform/Runtime.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/CloseBox.h"
#include "tests/support/ClosedWindowKinds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>

namespace TEST_FILE {

namespace {

class CloseBoxDesktopTest : public DesktopTest, public ::testing::WithParamInterface<closed_windows::Kind> {
protected:
    void clickCloseBoxOf(vb::Window& window)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(window.frame());
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(sub->isVisible());
        clickCloseBox(sub);
    }
    // The tutor still answers: a menu command opens the next window in front.
    void expectTheNextWindowOpens()
    {
        ASSERT_TRUE(MDIForm1::instance().isLoaded());
        MDIForm1::instance().editor_Click(closed_windows::AlgebraEditorEntry);
        EXPECT_TRUE(waitFor([] { return activeChild() == AlgebraEditor::instance().frame(); }));
        EXPECT_TRUE(AlgebraEditor::instance().Visible());
    }
};

TEST_P(CloseBoxDesktopTest, TheCloseBoxUnloadsTheWindowAndTheTutorCarriesOn)
{
    startUp();
    vb::Window& window = GetParam().open();
    ASSERT_TRUE(waitFor([&] { return activeChild() == window.frame(); }));
    settle();
    clickCloseBoxOf(window);
    EXPECT_TRUE(waitFor([&] { return !window.isLoaded(); }));
    settle();
    expectTheNextWindowOpens();
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseBoxDesktopTest, ::testing::ValuesIn(closed_windows::kinds),
    [](const ::testing::TestParamInfo<closed_windows::Kind>& info) { return std::string(info.param.name); });

class ProgrammingCloseBoxDesktopTest : public CloseBoxDesktopTest { };

TEST_F(ProgrammingCloseBoxDesktopTest, EveryAnswerToTheSaveQuestionIsSafeAndCancelAsksAgainAtTheNextClick)
{
    startUp();
    QTemporaryDir folder;
    const QString savedFile = folder.filePath(QStringLiteral("closed.QLM"));
    vb::setFileDialogStandIn([&](const vb::FileDialogRequest&) { return std::optional<QString>(savedFile); });
    for (const closed_windows::SaveAnswer& c : closed_windows::saveAnswers) {
        SCOPED_TRACE(c.answer);
        messages_.clear();
        messages_.setAnswer(c.button);
        vb::Window& window = closed_windows::openEditor(closed_windows::ProgrammingEntry, Programming::instance());
        Programming::instance().Program().setTextValue(c.program);
        ASSERT_TRUE(waitFor([&] { return activeChild() == window.frame(); }));
        settle();
        clickCloseBoxOf(window);
        ASSERT_TRUE(waitFor([&] { return !messages_.messages().empty(); }));
        EXPECT_EQ(messages_.messages()[0].text, QStringLiteral("Do you want to save your existing program?"));
        if (c.closes) {
            EXPECT_TRUE(waitFor([&] { return !window.isLoaded(); }));
            settle();
            expectTheNextWindowOpens();
            continue;
        }
        settle();
        EXPECT_TRUE(window.isLoaded());
        EXPECT_EQ(Programming::instance().Program().Text(), c.program);
        // The next click on the box asks again.
        messages_.setAnswer(vb::vbNo);
        clickCloseBoxOf(window);
        EXPECT_TRUE(waitFor([&] { return messages_.messages().size() == 2; }));
        EXPECT_TRUE(waitFor([&] { return !window.isLoaded(); }));
        settle();
        expectTheNextWindowOpens();
    }
    EXPECT_TRUE(QFileInfo::exists(savedFile));
}

TEST_F(ProgrammingCloseBoxDesktopTest, AfterCancelOnTheRealQuestionTheNextClickAsksAgain)
{
    startUp();
    vb::Window& window = closed_windows::openEditor(closed_windows::ProgrammingEntry, Programming::instance());
    Programming::instance().Program().setTextValue(QStringLiteral("START\r\nPRINT 1\r\nFINISH"));
    ASSERT_TRUE(waitFor([&] { return activeChild() == window.frame(); }));
    settle();
    // The real message box, answered by clicks on its buttons through the X server.
    vb::setMessageBoxResponder({});
    std::deque<QMessageBox::StandardButton> answers { QMessageBox::Cancel, QMessageBox::No };
    QStringList asked;
    QPointer<QMessageBox> lastAnswered;
    QMessageBox::StandardButton lastAnswer = QMessageBox::NoButton;
    QElapsedTimer sinceFirstClick, sinceClick;
    bool pressedWithoutTheMouse = false;
    QTimer answerer;
    answerer.setInterval(50);
    // A click can miss while the window manager is still placing the box: the
    // same answer is clicked again, and a box no click reached is answered by
    // pressing its button, which fails the test instead of hanging it.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box == lastAnswered) {
            QAbstractButton* button = box->button(lastAnswer);
            if (!button || sinceClick.elapsed() < 1000)
                return;
            if (sinceFirstClick.elapsed() > 15000) {
                pressedWithoutTheMouse = true;
                button->click();
            } else {
                sinceClick.start();
                clickOnScreen(button->mapToGlobal(button->rect().center()));
            }
            return;
        }
        if (answers.empty())
            return;
        QAbstractButton* button = box->button(answers.front());
        if (!button || !button->isVisible())
            return;
        lastAnswered = box;
        lastAnswer = answers.front();
        answers.pop_front();
        asked.append(box->text());
        sinceFirstClick.start();
        sinceClick.start();
        clickOnScreen(button->mapToGlobal(button->rect().center()));
    });
    answerer.start();
    clickCloseBoxOf(window);
    ASSERT_TRUE(waitFor([&] { return asked.size() == 1 && !QApplication::activeModalWidget(); }));
    settle();
    EXPECT_TRUE(window.isLoaded());
    // The first click after Cancel asks again, and No closes the window.
    clickCloseBoxOf(window);
    EXPECT_TRUE(waitFor([&] { return asked.size() == 2; })) << asked.size();
    EXPECT_TRUE(waitFor([&] { return !window.isLoaded(); }));
    answerer.stop();
    EXPECT_FALSE(pressedWithoutTheMouse) << "a click on the message box did not reach it";
    EXPECT_EQ(asked, QStringList(2, QStringLiteral("Do you want to save your existing program?")));
    settle();
    expectTheNextWindowOpens();
}

TEST_F(CloseBoxDesktopTest, TheValueEntryClosesByItsWindowManagersCloseBox)
{
    startUp();
    TopicWindow& topic = closed_windows::openTopicThroughContents();
    dynamic_cast<TopicForm&>(topic).SelectButton_Click(0);
    QWidget* entry = InputForm::instance().form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(entry, 5000));
    settle();
    // The window manager's title bar above the form: its close box is the
    // last button at the right end.
    const QList<int> extents = x().frameExtents(xid(entry));
    ASSERT_EQ(extents.size(), 4);
    const QRect frame = entry->frameGeometry();
    const int titleHeight = extents[2];
    const QPoint closeBox(frame.right() - extents[1] - titleHeight / 2, frame.top() + titleHeight / 2);
    ASSERT_TRUE(clickOnScreen(closeBox));
    EXPECT_TRUE(waitFor([] { return !InputForm::instance().isLoaded(); }));
    settle();
    EXPECT_TRUE(topic.isLoaded());
    expectTheNextWindowOpens();
}

} // namespace

} // namespace TEST_FILE
