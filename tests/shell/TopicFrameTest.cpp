/*
 * Tests the frame code that sizes and lays out the current topic window and sets its toolbar,
 * input panel and extra buttons. The code under test acts on a FakeTopicWindow that the fixture
 * makes current through the shared state. Each test first shows the main window and unloads
 * everything else. Geometry is checked in pixels, at 15 twips to the pixel: a prompt at 120 twips
 * sits at x 8, and one 1455 twips wide is 97 pixels.
 */
#include "frame/TopicFrame.h"

#include "common/SharedState.h"
#include "frame/FrameState.h"
#include "shell/MDIForm1.h"
#include "shell/SponsorWebSite.h"
#include "tests/support/FakeTopicWindow.h"
#include "tests/support/TestSupport.h"
#include "windows/CalcForm.h"
#include "windows/InputForm.h"
#include "windows/Plotform.h"
#include "windows/Theory.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>

namespace TEST_FILE {

namespace {

// Topic windows lay themselves out from their client size, which an MDI frame
// only computes while it is on screen.
void showMainWindow()
{
    MDIForm1::instance().Show();
    MDIForm1::instance().mainWindow()->show();
    // The start-up also opened the contents, sponsor and splash windows; these
    // tests start from the main window alone.
    for (vb::Window* w : vb::Windows::loaded())
        if (w != &MDIForm1::instance())
            w->Unload();
}

class TopicFrameTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        showMainWindow();
    }
    FakeTopicWindow& topic()
    {
        // The fake window is shown and made current, since the frame functions act on
        // Shared.CurrentForm.
        FakeTopicWindow& w = vb::Windows::get<FakeTopicWindow>();
        w.Show();
        Shared.CurrentForm = &w;
        return w;
    }
    // The buttons among 1 to 7 reported visible, in order.
    static std::vector<int> visibleButtons()
    {
        std::vector<int> out;
        for (int i = 1; i <= 7; ++i)
            if (toolbarButtonVisible(i))
                out.push_back(i);
        return out;
    }
};

TEST_F(TopicFrameTest, MaskShowsItsButtonsAndTheScaleButtons)
{
    // Mask bits 1, 2, 4, 8 and 16 show buttons 1 to 5, and the scale buttons 6 and 7 show in every
    // case. So 37 and 5 both give 1, 3, 6, 7, with the 32 bit showing nothing, and 24 gives 4 and
    // 5 plus the scale buttons.
    const struct {
        int mask;
        std::vector<int> buttons;
    } cases[] = { { 37, { 1, 3, 6, 7 } }, { 31, { 1, 2, 3, 4, 5, 6, 7 } }, { 0, { 6, 7 } }, { 5, { 1, 3, 6, 7 } },
        { 24, { 4, 5, 6, 7 } } };
    for (const auto& c : cases) {
        // Buttons are hidden before each case so that one mask's buttons do not carry over.
        hideToolbarButtonsNow();
        topic();
        ShowTopicWindow(c.mask);
        EXPECT_EQ(visibleButtons(), c.buttons) << "mask " << c.mask;
    }
}

TEST_F(TopicFrameTest, MaskRoundTripsThroughTheFlags)
{
    topic();
    Shared.ToolbarFlagCopy = true;
    Shared.ToolbarFlagGraph = true;
    // With Copy and Graph set, slot 60 stores 2 + 16 = 18; showing with mask 37 then sets each
    // flag from its bit, clearing Copy and Graph.
    SaveToolbarMask(60);
    EXPECT_EQ(Shared.ToolbarMask(60), 18);
    ShowTopicWindow(37);
    EXPECT_TRUE(Shared.ToolbarFlagPrint);
    EXPECT_FALSE(Shared.ToolbarFlagCopy);
    EXPECT_TRUE(Shared.ToolbarFlagNotes);
    EXPECT_FALSE(Shared.ToolbarFlagCalc);
    EXPECT_FALSE(Shared.ToolbarFlagGraph);
}

TEST_F(TopicFrameTest, SaveToolbarMaskOutsideTheSlotsIsASubscriptError)
{
    topic();
    try {
        // Slot 138 is outside the stored masks and raises subscript out of range.
        SaveToolbarMask(138);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::SubscriptOutOfRange);
    }
}

TEST_F(TopicFrameTest, SaveToolbarMaskWithoutAPictureStillStoresTheMask)
{
    topic();
    // With no current picture the mask is still stored: Print alone gives 1.
    Shared.CurrentPicture = nullptr;
    Shared.ToolbarFlagPrint = true;
    SaveToolbarMask(61);
    EXPECT_EQ(Shared.ToolbarMask(61), 1);
}

