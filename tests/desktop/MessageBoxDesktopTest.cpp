// A message box the student meets, shown by the tutor's own message-box road
// on a real X server: the window manager offers its close box alone, no
// minimise or maximise, and a click on that close box ends the box.
#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"
#include "topics/business/BreakEven.h"
#include "windows/InputForm.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace TEST_FILE {

namespace {

constexpr int BreakEvenEntry = 2; // of the Charts menu

class MessageBoxDesktopTest : public DesktopTest { };

TEST_F(MessageBoxDesktopTest, ARangeMessageOffersOnlyItsCloseBox)
{
    startUp();
    auto* charts = MDIForm1::instance().mainWindow()->findChild<QMenu*>(QStringLiteral("ChartSubMenu"));
    ASSERT_NE(charts, nullptr);
    clickMenu(charts->menuAction(), MDIForm1::instance().ChartSubMenu().get(BreakEvenEntry));
    BreakEven& chart = BreakEven::instance();
    ASSERT_TRUE(waitFor([&] { return chart.isLoaded() && activeChild() == chart.frame(); }));
    settle();
    // "Units of Output" takes at most 1000: 5000 typed brings the range message.
    int unitsIndex = -1;
    for (int i : chart.SelectButton()->indexes())
        if ((*chart.SelectButton())(i).Caption() == QStringLiteral("Units of Output"))
            unitsIndex = i;
    ASSERT_GE(unitsIndex, 0);
    vb::CommandButton* units = chart.SelectButton()->get(unitsIndex);
    ASSERT_TRUE(clickOnScreen(units->mapToGlobal(units->rect().center())));
    InputForm& entry = InputForm::instance();
    ASSERT_TRUE(waitFor([&] { return entry.isLoaded() && x().activeWindow() == xid(entry.form()); }));
    settle();

    // The box runs its own event loop: it is read and closed from a timer
    // there, and it is gone once that loop has ended.
    vb::setMessageBoxResponder({});
    QString title, allowedActions;
    QPointer<QMessageBox> clicked;
    QTimer reader;
    reader.setInterval(50);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == clicked || x().activeWindow() != xid(box))
            return;
        const QList<int> extents = x().frameExtents(xid(box));
        if (extents.size() != 4)
            return;
        clicked = box;
        title = box->windowTitle();
        allowedActions = x().property(xid(box), "_NET_WM_ALLOWED_ACTIONS");
        // The close box is the last button at the right end of the title bar.
        const QRect frame = box->frameGeometry();
        const int titleHeight = extents[2];
        clickOnScreen(QPoint(frame.right() - extents[1] - titleHeight / 2, frame.top() + titleHeight / 2));
    });
    reader.start();
    ASSERT_TRUE(x().type(QStringLiteral("5000")));
    ASSERT_TRUE(x().keys(QStringLiteral("Return")));
    EXPECT_TRUE(waitFor([&] { return !title.isEmpty() && !clicked && !entry.isLoaded(); }, 15000))
        << "the message box did not close by its close box";
    reader.stop();
    settle();
    EXPECT_EQ(title, QStringLiteral("Input range limited."));
    EXPECT_TRUE(allowedActions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << qPrintable(allowedActions);
    EXPECT_FALSE(allowedActions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE"))) << qPrintable(allowedActions);
    EXPECT_FALSE(allowedActions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE"))) << qPrintable(allowedActions);
    EXPECT_EQ((*chart.InputLabel())(unitsIndex).Caption(), QStringLiteral("1000"));
}

} // namespace

} // namespace TEST_FILE
