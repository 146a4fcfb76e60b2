// The seven toolbar commands on the current topic window.
#include "frame/ToolbarActions.h"
#include "common/SharedState.h"
#include "frame/FrameState.h"
#include "frame/PrintAndCopy.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/Runtime.h"
#include "shell/MDIForm1.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ViewerTestWindow.h"
#include "windows/CalcForm.h"
#include "windows/Plotform.h"
#include "windows/Theory.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>

namespace TEST_FILE {

namespace {

// The toolbar button numbers as ToolbarButtonAction takes them, from 1 to 7.
enum : int16_t { Print = 1, Copy, Notes, Calculations, Graph, ScaleDown, ScaleUp };

class ToolbarTest : public ProgramTest {
protected:
    // Each test starts with the standard topic size remembered, printing going to a PDF file that
    // is removed first, and a Percentages window current at 600, 600.
    void SetUp() override
    {
        ProgramTest::SetUp();
        Shared.ParaBreak = QStringLiteral("\n\n");
        Frame.TopicWindowWidth = 10875;
        Frame.TopicWindowHeight = 8055;
        pdf = testOutputDir() + QStringLiteral("/toolbar-print.pdf");
        QFile::remove(pdf);
        vb::Printer::setPdfOutput(pdf);
        // A main window 24000 twips tall leaves room within three quarters of its height for two
        // ScaleUp steps.
        MDIForm1::instance().Move(0, 0, 30000, 24000);
        MDIForm1::instance().Show();
        MDIForm1::instance().mainWindow()->show();
        open(QStringLiteral("Percentages"));
    }
    void TearDown() override
    {
        vb::Printer::setPdfOutput(QString());
        topic.reset();
        ProgramTest::TearDown();
    }
    void open(const QString& name)
    {
        // The previous window is destroyed before the new one is made.
        topic.reset();
        topic = std::make_unique<ViewerTestWindow>(name);
        topic->setCaption(name + QStringLiteral(" : Example"));
        topic->theory[0] = QStringLiteral("Notes of ") + name;
        topic->Show();
        topic->Move(600, 600, 10875, 8055);
        Shared.CurrentForm = topic.get();
    }
    void press(int16_t button) { ToolbarButtonAction(button); }
    QSize size() const { return { topic->Width(), topic->Height() }; }

