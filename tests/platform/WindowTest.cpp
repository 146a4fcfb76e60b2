/*
 * Tests windows made with vb::SingleWindow through two subclasses: CountingWindow counts its
 * loads, unloads and focus events, and ThrowingWindow throws from its handlers. Each window class
 * has one object per process, reached through instance() and found by name in vb::Windows. The
 * object starts unloaded and loads on Load() or on the first reach for a control, which runs
 * createControls and then Form_Load. Unload asks Form_Unload, which may cancel, then hides the
 * controls and deletes them only once queued events run, while plain member variables survive.
 * Tests that use an MDI area set it with the static setMdiArea and clear it again before they end.
 */
#include "platform/Window.h"
#include "platform/Controls.h"
#include "tests/support/CloseBox.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace TEST_FILE {

namespace {

// A window with one control and one variable of its own.
class CountingWindow : public vb::SingleWindow<CountingWindow> {
public:
    // The name passed to the base is the one vb::Windows::byName looks the window up by.
    CountingWindow()
        : SingleWindow(QStringLiteral("CountingWindow"))
    {
    }
    // Going through loaded() loads the window first when it is not loaded, which is how touching
    // Label1 loads the window.
    vb::Label& Label1() { return *loaded(Label1_); }

    int loads = 0;
    int unloads = 0;
    int ownValue = 0;
    int focuses = 0;
    // When set, Form_Unload answers cancel = 1 and the window stays loaded.
    bool refuseUnload = false;
    bool mdiChild = false;

protected:
    // Only this flag decides whether Show puts the frame into the MDI area.
    bool isMdiChild() const override { return mdiChild; }
    void createControls(QWidget* form) override
    {
        // A fresh layout and label are built on the form at each load, so a reload starts with an
        // empty caption.
        auto* layout = new QVBoxLayout(form);
        Label1_ = new vb::Label(form);
        layout->addWidget(Label1_);
    }
    void Form_Load() override { ++loads; }
    void Form_GotFocus() override { ++focuses; }
    void Form_Unload(int& cancel) override
    {
        ++unloads;
        cancel = refuseUnload ? 1 : 0;
    }

private:
    // The QPointer turns null once the label is deleted after an unload.
    QPointer<vb::Label> Label1_;
};

class ThrowingWindow : public vb::SingleWindow<ThrowingWindow> {
public:
    ThrowingWindow()
        : SingleWindow(QStringLiteral("ThrowingWindow"))
    {
    }

protected:
    void createControls(QWidget*) override { }
    // Both handlers throw, so the window must catch errors from Form_Load and from Form_Resize.
    void Form_Load() override { throw vb::VbError(vb::Overflow); }
    void Form_Resize() override { throw vb::VbError(vb::DivisionByZero); }
};

using WindowTest = ProgramTest;

TEST_F(WindowTest, OneObjectPerWindowForTheProcess)
{
    CountingWindow& a = CountingWindow::instance();
    EXPECT_EQ(&a, &CountingWindow::instance());
    EXPECT_EQ(vb::Windows::byName(QStringLiteral("CountingWindow")), &a);
    // instance() only makes the object; nothing is loaded until a control or Load is reached.
    EXPECT_FALSE(a.isLoaded()); // made, not loaded
}

TEST_F(WindowTest, ReachingAControlLoadsTheWindowOnce)
{
    CountingWindow& w = CountingWindow::instance();
    w.Label1().setCaption(QStringLiteral("a"));
    // The second reach finds the window loaded and does not run Form_Load again.
    w.Label1().setCaption(QStringLiteral("b"));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(vb::Windows::loadedCount(), 1);
}

TEST_F(WindowTest, UnloadDropsTheControlsAndKeepsOwnVariables)
{
    CountingWindow& w = CountingWindow::instance();
    w.Label1().setCaption(QStringLiteral("text"));
    w.ownValue = 42;
    QPointer<vb::Label> label = &w.Label1();
    w.Unload();
    EXPECT_FALSE(w.isLoaded());
    // The widgets go once the event that unloaded has returned.
    ASSERT_FALSE(label.isNull());
    EXPECT_FALSE(label->isVisible());
    // Only after the queued events run is the hidden label deleted.
    runQueuedEvents();
    EXPECT_TRUE(label.isNull());
    EXPECT_EQ(w.ownValue, 42);
    EXPECT_EQ(vb::Windows::loadedCount(), 0);
    // The next reference loads it afresh.
    EXPECT_EQ(w.Label1().Caption(), QString());
    EXPECT_EQ(w.loads, 2);
    EXPECT_EQ(w.ownValue, 42);
}

TEST_F(WindowTest, CancelledUnloadKeepsTheWindow)
{
    CountingWindow& w = CountingWindow::instance();
    w.Load();
    w.refuseUnload = true;
    // The refused unload still calls Form_Unload, so unloads ends at 2 after the second, accepted
    // one.
    w.Unload();
    EXPECT_TRUE(w.isLoaded());
    w.refuseUnload = false;
    w.Unload();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(w.unloads, 2);
}

TEST_F(WindowTest, UnloadingAnUnloadedWindowDoesNothing)
{
    CountingWindow& w = CountingWindow::instance();
    w.Unload();
    EXPECT_FALSE(w.isLoaded());
    // Form_Unload is not called on a window that was never loaded, and Unload does not load it.
    EXPECT_EQ(w.unloads, 0);
    EXPECT_EQ(w.loads, 0);
}

TEST_F(WindowTest, SizesAndPositionsInTwips)
{
    CountingWindow& w = CountingWindow::instance();
    w.Move(1500, 3000, 6000, 4500);
    // In this test each pixel is 15 twips: 1500 / 15 = 100, 3000 / 15 = 200, 6000 / 15 = 400 and
    // 4500 / 15 = 300.
    EXPECT_EQ(w.frame()->geometry(), QRect(100, 200, 400, 300));
    EXPECT_EQ(w.Left(), 1500);
    EXPECT_EQ(w.Top(), 3000);
    EXPECT_EQ(w.Width(), 6000);
    EXPECT_EQ(w.Height(), 4500);
}

TEST_F(WindowTest, MdiChildOpensInTheArea)
{
    QMdiArea area;
    vb::Window::setMdiArea(&area);
    CountingWindow& w = CountingWindow::instance();
    w.mdiChild = true;
    w.setCaption(QStringLiteral("Child caption"));
    w.Show();
    ASSERT_EQ(area.subWindowList().size(), 1);
    // The MDI subwindow is the window's frame itself.
    EXPECT_EQ(area.subWindowList()[0], w.frame());
    EXPECT_EQ(area.subWindowList()[0]->windowTitle(), QStringLiteral("Child caption"));
    w.Unload();
    // Unloading takes the subwindow out of the area.
    EXPECT_TRUE(area.subWindowList().isEmpty());
    vb::Window::setMdiArea(nullptr);
}

TEST_F(WindowTest, AMaximisedWindowRefusesToBeMovedOrSizedAndStaysMaximised)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    vb::Window::setMdiArea(&area);
    CountingWindow& w = CountingWindow::instance();
    w.mdiChild = true;
    w.Show();
    w.frame()->showMaximized();
    const QSize maximised = w.frame()->size();
    // Each entry is a pointer to a Window setter, called on w with 3000; each must throw VbError
    // 384 while the frame is maximised.
    for (auto set : { &vb::Window::setLeft, &vb::Window::setTop, &vb::Window::setWidth, &vb::Window::setHeight }) {
        try {
            (w.*set)(3000);
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 384);
        }
    }
    EXPECT_TRUE(w.frame()->isMaximized());
    // None of the refused sets may change the maximised state or the frame's size.
    EXPECT_EQ(w.frame()->size(), maximised);
    w.Unload();
    vb::Window::setMdiArea(nullptr);
}