TEST_F(TopicFrameTest, ShowTopicWindowSizesAndLaysOutTheWindow)
{
    FakeTopicWindow& w = topic();
    // Mask 0 still sizes the window to the standard 10875 by 8055 twips and remembers that size.
    // The picture gets a 701 by 405 scale and sits 15 narrower and 100 shorter than the client
    // area.
    ShowTopicWindow(0);
    EXPECT_EQ(Frame.TopicWindowWidth, 10875);
    EXPECT_EQ(Frame.TopicWindowHeight, 8055);
    EXPECT_EQ(w.Width(), 10875);
    EXPECT_EQ(w.Height(), 8055);
    EXPECT_EQ(w.Picture1()->ScaleWidth(), 701);
    EXPECT_EQ(w.Picture1()->ScaleHeight(), 405);
    EXPECT_EQ(w.Picture1()->width(), w.ScaleWidth() - 15);
    EXPECT_EQ(w.Picture1()->height(), w.ScaleHeight() - 100);
    // The input panel showing nothing takes no width: the title panel has it.
    EXPECT_EQ(w.Panel3D1()->geometry(), QRect(0, w.Picture1()->height() + 20, 0, 73));
    // The title panel shares the input panel's row, starts 10 in and is 23 narrower than the
    // client area.
    EXPECT_EQ(w.SSPanel1()->y(), w.Panel3D1()->y());
    EXPECT_EQ(w.SSPanel1()->x(), 10);
    EXPECT_EQ(w.SSPanel1()->width(), w.ScaleWidth() - 23);
}

TEST_F(TopicFrameTest, TheInputPanelTakesTheWidthOfWhatItShowsAndTheTitleTheRest)
{
    FakeTopicWindow& w = topic();
    Shared.CurrentForm = &w;
    ShowTopicWindow(0);
    // Three prompts and the first extra button: it closes up as the fourth
    // column (at 120 + 3 x 1440 twips); the panel ends a margin after it.
    Shared.LastInput = 2;
    // With LastInput 2, prompts 0 to 2 show. The first extra button then closes up to x 296, which
    // is 8 + 3 x 96, and the panel ends at 296 + 97 + 8 = 401.
    ShowSelectButtons(4);
    SetTriggerButtons(true, false, false);
    EXPECT_EQ((*w.Trigger())(0).x(), 296);
    EXPECT_EQ(w.Panel3D1()->width(), 401);
    // The title panel moves right by the input panel's width and loses as much width.
    EXPECT_EQ(w.SSPanel1()->x(), 401 + 10);
    EXPECT_EQ(w.SSPanel1()->width(), w.ScaleWidth() - 23 - 401);
    // All three extra buttons: the last one leftmost, after the prompts.
    SetTriggerButtons(true, true, true);
    // The extra buttons close up from the last one at 296, 392 and 488, each 96 apart, so the
    // panel is 488 + 97 + 8 = 593 wide.
    EXPECT_EQ((*w.Trigger())(2).x(), 296);
    EXPECT_EQ((*w.Trigger())(1).x(), 392);
    EXPECT_EQ((*w.Trigger())(0).x(), 488);
    EXPECT_EQ(w.Panel3D1()->width(), 593);
}

TEST_F(TopicFrameTest, FormPlacesItsPromptsLabelsAndExtraButtons)
{
    FakeTopicWindow& w = topic();
    // Twips of the form: prompts from 120 every 1440 on the top row, labels
    // under them at 600, extra buttons from the right at 9000, 7560 and 6120;
    // each 1455 by 375.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((*w.SelectButton())(i).geometry(), QRect(8 + 96 * i, 8, 97, 25)) << i;
        EXPECT_EQ((*w.InputLabel())(i).geometry(), QRect(8 + 96 * i, 40, 97, 25)) << i;
        EXPECT_EQ((*w.SelectButton())(i).parentWidget(), w.Panel3D1());
    }
    // 9000, 7560 and 6120 twips are 600, 504 and 408 pixels.
    const int triggerLefts[] = { 600, 504, 408 };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((*w.Trigger())(i).geometry(), QRect(triggerLefts[i], 40, 97, 25)) << i;
    EXPECT_EQ(w.SSPanel1()->height(), 73);
    EXPECT_TRUE(w.Calcbox()->isHidden());
}

TEST_F(TopicFrameTest, PictureScaleFollowsZoomAndPanel)
{
    FakeTopicWindow& w = topic();
    Shared.DisplayZoom = 2;
    // At zoom 2 the picture's scale height is 413. With the input panel hidden it becomes 420, the
    // scale width stays 701 and the picture grows 80 pixels taller.
    LayoutTopicWindow();
    EXPECT_EQ(w.Picture1()->ScaleHeight(), 413);
    w.Panel3D1()->hide();
    LayoutTopicWindow();
    EXPECT_EQ(w.Picture1()->ScaleHeight(), 420);
    EXPECT_EQ(w.Picture1()->ScaleWidth(), 701);
    EXPECT_EQ(w.Picture1()->height(), w.ScaleHeight() - 100 + 80);
}

