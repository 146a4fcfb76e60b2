// Where and how large the windows open on a real desktop, their owners,
// title bars and icons.
#include "common/SharedState.h"
#include "common/TopicWindow.h"
#include "editors/EquationEditor.h"
#include "frame/TopicForm.h"
#include "shell/BrelmarkTreeIndex.h"
#include "shell/Copy_right.h"
#include "shell/MDIForm1.h"
#include "shell/ProgramIcon.h"
#include "shell/SponsorWebSite.h"
#include "tests/desktop/DesktopTest.h"
#include "topics/business/SupplyDemand.h"
#include "windows/InputForm.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace TEST_FILE {

namespace {

// Adds two helpers to the desktop fixture: one reads a window's owner from its X properties, the
// other tells whether the window manager has put a frame round a window yet.
class SizesAndPlacesTest : public DesktopTest {
protected:
    // The window that the window manager has made `widget`'s owner.
    unsigned long owner(QWidget* widget)
    {
        // The property comes back as text. The owner's id is taken from the first "0x" up to the
        // next space, so a text holding "0x1c00007 " yields 0x1c00007, since base 16 accepts the
        // prefix.
        const QString text = x().property(xid(widget), "WM_TRANSIENT_FOR");
        const qsizetype at = text.indexOf(QStringLiteral("0x"));
        // With no "0x" in the text, as when the window has no owner, the result is 0, which
        // matches no window id.
        return at < 0 ? 0 : text.mid(at).section(QLatin1Char(' '), 0, 0).trimmed().toULong(nullptr, 16);
    }
    // Frame margins stay null until the window manager has framed the window, so tests wait on
    // this before they trust frameGeometry or ownership.
    static bool framed(QWidget* w) { return w->windowHandle() && !w->windowHandle()->frameMargins().isNull(); }
};

// Readable: the frame holds the whole of what the form's controls need.
void expectReadable(vb::Window& w)
{
    QWidget* form = w.form();
    const QRect children = form->childrenRect();
    // QRect::right is inclusive, hence the +1: a child reaching x 199 needs a form 200 wide. Both
    // the size hint and the children's extent must fit.
    EXPECT_GE(form->width(), std::max(form->minimumSizeHint().width(), children.right() + 1)) << qPrintable(w.name());
    EXPECT_GE(form->height(), std::max(form->minimumSizeHint().height(), children.bottom() + 1))
        << qPrintable(w.name());
    // Floors of 100 by 200 pixels catch a form that collapses to almost nothing even when it has
    // no children.
    EXPECT_GE(form->height(), 100) << qPrintable(w.name());
    EXPECT_GE(form->width(), 200) << qPrintable(w.name());
}

TEST_F(SizesAndPlacesTest, EveryWindowOpensAtAReadableSize)
{
    MDIForm1& main = startUp();
    expectReadable(SponsorWebSite::instance());
    expectReadable(BrelmarkTreeIndex::instance());
    // These two clicks are expected to open the equation editor and the supply and demand chart
    // that are checked below.
    main.editor_Click(0);
    main.ChartSubMenu_Click(0);
    settle();
    expectReadable(EquationEditor::instance());
    expectReadable(SupplyDemand::instance());
    // The contents keeps the size it is given.
    EXPECT_EQ(BrelmarkTreeIndex::instance().Width(), 9330);
    EXPECT_EQ(BrelmarkTreeIndex::instance().Height(), 5355);
}

TEST_F(SizesAndPlacesTest, TheEntryWindowOpensBesideItsPromptOwnedAndFixed)
{
    MDIForm1& main = startUp();
    TopicForm& topic = openTopicForm(37);
    QWidget* prompt = &(*topic.SelectButton())(0);
    ASSERT_TRUE(prompt->isVisible());
    QTest::mouseClick(prompt, Qt::LeftButton);
    InputForm& input = InputForm::instance();
    QWidget* entry = input.form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(entry, 5000));
    // The order matters: first exposed, then framed, then settled. Title, owner and geometry are
    // read only after all three.
    ASSERT_TRUE(waitFor([&] { return framed(entry); }));
    settle();
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("Parameters."));
    // The entry window must be transient for the main window, which keeps it above the main
    // window.
    EXPECT_EQ(owner(entry), xid(main.form()));
    EXPECT_TRUE(stackedAbove(entry, main.form()));
    // Beside the prompt: not over it, level with it, inside the main window.
    const QRect promptRect(prompt->mapToGlobal(QPoint(0, 0)), prompt->size());
    const QRect entryRect = entry->frameGeometry();
    EXPECT_FALSE(entryRect.intersects(promptRect));
    // Whichever side the entry opens on, one of the two gaps is its distance from the prompt. For
    // example, a prompt ending at x 300 and an entry starting at x 320 give 20, within 40.
    EXPECT_LE(
        std::min(std::abs(entryRect.left() - promptRect.right()), std::abs(promptRect.left() - entryRect.right())), 40);
    // The two vertical ranges must overlap, so the entry is level with at least part of the
    // prompt.
    EXPECT_TRUE(entryRect.top() <= promptRect.bottom() && entryRect.bottom() >= promptRect.top());
    EXPECT_TRUE(main.form()->frameGeometry().contains(entryRect));
    // Fixed size, so the window manager offers neither resizing nor maximising.
    EXPECT_EQ(entry->minimumSize(), entry->maximumSize());
    // This reads the actions the window manager allows on the entry; the size hints are printed on
    // failure to show why maximising was offered.
    const QString actions = x().property(xid(entry), "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_FALSE(actions.contains(QStringLiteral("MAXIMIZE")))
        << qPrintable(actions) << qPrintable(x().property(xid(entry), "WM_NORMAL_HINTS"));
    EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE"))) << qPrintable(actions);
    // Every label shows its whole caption.
    for (vb::Label* label : { &input.Label1(), &input.Label2() }) {
        const QFontMetrics metrics(label->font());
        // heightForWidth gives the height that the wrapped caption needs at the label's width.
        // Each word is checked alone, because a single word cannot wrap.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << qPrintable(label->Caption());
        for (const QString& word : label->Caption().split(QLatin1Char(' ')))
            EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << qPrintable(word);
    }
    input.Cancel_Click();
}