TEST_F(WindowTest, ClosingTheFrameUnloadsTheWindow)
{
    CountingWindow& w = CountingWindow::instance();
    w.Show();
    // Closing the frame only schedules the unload; the window stays loaded until the queued events
    // run.
    w.frame()->close();
    // The unload runs once the close event has returned.
    EXPECT_TRUE(w.isLoaded());
    runQueuedEvents();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(w.unloads, 1);
}

TEST_F(WindowTest, UnloadingTheActiveWindowDoesNotLoadItAgain)
{
    CountingWindow& w = CountingWindow::instance();
    w.Show();
    QApplication::setActiveWindow(w.frame());
    // Unloading the active window must not load it again through the activation that follows;
    // loads stays at 1.
    w.Unload();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(w.loads, 1);
}

TEST_F(WindowTest, ErrorsInHandlersStayInTheHandler)
{
    ThrowingWindow& w = ThrowingWindow::instance();
    // The Overflow from Form_Load is caught, and the window still ends up loaded.
    EXPECT_NO_THROW(w.Load());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_NO_THROW(w.resized());
}

TEST_F(WindowTest, RegistryCountsAndForgets)
{
    CountingWindow::instance().Load();
    ThrowingWindow::instance().Load();
    EXPECT_EQ(vb::Windows::loadedCount(), 2);
    // destroyAll removes every window object from the registry, so exists and loadedCount no
    // longer see them.
    vb::Windows::destroyAll();
    EXPECT_FALSE(vb::Windows::exists<CountingWindow>());
    EXPECT_EQ(vb::Windows::loadedCount(), 0);
}

} // namespace

TEST_F(WindowTest, FocusOnTheFormItselfReachesItsHandler)
{
    CountingWindow& w = CountingWindow::instance();
    QFocusEvent onControl(QEvent::FocusIn);
    // Focus arriving at a control does not count as focus on the form.
    QApplication::sendEvent(&w.Label1(), &onControl);
    EXPECT_EQ(w.focuses, 0);
    QFocusEvent onForm(QEvent::FocusIn);
    // Only a focus event sent to the form widget itself reaches Form_GotFocus.
    QApplication::sendEvent(w.form(), &onForm);
    EXPECT_EQ(w.focuses, 1);
}

} // namespace TEST_FILE