TEST_F(TopicFrameTest, ShowTopicWindowClosesTheCalculationsAndTheory)
{
    topic();
    CalcForm::instance().Load();
    Theory::instance().Load();
    // Showing a topic window unloads the calculations and Theory windows left open.
    ShowTopicWindow(31);
    EXPECT_FALSE(CalcForm::instance().isLoaded());
    EXPECT_FALSE(Theory::instance().isLoaded());
}

TEST_F(TopicFrameTest, ToolWindowsAreNeitherSizedNorLaidOut)
{
    // A tool window is neither resized nor laid out: the editor keeps its 3000-twip width and its
    // picture gets no scale.
    FakeGraphEditor& editor = vb::Windows::get<FakeGraphEditor>();
    editor.Show();
    editor.setWidth(3000);
    Shared.CurrentForm = &editor;
    Shared.WindowCount = 100; // buttons stay as they are
    ShowTopicWindow(31);
    EXPECT_EQ(editor.Width(), 3000);
    EXPECT_EQ(Frame.TopicWindowWidth, 10875); // set even for a tool window
    EXPECT_EQ(editor.Picture1()->ScaleWidth(), 0);
    EXPECT_TRUE(IsToolWindow());
}

TEST_F(TopicFrameTest, AToolWindowIsOneThatSaysSo)
{
    // Its name decides nothing: a window named as an editor is laid out
    // unless it declares itself a tool window.
    const struct {
        const char* name;
        bool declared;
    } cases[] = { { "Plotform", false }, { "FakeTopic", true }, { "GraphEditor", false } };
    FakeTopicWindow& w = topic();
    for (const auto& c : cases) {
        struct Named : FakeTopicWindow {
            using FakeTopicWindow::FakeTopicWindow;
        } named { QString::fromLatin1(c.name) };
        // Only the declared flag decides, whatever the name, even for a window called Plotform;
        // the real Plotform instance, below, counts as a tool window.
        named.toolWindow = c.declared;
        Shared.CurrentForm = &named;
        EXPECT_EQ(IsToolWindow(), c.declared) << c.name;
    }
    Shared.CurrentForm = &Plotform::instance();
    EXPECT_TRUE(IsToolWindow());
    // The fake topic is made current again, since each case's window ends with its loop pass.
    Shared.CurrentForm = &w;
}

TEST_F(TopicFrameTest, HideToolbarButtonsCountsLoadedWindows)
{
    topic();
    ShowTopicWindow(31);
    // Loaded: main window and the topic window.
    Shared.WindowCount = 1;
    // With a count of 1 all seven buttons stay, and with 2 all are hidden.
    HideToolbarButtons();
    EXPECT_EQ(visibleButtons().size(), 7u);
    Shared.WindowCount = 2;
    HideToolbarButtons();
    EXPECT_TRUE(visibleButtons().empty());
}

TEST_F(TopicFrameTest, PrepareEditorWindowHidesEveryButton)
{
    topic();
    ShowTopicWindow(31);
    Shared.DrawScale = 1.28f;
    // Preparing an editor window hides every button and puts the draw scale back to 1.
    PrepareEditorWindow();
    EXPECT_TRUE(visibleButtons().empty());
    EXPECT_EQ(Shared.DrawScale, 1.0f);
}

TEST_F(TopicFrameTest, SizeCalcboxForTheZoomStep)
{
    FakeTopicWindow& w = topic();
    w.Calcbox()->resize(100, 150);
    Shared.DisplayZoom = 2;
    // At zoom 2 the box is 641 wide and twice as tall, with its scale height kept at the old 150
    // and its scale width set to 417. At zoom 0 it is 449 wide, and its height and both scales
    // stay as they were.
    SizeCalcbox();
    EXPECT_EQ(w.Calcbox()->width(), 641);
    EXPECT_EQ(w.Calcbox()->height(), 300);
    EXPECT_EQ(w.Calcbox()->ScaleHeight(), 150);
    EXPECT_EQ(w.Calcbox()->ScaleWidth(), 417);

    w.Calcbox()->resize(100, 150);
    w.Calcbox()->setScaleWidth(5);
    Shared.DisplayZoom = 0;
    SizeCalcbox();
    EXPECT_EQ(w.Calcbox()->width(), 449);
    EXPECT_EQ(w.Calcbox()->height(), 150);
    EXPECT_EQ(w.Calcbox()->ScaleHeight(), 150);
    EXPECT_EQ(w.Calcbox()->ScaleWidth(), 5);
}