    QString pdf;
    std::unique_ptr<ViewerTestWindow> topic;
};

TEST_F(ToolbarTest, ScaleUpStepsTheZoomAndGrowsTheWindowAtTheTopLeft)
{
    // The first step sets the zoom to 2, grows the window, moves it to the main window's top left,
    // remembers the new size for later windows and redraws once at the new zoom.
    press(ScaleUp);
    EXPECT_EQ(Shared.DisplayZoom, 2.0f);
    EXPECT_EQ(size(), QSize(13050, 9505));
    EXPECT_EQ(topic->Left(), 0);
    EXPECT_EQ(topic->Top(), 0);
    EXPECT_EQ(Frame.TopicWindowWidth, 13050);
    EXPECT_EQ(Frame.TopicWindowHeight, 9505);
    EXPECT_EQ(topic->zoomAtResults, std::vector<float>({ 2.0f }));

    // A second step goes to zoom 3 and a larger size again.
    press(ScaleUp);
    EXPECT_EQ(Shared.DisplayZoom, 3.0f);
    EXPECT_EQ(size(), QSize(15660, 11216));
}

TEST_F(ToolbarTest, ScaleUpOnAWindowTallerThanThreeQuartersOfTheMainWindowChangesNothing)
{
    MDIForm1::instance().setHeight(10000); // 0.75 of it is 7500 < 8055
    // Zeroed so that any write to the remembered size would show.
    Frame.TopicWindowWidth = 0;
    press(ScaleUp);
    // Nothing changes: not the zoom, size, position or remembered size, and there is no redraw.
    EXPECT_EQ(Shared.DisplayZoom, 0.0f);
    EXPECT_EQ(size(), QSize(10875, 8055));
    EXPECT_EQ(topic->Left(), 600);
    EXPECT_EQ(Frame.TopicWindowWidth, 0);
    EXPECT_EQ(topic->resultsCalls, 0);
}

TEST_F(ToolbarTest, ScaleDownReturnsToTheStandardSize)
{
    press(ScaleUp);
    press(ScaleUp);
    topic->resultsCalls = 0;
    // ScaleDown returns to zoom 0, the standard size and the standard calculation box, with one
    // redraw.
    press(ScaleDown);
    EXPECT_EQ(Shared.DisplayZoom, 0.0f);
    EXPECT_EQ(size(), QSize(10875, 8055));
    EXPECT_EQ(Frame.TopicWindowWidth, 10875);
    EXPECT_EQ(Frame.TopicWindowHeight, 8055);
    EXPECT_EQ(topic->Calcbox()->height(), 346);
    EXPECT_EQ(topic->Calcbox()->ScaleHeight(), 346.0f);
    EXPECT_EQ(topic->Calcbox()->ScaleWidth(), 417.0f);
    EXPECT_EQ(topic->resultsCalls, 1);
}

TEST_F(ToolbarTest, ScaleDownOnAToolWindowDoesNothing)
{
    open(QStringLiteral("GraphEditor"));
    // A window that declares itself a tool window keeps its size and zoom.
    topic->toolWindow = true;
    topic->Move(0, 0, 14235, 11025);
    Shared.DisplayZoom = 2;
    press(ScaleDown);
    EXPECT_EQ(Shared.DisplayZoom, 2.0f);
    EXPECT_EQ(size(), QSize(14235, 11025));
}

TEST_F(ToolbarTest, PrintingDrawsAtZeroZoomAndComesBack)
{
    press(ScaleUp);
    press(ScaleUp);
    topic->zoomAtResults.clear();
    topic->theoryCalls = 0;
    press(Print);
    // The page is drawn at zoom 0 for printing and then redrawn at zoom 3; the window keeps its
    // grown size, the hourglass is gone and the first printed item is the caption.
    EXPECT_EQ(topic->zoomAtResults, std::vector<float>({ 0.0f, 3.0f }));
    EXPECT_EQ(Shared.DisplayZoom, 3.0f);
    EXPECT_EQ(size(), QSize(15660, 11216));
    EXPECT_FALSE(vb::hourglassShown());
    EXPECT_TRUE(QFile::exists(pdf));
    const auto& items = vb::Printer::instance().items();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].text, QStringLiteral("Percentages : Example"));
    // The theory texts came from the window before printing.
    EXPECT_EQ(topic->theoryCalls, 1);
}

TEST_F(ToolbarTest, CopyTakesTheStandardSizePictureAndResetsTheViewer)
{
    press(ScaleUp);
    topic->zoomAtResults.clear();
    Shared.ActiveViewer = 0;
    press(Copy);
    // Copy draws at zoom 0, puts the 701 by 405 picture on the clipboard and then redraws at zoom
    // 2.
    EXPECT_EQ(topic->zoomAtResults, std::vector<float>({ 0.0f, 2.0f }));
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(701, 405));
    EXPECT_EQ(Shared.ActiveViewer, 0);
    EXPECT_EQ(Shared.DisplayZoom, 2.0f);
    // The copied picture carried the attribution line, whole: its ink ends
    // short of the picture's right edge.
    EXPECT_EQ(topic->textsBeforeRedraw, QStringList({ QStringLiteral("Worked example"), attributionText() }));
    const QImage copied = QApplication::clipboard()->image();
    // Searches the top 20 rows from x = 620 rightwards for dark pixels, with -1 meaning none
    // found. The rightmost must lie past 620 and more than 3 pixels short of the edge, so the
    // attribution line is neither missing nor cut off.
    int rightmostInk = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 620; x < copied.width(); ++x)
            if (qGray(copied.pixel(x, y)) < 128)
                rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk, 620);
    EXPECT_LT(rightmostInk, copied.width() - 3);
}

