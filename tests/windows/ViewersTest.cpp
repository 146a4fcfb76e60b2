// The shared viewer windows: sizes by zoom, the view each one names for the
// copy command, and the count of loaded shared windows.
#include "common/SharedState.h"
#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ViewerTestWindow.h"
#include "windows/CalcForm.h"
#include "windows/Plotform.h"
#include "windows/Printing.h"
#include "windows/SubText.h"
#include "windows/Theory.h"
#include "windows/ViewerPlacement.h"

#include <QLabel>

namespace TEST_FILE {

namespace {

// Each test starts with a fresh test window captioned "Percentages" as Shared.CurrentForm, which
// is why the chart window in the PlotformSizes tests takes that caption.
class ViewersTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Theory joins its paragraphs with this break, so the expected captions below hold only
        // with it set to a blank line.
        Shared.ParaBreak = QStringLiteral("\n\n");
        topic = std::make_unique<ViewerTestWindow>();
        topic->setCaption(QStringLiteral("Percentages"));
        Shared.CurrentForm = topic.get();
    }
    void TearDown() override
    {
        topic.reset();
        ProgramTest::TearDown();
    }
    std::unique_ptr<ViewerTestWindow> topic;
};

// One zoom row gives the label width, font point size and window width expected of both text
// viewers. In every row the window is the label plus 550 wide: 7935 + 550 = 8485 and 10000 + 550 =
// 10550.
struct TextViewerCase {
    float zoom;
    int labelWidth;
    int fontSize;
    int windowWidth;
};

class TextViewerSizes : public ViewersTest, public ::testing::WithParamInterface<TextViewerCase> { };

