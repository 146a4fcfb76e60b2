// The break-even and supply-and-demand charts share one sub-topic entry, which
// the supply-and-demand list moves. On the desktop, as a student goes: each
// diagram of that list chosen by clicks, the window closed by its close box,
// then the break-even chart opened from the Charts menu draws as it did when
// it was opened first.
#include "common/SharedState.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"
#include "tests/desktop/DesktopTest.h"
#include "topics/business/BreakEven.h"
#include "topics/business/SupplyDemand.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <ostream>

namespace TEST_FILE {

namespace {

// Entries of the Charts menu.
constexpr int SupplyAndDemandEntry = 0, BreakEvenEntry = 2;

// What the student sees of the break-even window: the captions of the prompts
// on show and the texts drawn on its chart picture.
struct BreakEvenShown {
    QStringList prompts, chartTexts;
    bool operator==(const BreakEvenShown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BreakEvenShown& s)
{
    return out << "prompts " << s.prompts.join(u'|').toStdString() << "; chart texts "
               << s.chartTexts.join(u'|').toStdString();
}

class ChartsSharedEntryDesktopTest : public DesktopTest {
protected:
    void openFromTheChartsMenu(int entry, vb::Window& window)
    {
        auto* charts = MDIForm1::instance().mainWindow()->findChild<QMenu*>(QStringLiteral("ChartSubMenu"));
        ASSERT_NE(charts, nullptr);
        clickMenu(charts->menuAction(), MDIForm1::instance().ChartSubMenu().get(entry));
        ASSERT_TRUE(waitFor([&] { return window.isLoaded() && activeChild() == window.frame(); }))
            << qPrintable(window.name()) << " did not open in front";
        settle();
    }
    void closeByItsCloseBox(vb::Window& window)
    {
        clickCloseBox(qobject_cast<QMdiSubWindow*>(window.frame()));
        ASSERT_TRUE(waitFor([&] { return !window.isLoaded(); })) << qPrintable(window.name()) << " stayed open";
        settle();
    }
    // The list opened by a click and the entry clicked in it.
    void chooseDiagram(int entry)
    {
        QComboBox* list = SupplyDemand::instance().Combo1();
        ASSERT_TRUE(clickOnScreen(list->mapToGlobal(list->rect().center())));
        QAbstractItemView* popup = list->view();
        ASSERT_TRUE(waitFor([&] { return popup->isVisible(); })) << "the list did not open";
        settle();
        const QRect row = popup->visualRect(list->model()->index(entry, 0));
        ASSERT_TRUE(clickOnScreen(popup->viewport()->mapToGlobal(row.center())));
        ASSERT_TRUE(waitFor([&] { return !popup->isVisible() && Shared.SubTopic(0) == entry; }))
            << "diagram " << entry << " was not chosen";
        settle();
    }
    static BreakEvenShown shown()
    {
        BreakEven& chart = BreakEven::instance();
        BreakEvenShown s;
        for (int i : chart.SelectButton()->indexes())
            if (chart.SelectButton()->get(i)->isVisible())
                s.prompts << (*chart.SelectButton())(i).Caption();
        for (const vb::PictureOp& op : chart.Picture1()->ops(vb::PictureOp::Kind::Text))
            s.chartTexts << op.text;
        return s;
    }
};

TEST_F(ChartsSharedEntryDesktopTest, BreakEvenAfterEverySupplyAndDemandDiagramDrawsAsWhenOpenedFirst)
{
    startUp();
    openFromTheChartsMenu(BreakEvenEntry, BreakEven::instance());
    if (HasFatalFailure())
        return;
    const BreakEvenShown first = shown();
    ASSERT_FALSE(first.prompts.isEmpty());
    ASSERT_EQ(first.prompts.count(QString()), 0) << first;
    ASSERT_FALSE(first.chartTexts.isEmpty());
    closeByItsCloseBox(BreakEven::instance());

    openFromTheChartsMenu(SupplyAndDemandEntry, SupplyDemand::instance());
    if (HasFatalFailure())
        return;
    const int diagrams = SupplyDemand::instance().Combo1()->count();
    ASSERT_GT(diagrams, 1);
    closeByItsCloseBox(SupplyDemand::instance());
    for (int diagram = 0; diagram < diagrams && !HasFatalFailure(); ++diagram) {
        SCOPED_TRACE(diagram);
        openFromTheChartsMenu(SupplyAndDemandEntry, SupplyDemand::instance());
        if (HasFatalFailure())
            return;
        chooseDiagram(diagram);
        if (HasFatalFailure())
            return;
        closeByItsCloseBox(SupplyDemand::instance());
        openFromTheChartsMenu(BreakEvenEntry, BreakEven::instance());
        if (HasFatalFailure())
            return;
        EXPECT_EQ(shown(), first);
        closeByItsCloseBox(BreakEven::instance());
    }
    EXPECT_TRUE(messages_.messages().empty()) << qPrintable(messages_.messages().front().text);
}

} // namespace

} // namespace TEST_FILE
