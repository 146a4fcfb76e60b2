// The message boxes a student meets, shown for real under the window manager:
// each offers what the tutor's dialogs offer (the value entry's actions), and
// asks for a close box alone. (Openbox gives every dialog its minimise button
// whatever the window asks; a maximise button a box would have only where it
// could be resized.)
#include "editors/ProgramPane.h"
#include "editors/Programming.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/ClosedWindowKinds.h"
#include "tests/support/ContentsNodes.h"
#include "tests/support/TopicRoads.h"
#include "windows/InputForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace TEST_FILE {

namespace {

// What the window manager says of a message box once it has framed it.
struct SeenBox {
    QString title;
    QString allowedActions;
    QStringList motifHints; // flags, functions, decorations, ...
};

constexpr int MotifMinimiseFunction = 0x08, MotifMaximiseFunction = 0x10, MotifCloseFunction = 0x20;
constexpr int MotifMinimiseButton = 0x20, MotifMaximiseButton = 0x40;

class MessageBoxDesktopTest : public DesktopTest {
protected:
    // Runs `road`, which shows a message box; once the window manager has
    // framed the box, its title and allowed actions are read and the box is
    // answered with `answer`.
    SeenBox meet(const std::function<void()>& road, QMessageBox::StandardButton answer)
    {
        vb::setMessageBoxResponder({});
        SeenBox seen;
        bool answered = false;
        QTimer reader;
        reader.setInterval(50);
        QElapsedTimer shown;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (answered || !box || !box->isVisible())
                return;
            if (!shown.isValid())
                shown.start();
            // A box the window manager never frames is answered unread, which
            // fails the test instead of hanging it.
            const bool framed = x().frameExtents(xid(box)).size() == 4;
            const QString actions = framed ? x().property(xid(box), "_NET_WM_ALLOWED_ACTIONS") : QString();
            if (!actions.contains(QStringLiteral("_NET_WM_ACTION_")) && shown.elapsed() < 15000)
                return;
            const QString hints = x().property(xid(box), "_MOTIF_WM_HINTS");
            seen = { box->windowTitle(), actions,
                hints.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts) };
            for (QString& field : seen.motifHints)
                field = field.trimmed();
            answered = true;
            if (QAbstractButton* button = box->button(answer))
                button->click();
        });
        reader.start();
        road();
        EXPECT_TRUE(waitFor([&] { return answered && !QApplication::activeModalWidget(); }, 15000));
        reader.stop();
        settle();
        return seen;
    }
    Programming& openProgramming(const QString& program)
    {
        auto& w = static_cast<Programming&>(
            closed_windows::openEditor(closed_windows::ProgrammingEntry, Programming::instance()));
        w.Program().setTextValue(program);
        EXPECT_TRUE(waitFor([&] { return activeChild() == w.frame(); }));
        settle();
        return w;
    }
};

TEST_F(MessageBoxDesktopTest, EveryMessageBoxOffersWhatTheDialogsOfferAndAsksForItsCloseBoxAlone)
{
    startUp();
    // What a dialog of the tutor offers: the value entry's window.
    TopicWindow& topic = openTopic(contentsNode(chapterOf("NumberSystems"), 9)); // directed numbers
    QTest::mouseClick(topic.SelectButton()->get(1), Qt::LeftButton);
    QWidget* entry = InputForm::instance().form();
    ASSERT_TRUE(waitFor([&] { return entry->isVisible() && x().frameExtents(xid(entry)).size() == 4; }));
    settle();
    const QString dialogActions = x().property(xid(entry), "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_TRUE(dialogActions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << qPrintable(dialogActions);
    InputForm::instance().Cancel_Click();
    settle();

    const struct {
        const char* title;
        std::function<void()> road;
        QMessageBox::StandardButton answer;
    } cases[] = {
        { "Input range limited.", [&topic] { enterValue(topic, 1, QStringLiteral("-1000")); }, QMessageBox::Ok },
        { "Error in program",
            [this] {
                Programming& w = openProgramming(QStringLiteral("START\r\nPRINT 1 / 0\r\nFINISH"));
                QTest::mouseClick(&w.RunButton(), Qt::LeftButton);
            },
            QMessageBox::Ok },
        { "New Program or Change?",
            [this] {
                Programming& w = openProgramming(QStringLiteral("START\r\nPRINT 1\r\nFINISH"));
                clickCloseBox(qobject_cast<QMdiSubWindow*>(w.frame()));
            },
            QMessageBox::No },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const SeenBox seen = meet(c.road, c.answer);
        EXPECT_EQ(seen.title, QString::fromLatin1(c.title));
        EXPECT_EQ(seen.allowedActions, dialogActions);
        EXPECT_FALSE(seen.allowedActions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")))
            << qPrintable(seen.allowedActions);
        // Functions and decorations of the Motif hints: a close box, no
        // minimise or maximise button.
        ASSERT_GE(seen.motifHints.size(), 3) << qPrintable(seen.motifHints.join(QLatin1Char(',')));
        const int functions = seen.motifHints[1].toInt(nullptr, 0);
        const int decorations = seen.motifHints[2].toInt(nullptr, 0);
        EXPECT_NE(functions & MotifCloseFunction, 0);
        EXPECT_EQ(functions & (MotifMinimiseFunction | MotifMaximiseFunction), 0);
        EXPECT_EQ(decorations & (MotifMinimiseButton | MotifMaximiseButton), 0);
    }
}

} // namespace

} // namespace TEST_FILE