TEST_F(TopicFrameTest, ShowSelectButtons)
{
    FakeTopicWindow& w = topic();
    auto shown = [&] {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i) {
            // A select button and its label must be hidden or shown together.
            EXPECT_EQ(w.SelectButton()->operator()(i).isHidden(), w.InputLabel()->operator()(i).isHidden());
            if (!w.SelectButton()->operator()(i).isHidden())
                out.push_back(i);
        }
        return out;
    };
    int16_t count = 4;
    Shared.LastInput = 1;
    // Count 4 hides the four buttons first, then LastInput 1 shows buttons 0 and 1; each call
    // resets LastInput to 0, and -1 shows none.
    ShowSelectButtons(count);
    EXPECT_EQ(shown(), (std::vector<int> { 0, 1 }));
    EXPECT_EQ(Shared.LastInput, 0);

    Shared.LastInput = -1;
    ShowSelectButtons(count);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(Shared.LastInput, 0);

    // No hiding, only showing; an index beyond the array is skipped.
    int16_t none = 0;
    Shared.LastInput = 5;
    // Count 0 hides nothing, and LastInput 5 shows buttons 0 to 3, skipping the indices past the
    // array.
    ShowSelectButtons(none);
    EXPECT_EQ(shown(), (std::vector<int> { 0, 1, 2, 3 }));
}

TEST_F(TopicFrameTest, SetTriggerButtons)
{
    FakeTopicWindow& w = topic();
    bool a = true, b = false, c = true;
    // Each flag shows its extra button; a hidden button is also disabled.
    SetTriggerButtons(a, b, c);
    EXPECT_FALSE(w.Trigger()->operator()(0).isHidden());
    EXPECT_TRUE(w.Trigger()->operator()(1).isHidden());
    EXPECT_FALSE(w.Trigger()->operator()(1).isEnabled());
    EXPECT_TRUE(w.Trigger()->operator()(2).isEnabled());
}

TEST_F(TopicFrameTest, OpenInputFormPreparesTheValueEntry)
{
    topic();
    QString kind = QStringLiteral("Decimal No.");
    int16_t index = 2;
    InputForm::instance().OutputValue().setCaption(QStringLiteral("old"));
    InputForm::instance().InputValue().setTextValue(QStringLiteral("12"));
    // For index 2 the entry form loads with "Prompt 2" as its box title and the kind as its
    // heading, and the old output and input are cleared.
    OpenInputForm(kind, index);
    InputForm& f = InputForm::instance();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Input_Value_Box().Caption(), QStringLiteral("Prompt 2"));
    EXPECT_EQ(f.OutputValue().Caption(), QString());
    EXPECT_EQ(f.Heading().Caption(), kind);
    EXPECT_EQ(f.InputValue().Text(), QString());
}

TEST_F(TopicFrameTest, OpenInputFormWithoutSuchAButtonIsAnError)
{
    topic();
    QString kind = QStringLiteral("Decimal No.");
    int16_t index = 9;
    // Index 9 names no prompt button and raises a runtime error.
    EXPECT_THROW(OpenInputForm(kind, index), vb::VbError);
}

TEST_F(TopicFrameTest, DockSponsorWindowFollowsTheMainWindow)
{
    MDIForm1& main = MDIForm1::instance();
    main.Show();
    main.setWidth(15100);
    main.setHeight(12150);
    EXPECT_FALSE(SponsorWebSite::instance().isLoaded());
    // Docking loads the sponsor window, which was not loaded before.
    DockSponsorWindow();
    SponsorWebSite& s = SponsorWebSite::instance();
    EXPECT_TRUE(s.isLoaded());
    // At the workspace's top left, the main window's size less a margin, and
    // wholly inside the workspace (which is smaller than the main window).
    QWidget* frame = s.frame();
    const QRect room = main.mdiArea()->viewport()->rect();
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    // 100 twips narrower and 1200 shorter than the main window, clipped to the workspace viewport.
    EXPECT_EQ(frame->width(), std::min(vb::twipsToPixels(main.Width() - 100), room.width()));
    EXPECT_EQ(frame->height(), std::min(vb::twipsToPixels(main.Height() - 1200), room.height()));
    EXPECT_TRUE(room.contains(frame->geometry()));
}

TEST_F(TopicFrameTest, ClosingTheCurrentTopicWindowHidesTheToolbar)
{
    FakeTopicWindow& w = topic();
    Shared.WindowCount = 3;
    // With three windows counted, Proc_1 shows toolbar buttons; unloading the current window hides
    // them again and leaves no current form open.
    w.Proc_1();
    ASSERT_FALSE(visibleButtons().empty());
    w.Unload();
    EXPECT_TRUE(visibleButtons().empty());
    EXPECT_FALSE(currentFormIsOpen());
}

} // namespace

} // namespace TEST_FILE