TEST_F(SizesAndPlacesTest, TheMainWindowsFrameLiesInsideTheScreen)
{
    MDIForm1& main = startUp();
    ASSERT_TRUE(waitFor([&] { return framed(main.form()); }));
    settle();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // frameGeometry includes the title bar, so the check covers the whole decorated window. The
    // bottoms are printed to show any overrun.
    EXPECT_TRUE(avail.contains(main.form()->frameGeometry()))
        << main.form()->frameGeometry().bottom() << " " << avail.bottom();
}

TEST_F(SizesAndPlacesTest, TheAboutBoxHasACaptionOfItsOwnAndStaysAboveTheMainWindow)
{
    MDIForm1& main = startUp();
    // This command is expected to open the about box, which the test waits for next.
    main.CasWindows_Click(4);
    QWidget* about = Copy_right::instance().form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about, 5000));
    settle();
    EXPECT_EQ(owner(about), xid(main.form()));
    // A click on the main window leaves the about box in front of it.
    main.form()->activateWindow();
    // Activation is only requested, so the test waits until X reports the main window as active
    // before checking the stacking.
    ASSERT_TRUE(waitFor([&] { return x().activeWindow() == xid(main.form()); }));
    settle();
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(stackedAbove(about, main.form()));
    // No title bar shows a window's internal name.
    for (vb::Window* w : vb::Windows::loaded()) {
        if (!w->frame()->isVisible())
            continue;
        const QString title = w->frame()->windowTitle();
        EXPECT_FALSE(title.contains(w->name())) << qPrintable(title);
        if (w->frame()->isWindow()) {
            EXPECT_FALSE(x().property(xid(w->frame()), "_NET_WM_NAME").contains(w->name())) << qPrintable(w->name());
        }
    }
}

TEST_F(SizesAndPlacesTest, SteppingFromAMaximisedWindowOpensTheTopicMaximised)
{
    MDIForm1& main = startUp();
    TopicForm& first = openTopicForm(37);
    first.frame()->showMaximized();
    settle();
    // This second topic opens while the first is maximised, and it must be a different window.
    TopicForm& second = openTopicForm(52);
    ASSERT_NE(&first, &second);
    auto* sub = qobject_cast<QMdiSubWindow*>(second.frame());
    ASSERT_NE(sub, nullptr);
    // Maximised as the window before it, and then filling the area, or not
    // maximised at all: never a normal size with the restore button.
    if (sub->isMaximized())
        EXPECT_EQ(sub->size(), main.mdiArea()->viewport()->size());
    else
        EXPECT_LT(sub->width(), main.mdiArea()->viewport()->width());
    EXPECT_TRUE(sub->isMaximized());
}

TEST_F(SizesAndPlacesTest, EveryWindowShowsTheProgramsIcon)
{
    MDIForm1& main = startUp();
    openTopicForm(37);
    main.CasWindows_Click(4);
    settle();
    // The icons are compared as 16-pixel images rendered the same way, because QIcon has no
    // equality of its own.
    const QImage expected = programIcon().pixmap(16).toImage();
    for (vb::Window* w : vb::Windows::loaded()) {
        if (!w->frame()->isVisible())
            continue;
        EXPECT_EQ(w->frame()->windowIcon().pixmap(16).toImage(), expected) << qPrintable(w->name());
    }
    // The main window's X icon property is read back, and its text must mention an icon.
    EXPECT_TRUE(x().property(xid(main.form()), "_NET_WM_ICON").contains(QStringLiteral("Icon")));
}

} // namespace

} // namespace TEST_FILE