TEST_P(TextViewerSizes, TheoryFitsItsLabel)
{
    const TextViewerCase c = GetParam();
    Shared.DisplayZoom = c.zoom;
    Shared.TheoryText1 = QStringLiteral("One line.");
    Shared.TheoryText2 = QStringLiteral("Two.");
    Shared.TheoryText3 = QStringLiteral("Three.");
    Shared.TheoryText4 = QStringLiteral("Four.");
    Theory& theory = Theory::instance();
    theory.activate();
    EXPECT_EQ(theory.labelWidth(), c.labelWidth);
    EXPECT_EQ(theory.Theorylabel()->font().pointSize(), c.fontSize);
    EXPECT_EQ(theory.Theorylabel()->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(theory.Width(), c.windowWidth);
    // The height is the label's height plus a fixed 1100, whatever the text, so longer notes only
    // make the window taller.
    EXPECT_EQ(theory.Height(), theory.labelHeight() + 1100);
    // Activating a viewer names its view for the copy command: 2 for Theory, 4 for SubText, 1 for
    // CalcForm and 3 for the chart window.
    EXPECT_EQ(Shared.ActiveViewer, 2);
}

TEST_P(TextViewerSizes, SubTextFitsItsLabel)
{
    const TextViewerCase c = GetParam();
    Shared.DisplayZoom = c.zoom;
    SubText& text = SubText::instance();
    text.SubTextLabel()->setCaption(QStringLiteral("MODEM  Turns bits into tones."));
    text.activate();
    EXPECT_EQ(text.labelWidth(), c.labelWidth);
    EXPECT_EQ(text.SubTextLabel()->font().pointSize(), c.fontSize);
    EXPECT_EQ(text.Width(), c.windowWidth);
    EXPECT_EQ(text.Height(), text.labelHeight() + 1100);
    EXPECT_EQ(Shared.ActiveViewer, 4);
}

// Zoom 0 gives the small label. Zooms 2 and 3 give the same sizes, so a zoom above 2 adds nothing
// here.
INSTANTIATE_TEST_SUITE_P(Zoom, TextViewerSizes,
    ::testing::Values(TextViewerCase { 0, 7935, 10, 8485 }, TextViewerCase { 2, 10000, 14, 10550 },
        TextViewerCase { 3, 10000, 14, 10550 }));

TEST_F(ViewersTest, TheoryJoinsParagraphsKeepingEmptyOnes)
{
    Shared.TheoryText1 = QStringLiteral("A");
    Shared.TheoryText2 = QStringLiteral("B");
    Theory::instance().activate();
    // All four paragraphs are joined, so the empty third and fourth still each add a break after
    // B.
    EXPECT_EQ(Theory::instance().Theorylabel()->Caption(), QStringLiteral("A\n\nB\n\n\n\n"));
}

TEST_F(ViewersTest, LongerTextMakesTheoryTallerNeverWider)
{
    Shared.TheoryText1 = QStringLiteral("Short.");
    Theory& theory = Theory::instance();
    theory.activate();
    const int shortHeight = theory.Height();
    Shared.TheoryText1 = QStringLiteral("A much longer paragraph of notes that runs on and on. ").repeated(20);
    theory.activate();
    EXPECT_GT(theory.Height(), shortHeight);
    // The width stays at 8485 of the unzoomed case. Long text wraps in the label and raises only
    // the height.
    EXPECT_EQ(theory.Width(), 8485);
}

TEST_F(ViewersTest, TheoryIsCentredOnTheMainWindow)
{
    Theory& theory = Theory::instance();
    theory.activate();
    // The window is centred with rounding. For a main window 20000 wide, (20000 - 8485) / 2 =
    // 5757.5, and lround gives 5758.
    EXPECT_EQ(theory.Left(), int(std::lround((mainWindowWidth() - 8485) / 2.0)));
    EXPECT_EQ(theory.Top(), int(std::lround((mainWindowHeight() - theory.Height()) / 2.0)));
}

TEST_F(ViewersTest, SubTextShowsTitleInCapitalsAndTwoParagraphs)
{
    SubText::instance().showExplanation(QStringLiteral("Computer Systems"), QStringLiteral("Modem"),
        QStringLiteral("Turns bits into tones."), QStringLiteral("And back."));
    EXPECT_EQ(SubText::instance().Caption(), QStringLiteral("Computer Systems"));
    EXPECT_EQ(
        SubText::instance().SubTextLabel()->Caption(), QStringLiteral("MODEM  Turns bits into tones.\n\nAnd back."));
    EXPECT_TRUE(SubText::instance().Visible());
}

TEST_F(ViewersTest, CalcFormTakesTheCalculationsPanelsSize)
{
    CalcForm& calc = CalcForm::instance();
    calc.activate();
    EXPECT_EQ(calc.Width(), 7085);
    EXPECT_EQ(calc.Height(), 3000);
    EXPECT_EQ(calc.Left(), int(std::lround((mainWindowWidth() - 7085) / 2.0)));
    EXPECT_EQ(calc.Top(), int(std::lround((mainWindowHeight() - 3000) / 2.0)));
    // CalcForm reports view 1 however it is sized.
    EXPECT_EQ(Shared.ActiveViewer, 1);
    EXPECT_EQ(calc.Caption(), QStringLiteral("Calculations."));
}

TEST_F(ViewersTest, CalcFormWithoutACalculationsPanelStaysAsItIs)
{
    // The chart window has no calculations panel to copy the size from. Activating then keeps
    // CalcForm's size, though it still names view 1.
    Shared.CurrentForm = &Plotform::instance();
    CalcForm& calc = CalcForm::instance();
    const int width = calc.Width();
    calc.activate();
    EXPECT_EQ(calc.Width(), width);
    EXPECT_EQ(Shared.ActiveViewer, 1);
}

struct PlotformCase {
    float zoom;
    QSize window;
};

class PlotformSizes : public ViewersTest, public ::testing::WithParamInterface<PlotformCase> { };

// The window takes its size by the zoom; the chart, from its place partly
// outside the inner area, reaches that area's right edge, and the strip 15
// twips under it reaches the bottom edge.
TEST_P(PlotformSizes, ChartAndStripFillTheWindowAtEachZoom)
{
    const PlotformCase c = GetParam();
    Shared.DisplayZoom = c.zoom;
    Plotform& plot = Plotform::instance();
    plot.activate();
    EXPECT_EQ(QSize(plot.Width(), plot.Height()), c.window);
    // The inner area comes in pixels and is turned into twips, so it compares directly with the
    // chart and strip geometry.
    const QSize inner(vb::pixelsToTwips(plot.ScaleWidth()), vb::pixelsToTwips(plot.ScaleHeight()));
    const QRect chart = plot.chartGeometry();
    const QRect strip = plot.stripGeometry();
    // The chart begins 240 twips left of and 120 above the inner area. Its right edge still has to
    // land on the inner width.
    EXPECT_EQ(chart.topLeft(), QPoint(-240, -120));
    EXPECT_EQ(chart.x() + chart.width(), inner.width());
    // The strip starts 15 twips under the chart's bottom, and its fixed 9500 × 615 size must end
    // exactly at the inner bottom.
    EXPECT_EQ(strip.top(), chart.y() + chart.height() + 15);
    EXPECT_EQ(strip.size(), QSize(9500, 615));
    EXPECT_EQ(strip.top() + strip.height(), inner.height());
    EXPECT_TRUE(plot.Picture1()->isVisibleTo(plot.form()));
    EXPECT_EQ(plot.Caption(), QStringLiteral("Percentages"));
    EXPECT_EQ(Shared.ActiveViewer, 3);
}

// As with the text viewers, zooms 2 and 3 give one size, 11835 × 9310.
INSTANTIATE_TEST_SUITE_P(Zoom, PlotformSizes,
    ::testing::Values(
        PlotformCase { 0, { 7990, 6450 } }, PlotformCase { 2, { 11835, 9310 } }, PlotformCase { 3, { 11835, 9310 } }));

TEST_F(ViewersTest, ActivatingAgainNamesTheViewAgain)
{
    Theory::instance().activate();
    // Clearing the value between two activations shows that each activation writes the view number
    // afresh, even on an already loaded window.
    Shared.ActiveViewer = 0;
    Theory::instance().activate();
    EXPECT_EQ(Shared.ActiveViewer, 2);
}

TEST_F(ViewersTest, SharedWindowsCountThemselvesWhileLoaded)
{
    // Starting from 3, each of the five Loads adds one, giving 8. Showing and hiding SubText leave
    // the count alone, and the four Unloads bring it to 4 while Printing stays loaded.
    Shared.WindowCount = 3;
    Theory::instance().Load();
    CalcForm::instance().Load();
    Plotform::instance().Load();
    SubText::instance().Load();
    Printing::instance().Load();
    EXPECT_EQ(Shared.WindowCount, 8);
    SubText::instance().Show();
    SubText::instance().Hide();
    EXPECT_EQ(Shared.WindowCount, 8);
    for (vb::Window* w : std::initializer_list<vb::Window*> {
             &Theory::instance(), &CalcForm::instance(), &Plotform::instance(), &SubText::instance() })
        w->Unload();
    EXPECT_EQ(Shared.WindowCount, 4);
    EXPECT_EQ(Printing::instance().Caption(), QStringLiteral("Form1"));
}

TEST_F(ViewersTest, PrintingPictureTakesThePicturesSize)
{
    // A 320 × 200 red image: the picture box takes exactly its size, the pixel read back at (5, 5)
    // is red, and setting the picture does not show the Printing window.
    QImage chart(320, 200, QImage::Format_RGB32);
    chart.fill(Qt::red);
    Printing::instance().setPicture(chart);
    EXPECT_EQ(Printing::instance().Picture1()->size(), QSize(320, 200));
    EXPECT_EQ(Printing::instance().picture().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_FALSE(Printing::instance().Visible());
}

} // namespace

} // namespace TEST_FILE
