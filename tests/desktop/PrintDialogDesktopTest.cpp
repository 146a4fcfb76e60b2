// The print dialog, opened by the toolbar's print button on a real X server:
// the window manager frames it as a message box, with no resize handle under
// it (a strip that read as a line of another window) and no maximise button,
// and its options still open, the dialog growing to show them.
#include "common/TopicWindow.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/ContentsNodes.h"
#include "tests/support/DrawnTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QTimer>

namespace TEST_FILE {

namespace {

constexpr int PrintButton = 1;

class PrintDialogDesktopTest : public DesktopTest {
protected:
    QAbstractButton* buttonOf(QWidget* dialog, const QString& text)
    {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text().remove(u'&') == text)
                return button;
        return nullptr;
    }
    void click(QAbstractButton* button) { clickOnScreen(button->mapToGlobal(button->rect().center())); }

    // A student clicks what has stood still on the screen a moment: under a
    // slow start the window manager may still be framing the dialog when it
    // first reads as active, and a click then is not the dialog's.
    struct StillOnScreen {
        QRect seenAt;
        QElapsedTimer since;
        bool operator()(const QWidget* dialog)
        {
            if (dialog->frameGeometry() != seenAt) {
                seenAt = dialog->frameGeometry();
                since.start();
                return false;
            }
            return since.elapsed() >= 300;
        }
    };
};

TEST_F(PrintDialogDesktopTest, IsFramedWithNoHandleUnderItAndNoMaximise)
{
    startUp();
    openTopic(contentsNode(chapterOf("DataAnalysis"), 0));
    vb::Printer::setDialogStandIn({});
    // The dialog runs its own event loop: it is read, its options opened and
    // it is cancelled from a timer there, step by step.
    enum class Step { Waiting, OptionsClicked, Cancelled } step = Step::Waiting;
    QList<int> extents;
    QString allowedActions;
    int firstHeight = 0, grownHeight = 0;
    bool cancelledWithoutTheMouse = false;
    QElapsedTimer sinceOpened;
    StillOnScreen still;
    QTimer steps;
    steps.setInterval(100);
    QObject::connect(&steps, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!sinceOpened.isValid())
            sinceOpened.start();
        // A click that never reaches the dialog must not leave it open for
        // good: it is cancelled without the mouse, which fails the test.
        if (sinceOpened.elapsed() > 15000) {
            cancelledWithoutTheMouse = true;
            step = Step::Cancelled;
            dialog->reject();
            return;
        }
        if (x().activeWindow() != xid(dialog))
            return;
        if (!still(dialog))
            return;
        if (step == Step::Waiting) {
            extents = x().frameExtents(xid(dialog));
            if (extents.size() != 4)
                return;
            allowedActions = x().property(xid(dialog), "_NET_WM_ALLOWED_ACTIONS");
            firstHeight = dialog->height();
            QAbstractButton* options = buttonOf(dialog, QStringLiteral("Options >>"));
            if (!options)
                return;
            step = Step::OptionsClicked;
            click(options);
        } else if (step == Step::OptionsClicked && dialog->height() > firstHeight) {
            grownHeight = dialog->height();
            if (QAbstractButton* cancel = buttonOf(dialog, QStringLiteral("Cancel"))) {
                step = Step::Cancelled;
                click(cancel);
            }
        }
    });
    steps.start();
    clickToolbarButton(PrintButton);
    EXPECT_TRUE(waitFor([&] { return step == Step::Cancelled && !QApplication::activeModalWidget(); }, 20000))
        << "the dialog was not read, opened and cancelled";
    steps.stop();
    settle();
    EXPECT_FALSE(cancelledWithoutTheMouse) << "a click on the dialog did not reach it";
    ASSERT_EQ(extents.size(), 4);
    EXPECT_EQ(extents[3], extents[0]) << "a handle under the dialog: frame extents " << extents[0] << ", " << extents[1]
                                      << ", " << extents[2] << ", " << extents[3];
    EXPECT_TRUE(allowedActions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << qPrintable(allowedActions);
    EXPECT_FALSE(allowedActions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE"))) << qPrintable(allowedActions);
    EXPECT_GT(grownHeight, firstHeight) << "the options did not open";
}

// Opening the dialog and cancelling it draw the window again: a drawing made
// from random numbers (the seasonality's quarterly data) stays the one shown.
TEST_F(PrintDialogDesktopTest, CancellingKeepsTheRandomExampleOnScreen)
{
    startUp();
    TopicWindow& window = openTopic(contentsNode(chapterOf("DataAnalysis"), 12));
    vb::Printer::setDialogStandIn({});
    const auto texts = [&] { return drawn::allTexts(window.Picture1()) + drawn::allTexts(window.Calcbox()); };
    const QStringList before = texts();
    ASSERT_FALSE(before.isEmpty());
    bool cancelled = false;
    StillOnScreen still;
    QTimer steps;
    steps.setInterval(100);
    QObject::connect(&steps, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (cancelled || !dialog || !dialog->isVisible() || x().activeWindow() != xid(dialog))
            return;
        if (!still(dialog))
            return;
        if (QAbstractButton* cancel = buttonOf(dialog, QStringLiteral("Cancel"))) {
            cancelled = true;
            click(cancel);
        }
    });
    steps.start();
    clickToolbarButton(PrintButton);
    EXPECT_TRUE(waitFor([&] { return cancelled && !QApplication::activeModalWidget(); }, 20000))
        << "the dialog was not cancelled";
    steps.stop();
    settle();
    EXPECT_EQ(texts(), before);
}

} // namespace

} // namespace TEST_FILE