TEST_F(ToolbarTest, TopicNotesShowTheTheoryWindow)
{
    // Notes loads the Theory window, gives the calculations window the topic's caption and takes
    // the first theory text from the window.
    press(Notes);
    EXPECT_TRUE(Theory::instance().Visible());
    EXPECT_EQ(CalcForm::instance().Caption(), QStringLiteral("Percentages : Example"));
    EXPECT_EQ(Shared.TheoryText1, QStringLiteral("Notes of Percentages"));
    // Activating Theory fills its label from that theory text.
    Theory::instance().activate();
    EXPECT_TRUE(Theory::instance().Theorylabel()->Caption().startsWith(QStringLiteral("Notes of Percentages")));
}

struct RevealCase {
    TopicWindow::AnswerDisplay display;
    bool reveals;
    int proc1Calls;
    int resultsCalls;
};

class ShowCalculations : public ToolbarTest, public ::testing::WithParamInterface<RevealCase> { };

TEST_P(ShowCalculations, RevealInThePictureOrShowTheCalculationsWindow)
{
    const RevealCase c = GetParam();
    topic->answers = c.display;
    // RevealAnswers starts opposite to the expected result, so the test sees whether it changed.
    Shared.RevealAnswers = !c.reveals;
    press(Calculations);
    EXPECT_EQ(Shared.RevealAnswers, c.reveals);
    EXPECT_EQ(topic->proc1Calls, c.proc1Calls);
    EXPECT_EQ(topic->resultsCalls, c.resultsCalls);
    if (c.reveals) {
        EXPECT_EQ(topic->revealAtResults, std::vector<bool>({ true }));
    }
    EXPECT_EQ(CalcForm::instance().Visible(), !c.reveals);
}

using Display = TopicWindow::AnswerDisplay;
// A picture shown after set-up reveals by rerunning Proc_1 and then results, and one shown after a
// redraw reruns only results. The calculations-window case reveals nothing and shows that window
// instead.
INSTANTIATE_TEST_SUITE_P(Windows, ShowCalculations,
    ::testing::Values(RevealCase { Display::PictureAfterSetUp, true, 1, 1 },
        RevealCase { Display::PictureAfterRedraw, true, 0, 1 },
        RevealCase { Display::CalculationsWindow, false, 0, 0 }));

TEST_F(ToolbarTest, ShowGraphShowsTheChartWindow)
{
    press(Graph);
    EXPECT_TRUE(Plotform::instance().Visible());
}

TEST_F(ToolbarTest, ASizeSetByHandIsKeptForLaterWindows)
{
    topic->Move(0, 0, 12000, 9000);
    // A size set by hand becomes the remembered size when Notes acts.
    press(Notes);
    EXPECT_EQ(Frame.TopicWindowWidth, 12000);
    EXPECT_EQ(Frame.TopicWindowHeight, 9000);
}

TEST_F(ToolbarTest, AClosedWindowIsNotBroughtBack)
{
    // With its window unloaded, Print and Notes neither reload it nor fetch its theory, open the
    // calculations window or write the PDF.
    topic->Unload();
    press(Print);
    press(Notes);
    EXPECT_FALSE(topic->isLoaded());
    EXPECT_EQ(topic->theoryCalls, 0);
    EXPECT_FALSE(vb::Windows::exists<CalcForm>() && CalcForm::instance().isLoaded());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ToolbarTest, NoCurrentWindowDoesNothing)
{
    Shared.CurrentForm = nullptr;
    // Buttons 0 and 8 lie outside the seven; with no current window, none of 0 to 8 changes the
    // zoom.
    for (int16_t button = 0; button <= 8; ++button)
        press(button);
    EXPECT_EQ(Shared.DisplayZoom, 0.0f);
}

} // namespace

} // namespace TEST_FILE
