// Printing the current topic on one page and copying the active view.
#include "frame/PrintAndCopy.h"
#include "common/ChartSetup.h"
#include "common/DrawingTarget.h"
#include "common/SharedState.h"
#include "common/TextPrimitives.h"
#include "frame/ToolbarActions.h"
#include "platform/Printer.h"
#include "tests/support/MessageCheck.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextInk.h"
#include "tests/support/ViewerTestWindow.h"
#include "windows/Plotform.h"
#include "windows/SubText.h"
#include "windows/Theory.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>

namespace TEST_FILE {

QT_BEGIN_NAMESPACE
QT_END_NAMESPACE

namespace {

using Item = vb::PrintedItem;

// Fixture for printing and copying. It sends the printer singleton to a PDF file in the test
// output folder and makes a shown ViewerTestWindow the current form. It then offers helpers that
// read back what the printer recorded, split into text items and picture rectangles, each kept in
// the order they were drawn.
class PrintTest : public ProgramTest {
protected:
    // The window's results() runs only after it is made Shared.CurrentForm, so its picture is
    // already drawn when a test prints or copies it. The PDF output is set before any document can
    // start.
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The copy tests' expected clipboard text uses this blank-line separator between
        // paragraphs ("A\n\nB"), and the failure test expects this title on its message box.
        Shared.ParaBreak = QStringLiteral("\n\n");
        Shared.ProductTitle = QStringLiteral("Brelmark V10");
        pdf = testOutputDir() + QStringLiteral("/print-topic.pdf");
        // Removing the file left by an earlier run makes the QFile::exists check in the PDF test
        // see only this run's output.
        QFile::remove(pdf);
        vb::Printer::setPdfOutput(pdf);
        topic = std::make_unique<ViewerTestWindow>();
        topic->setCaption(QStringLiteral("Percentages : Simple Interest"));
        topic->Show();
        Shared.CurrentForm = topic.get();
        topic->results();
    }
    void TearDown() override
    {
        // Closes any document a failing test left open before the output path is cleared, so the
        // next test starts with no open document.
        vb::Printer::instance().KillDoc();
        vb::Printer::setPdfOutput(QString());
        topic.reset();
        ProgramTest::TearDown();
    }
    // Tests index the filtered lists by position: t[0] is the caption, t[1] the attribution, and
    // t[2] onward the paragraph lines.
    const std::vector<Item>& page() const { return vb::Printer::instance().items(); }
    std::vector<Item> texts() const
    {
        std::vector<Item> out;
        for (const Item& i : page())
            if (i.kind == Item::Kind::Text)
                out.push_back(i);
        return out;
    }
    std::vector<QRect> pictures() const
    {
        std::vector<QRect> out;
        for (const Item& i : page())
            if (i.kind == Item::Kind::Picture)
                out.push_back(i.rect);
        return out;
    }
    // Paragraphs left out become empty strings. Each empty one still prints a line and takes space
    // on the page, as t[4] in the page test and the 9600 in the graph test show.
    void setTheory(const QString& a, const QString& b = {}, const QString& c = {}, const QString& d = {})
    {
        Shared.TheoryText1 = a;
        Shared.TheoryText2 = b;
        Shared.TheoryText3 = c;
        Shared.TheoryText4 = d;
    }
    void setUpChart()
    {
        // Eleven rows with x from -5 to 5 and y = 2x, each labelled by the text of x. The copied
        // chart data therefore starts its first row with "-5".
        vb::ChartGrid data;
        for (int r = 0; r < 11; ++r)
            data.push_back({ QVariant(), QString::number(r - 5), double(r - 5), double(2 * r - 10) });
        SetupChart(data, { 0, 1, 12 }, 11, 2, QStringLiteral("x"), QStringLiteral("y"));
    }

    QString pdf;
    std::unique_ptr<ViewerTestWindow> topic;
};

// --- wrapping ---------------------------------------------------------------

struct WrapCase {
    // lineTops gives one entry per printed text item, as its offset from the starting top. nextTop
    // is where the following paragraph starts. Every case keeps nextTop = 200 × lines + 200, so
    // one line gives 400 and three give 800.
    const char* name;
    QString text;
    std::vector<int> lineTops; // relative to Top
    int nextTop; // relative to Top
};

class WrapTest : public PrintTest, public ::testing::WithParamInterface<WrapCase> { };

TEST_P(WrapTest, LinesAndNextParagraph)
{
    // The paragraph starts at top 1000, and top is passed by reference. Each recorded line is
    // checked at x 600 in 9-point type, and top must end at 1000 plus nextTop.
    const WrapCase& c = GetParam();
    QString text = c.text;
    int16_t top = 1000;
    ASSERT_TRUE(vb::Printer::instance().StartDoc());
    PrintWrappedText(text, 100, top);
    std::vector<int> tops;
    for (const Item& i : texts()) {
        tops.push_back(i.rect.y() - 1000);
        EXPECT_EQ(i.rect.x(), 600);
        // A looser bound than the 98 that the long-paragraph test enforces. The tops are the
        // strict check here.
        EXPECT_LE(i.text.size(), 98 + 20);
        EXPECT_EQ(i.fontSize, 9.0f);
    }
    EXPECT_EQ(tops, c.lineTops);
    EXPECT_EQ(top, 1000 + c.nextTop);
}

QString words(int length)
{
    // Repeats the 10-character "abcdefghi " and cuts it, so a blank falls at every tenth position.
    // For example, words(85) ends in "abcde" after eight whole words.
    QString s;
    while (s.size() < length)
        s += QStringLiteral("abcdefghi ");
    return s.left(length);
}

INSTANTIATE_TEST_SUITE_P(Paragraphs, WrapTest,
    ::testing::Values(WrapCase { "empty", QString(), { 0 }, 400 }, WrapCase { "short", words(40), { 0 }, 400 },
        WrapCase { "seventyNine", words(79), { 0 }, 400 }, WrapCase { "eightyFive", words(85), { 0, 200 }, 600 },
        WrapCase { "long", words(250), { 0, 200, 400 }, 800 },
        WrapCase { "wordLongerThanLine", QString(150, QChar('x')), { 0, 200 }, 600 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintTest, EightyFiveCharactersMakeALineAndABlankLine)
{
    // Only the first line holds text, equal to the input trimmed, and the second is blank. top
    // moves three steps of 200: 8000 → 8600.
    QString text = words(85);
    const QString original = text;
    int16_t top = 8000;
    ASSERT_TRUE(vb::Printer::instance().StartDoc());
    PrintWrappedText(text, 100, top);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0].text, original.trimmed());
    EXPECT_TRUE(texts()[1].text.trimmed().isEmpty());
    EXPECT_EQ(top, 8600);
}

TEST_F(PrintTest, LongParagraphIsCutAtBlanksInLinesOfAtMost98)
{
    // Joining the lines and collapsing whitespace must give back the whole input. No words may be
    // lost or reordered, and no line may exceed 98 characters.
    QString text = words(250);
    int16_t top = 0;
    ASSERT_TRUE(vb::Printer::instance().StartDoc());
    PrintWrappedText(text, 100, top);
    QString joined;
    for (const Item& i : texts()) {
        EXPECT_LE(i.text.size(), 98);
        joined += i.text + QChar(' ');
    }
    EXPECT_EQ(joined.simplified(), words(250).simplified());
}

TEST_F(PrintTest, AWordLongerThanTheLineEnds)
{
    // A 1000-character run with no blank has to be split mid-word. Removing the blanks from the
    // joined lines must give back every character. top below 3000 from 0 allows at most 14 line
    // steps of 200.
    QString text = QString(1000, QChar('y')) + QStringLiteral(" end");
    int16_t top = 0;
    ASSERT_TRUE(vb::Printer::instance().StartDoc());
    PrintWrappedText(text, 100, top);
    QString joined;
    for (const Item& i : texts())
        joined += i.text;
    EXPECT_EQ(joined.simplified().remove(QChar(' ')), QString(1000, QChar('y')) + QStringLiteral("end"));
    EXPECT_LT(top, 3000);
}

// --- the page ---------------------------------------------------------------

TEST_F(PrintTest, PageCarriesCaptionAttributionPictureAndParagraphs)
{
    // The third paragraph is left empty on purpose, to show it still takes its line at 8800.
    setTheory(QStringLiteral("Interest is paid on money lent."), QStringLiteral("Simple interest grows evenly."),
        QString(), QStringLiteral("Rates are yearly."));
    PrintTopic();

    const auto t = texts();
    ASSERT_GE(t.size(), 6u);
    EXPECT_EQ(t[0].text, QStringLiteral("Percentages : Simple Interest"));
    // The caption prints at (1000, 650) in 12-point Verdana, black, not bold. The attribution
    // prints at (8000, 950) in 7-point type.
    EXPECT_EQ(t[0].rect.topLeft(), QPoint(1000, 650));
    EXPECT_EQ(t[0].fontName, QStringLiteral("Verdana"));
    EXPECT_EQ(t[0].fontSize, 12.0f);
    EXPECT_FALSE(t[0].fontBold);
    EXPECT_EQ(t[0].colour, QColor(Qt::black));
    EXPECT_EQ(t[1].text, attributionText());
    EXPECT_EQ(t[1].rect.topLeft(), QPoint(8000, 950));
    EXPECT_EQ(t[1].fontSize, 7.0f);
    EXPECT_EQ(t[2].text.trimmed(), QStringLiteral("Interest is paid on money lent."));
    // Paragraphs start at 8000 under a 405-pixel picture. Each one-line paragraph then moves the
    // next one down by 400: 8000, 8400, 8800, 9200.
    EXPECT_EQ(t[2].rect.topLeft(), QPoint(600, 8000));
    EXPECT_EQ(t[3].rect.y(), 8400);
    EXPECT_EQ(t[4].rect.y(), 8800); // the empty third paragraph
    EXPECT_EQ(t[5].rect.y(), 9200);
    ASSERT_EQ(pictures().size(), 1u);
    // The picture is placed at (600, 1150) at the window's pixel size times 15 (701 × 405).
    EXPECT_EQ(pictures()[0], QRect(600, 1150, 701 * 15, 405 * 15));
}

TEST_F(PrintTest, ThePicturesOfAWindowWithoutItsPanelPushTheNotesDown)
{
    // The tallest picture of a topic window: no input panel under it.
    topic->Picture1()->resize(701, 489);
    setTheory(QStringLiteral("Interest is paid on money lent."));
    PrintTopic();
    ASSERT_EQ(pictures().size(), 1u);
    const QRect picture = pictures()[0];
    // 489 × 15 = 7335, so the picture spans 1150 to 8484 (QRect::bottom is top + height − 1). The
    // first paragraph therefore lands at 8485 + 200 = 8685, below the 8000 used for shorter
    // pictures.
    EXPECT_EQ(picture, QRect(600, 1150, 701 * 15, 489 * 15));
    const auto t = texts();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[2].text.trimmed(), QStringLiteral("Interest is paid on money lent."));
    EXPECT_EQ(t[2].rect.y(), picture.bottom() + 1 + 200);
}

TEST_F(PrintTest, PdfHasOnePageWithCaptionAndParagraphs)
{
    setTheory(QStringLiteral("Interest is paid on money lent."), QStringLiteral("Simple interest grows evenly."));
    PrintTopic();
    // Reads the PDF back with the external pdfinfo and pdftotext tools, which must be on the PATH.
    // Each gets up to 30 seconds.
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdf });
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(content.contains(QStringLiteral("Percentages : Simple Interest"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("Interest is paid on money lent.")));
    EXPECT_TRUE(content.contains(QStringLiteral("Simple interest grows evenly.")));
    // The picture is replayed onto the page, so its texts are on it as text.
    EXPECT_TRUE(content.contains(QStringLiteral("Worked example")));
}

TEST_F(PrintTest, TheoryTextsAndClipboardSurvivePrinting)
{
    // A 300-character paragraph forces wrapping. The shared theory texts and the user's clipboard
    // text must come out of PrintTopic exactly as they went in.
    const QString longText = words(300);
    setTheory(longText, QStringLiteral("Second."));
    QApplication::clipboard()->setText(QStringLiteral("my essay"));
    PrintTopic();
    EXPECT_EQ(Shared.TheoryText1, longText);
    EXPECT_EQ(Shared.TheoryText2, QStringLiteral("Second."));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("my essay"));
}

TEST_F(PrintTest, CalculationsAndGraphWhenOffered)
{
    setUpChart();
    // Both toolbar flags are set, so the page gets three pictures in order: the topic picture, the
    // calculations panel and the graph.
    Shared.ToolbarFlagCalc = true;
    Shared.ToolbarFlagGraph = true;
    topic->Calcbox()->show(); // a drawn panel has its picture
    setTheory(QStringLiteral("One."));
    PrintTopic();
    const auto p = pictures();
    ASSERT_EQ(p.size(), 3u);
    // "One." plus three empty paragraphs is four one-line paragraphs. At 400 each from 8000, that
    // gives 8000 + 4 × 400 = 9600.
    EXPECT_EQ(p[1].topLeft(), QPoint(600, 9600)); // after four one-line paragraphs from 8000
    EXPECT_EQ(p[2], QRect(6500, 13000, 4200, 2568));
}

class ChartPrint : public PrintTest, public ::testing::WithParamInterface<bool> { };

TEST_P(ChartPrint, AWindowThatPrintsItsChartPrintsItInPlaceOfThePicture)
{
    // With chartPrinted set, the chart takes the picture's place at (600, 1150) at 400 × 300 times
    // 15, and the paragraphs start at 6500. Without it, the 701 × 405 picture is printed and the
    // paragraphs start at 8000.
    const bool chart = GetParam();
    topic->chartPrinted = chart;
    setUpChart();
    setTheory(QStringLiteral("Graphs."));
    PrintTopic();
    const auto p = pictures();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].topLeft(), QPoint(600, 1150));
    const auto t = texts();
    ASSERT_GE(t.size(), 3u);
    if (chart) {
        EXPECT_EQ(p[0].size(), QSize(400 * 15, 300 * 15));
        EXPECT_EQ(t[2].rect.y(), 6500);
    } else {
        EXPECT_EQ(p[0].size(), QSize(701 * 15, 405 * 15));
        EXPECT_EQ(t[2].rect.y(), 8000);
    }
}

INSTANTIATE_TEST_SUITE_P(ChartOrPicture, ChartPrint, ::testing::Bool());

TEST_F(PrintTest, AFailureTellsTheStudentAndTheProgramGoesOn)
{
    MessageRecorder messages;
    // An output path in a folder that does not exist makes QPainter::begin fail. Qt's warning
    // about that is declared expected so it does not count as a stray message.
    vb::Printer::setPdfOutput(QStringLiteral("/nonexistent-folder/for/sure/out.pdf"));
    ExpectedMessage painterFailed(QStringLiteral("QPainter::begin(): Returned false"));
    setTheory(QStringLiteral("One."));
    PrintTopic();
    // The failure surfaces as exactly one OK-only box titled with the product title, no document
    // is left open, and the theory text is unchanged.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("There was a problem printing to your printer."));
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Brelmark V10"));
    EXPECT_EQ(messages.messages()[0].style, vb::vbOKOnly);
    EXPECT_FALSE(vb::Printer::instance().documentOpen());
    EXPECT_EQ(Shared.TheoryText1, QStringLiteral("One."));
}

TEST_F(PrintTest, AGraphWithNoChartSetUpIsAFailure)
{
    MessageRecorder messages;
    // The graph flag is set but setUpChart was never called, so printing must fail with one
    // message and close its document.
    Shared.ToolbarFlagGraph = true;
    PrintTopic();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_FALSE(vb::Printer::instance().documentOpen());
}

// --- copying ----------------------------------------------------------------

class CopyTest : public PrintTest { };

TEST_F(CopyTest, TheoryTextIsCaptionThreeLineFeedsAndTheNotes)
{
    // With the Theory viewer active, the copy is the caption, three line feeds, then all four
    // paragraphs joined by ParaBreak. "A", "\n\n", "B", "\n\n", "", "\n\n", "" gives
    // "A\n\nB\n\n\n\n".
    setTheory(QStringLiteral("A"), QStringLiteral("B"));
    Theory::instance().activate();
    CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Percentages : Simple Interest\n\n\nA\n\nB\n\n\n\n"));
    // Every copy test checks that CopyToClipboard sets ActiveViewer back to 0 afterwards.
    EXPECT_EQ(Shared.ActiveViewer, 0);
}

TEST_F(CopyTest, HotSpotText)
{
    // The hot-spot word is copied in capitals ("BUS") with two blanks before its first
    // explanation. The second explanation follows after ParaBreak.
    SubText::instance().showExplanation(
        QStringLiteral("Systems"), QStringLiteral("bus"), QStringLiteral("Wires."), QStringLiteral("Shared."));
    SubText::instance().activate();
    CopyToClipboard();
    EXPECT_EQ(
        QApplication::clipboard()->text(), QStringLiteral("Percentages : Simple Interest\n\n\nBUS  Wires.\n\nShared."));
    EXPECT_EQ(Shared.ActiveViewer, 0);
}

TEST_F(CopyTest, PicturesByViewer)
{
    // Viewer 0 copies the topic picture at its pixel size and makes it Shared.CurrentPicture.
    // Viewer 1 copies the calculations panel once it has been shown.
    Shared.ActiveViewer = 0;
    CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(701, 405));
    EXPECT_EQ(Shared.CurrentPicture, topic->Picture1());

    topic->Calcbox()->show(); // a drawn panel has its picture
    Shared.ActiveViewer = 1;
    CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(449, 150));
    EXPECT_EQ(Shared.ActiveViewer, 0);
}

TEST_F(CopyTest, ChartWindowsChartIsCopiedWithItsData)
{
    // The chart is set up while Plotform is the current form, and then the topic is restored.
    // Viewer 3 puts an image on the clipboard together with tab-separated data: a header row
    // "\t1\t2", then rows led by their x label.
    Shared.CurrentForm = &Plotform::instance();
    setUpChart();
    Shared.CurrentForm = topic.get();
    Shared.ActiveViewer = 3;
    CopyToClipboard();
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasImage());
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("\t1\t2\n-5\t")));
    EXPECT_EQ(Shared.ActiveViewer, 0);
}

TEST_F(CopyTest, AnUnknownViewerLeavesTheClipboardEmpty)
{
    // Viewer 7 matches no viewer. The clipboard ends with neither the old text nor an image.
    QApplication::clipboard()->setText(QStringLiteral("old"));
    Shared.ActiveViewer = 7;
    CopyToClipboard();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    EXPECT_EQ(Shared.ActiveViewer, 0);
}

// A window whose drawing may have a heading where a copied picture's
// attribution line first stands.
class CornerHeadingWindow : public ViewerTestWindow {
public:
    void results() override
    {
        // Draws the usual picture and then, when heading is set, adds a text at (559, 5), close to
        // the top right corner where the copied attribution would first go.
        ViewerTestWindow::results();
        usePicture(Picture1(), 1.0f, 0);
        if (heading)
            PrintText(559, 5, QStringLiteral("Deviations 'Y - t'"), 6, 8, vb::True, TextStylePlain);
    }
    bool heading = false;
};

// Where the copied picture differs from the picture the window shows: the
// attribution's ink, in pixels.
QRect attributionPixels(const QImage& copied, const QImage& shown)
{
    // Unites a 1 × 1 rectangle for every pixel that differs over the overlap of the two images.
    // The result is the bounding box of the difference, and it is empty when the images match.
    QRect changed;
    for (int y = 0; y < std::min(copied.height(), shown.height()); ++y)
        for (int x = 0; x < std::min(copied.width(), shown.width()); ++x)
            if (copied.pixel(x, y) != shown.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

// The toolbar's Copy writes the attribution line into the copied picture at
// its place in the top right corner, or, where the drawing has a text there,
// lower down, clear of every text, as the printed page keeps it clear.
TEST_F(CopyTest, TheCopiedAttributionStandsClearOfTheDrawingsTexts)
{
    // Both cases run on a fresh window made current and copied through the toolbar's Copy action.
    // The difference between the clipboard image and the window's own picture locates the
    // attribution. Its left edge must be within 3 pixels of the point (620, 1) converted to
    // pixels.
    for (const bool heading : { false, true }) {
        SCOPED_TRACE(heading ? "a heading in the corner" : "nothing in the corner");
        CornerHeadingWindow window;
        window.heading = heading;
        window.Show();
        Shared.CurrentForm = &window;
        Shared.ActiveViewer = 0;
        ToolbarButtonAction(toolbar::Copy);
        const QImage shown = window.Picture1()->image();
        const QRect attribution = attributionPixels(QApplication::clipboard()->image(), shown);
        ASSERT_FALSE(attribution.isEmpty());
        const QPointF corner = window.Picture1()->toPixels(QPointF(620, 1));
        EXPECT_NEAR(attribution.left(), corner.x(), 3);
        if (heading) {
            const std::optional<QRectF> ink = textInk(*window.Picture1(), QStringLiteral("Deviations 'Y - t'"));
            ASSERT_TRUE(ink);
            EXPECT_FALSE(QRectF(attribution).intersects(*ink))
                << "the attribution at " << qPrintable(inkPlace(QRectF(attribution))) << " over the heading at "
                << qPrintable(inkPlace(*ink));
        } else {
            // With nothing in the corner, the attribution keeps its top place, within 6 pixels of
            // the corner.
            EXPECT_LT(attribution.top(), corner.y() + 6);
        }
        // The window is destroyed at the end of each pass, so the fixture's topic is made current
        // again and Shared.CurrentForm never points at a destroyed window.
        Shared.CurrentForm = topic.get();
    }
}

class ChartCopy : public CopyTest, public ::testing::WithParamInterface<bool> { };

TEST_P(ChartCopy, TopicViewCopiesTheChartOfAWindowThatSaysSo)
{
    const bool chart = GetParam();
    // With chartCopied set, the topic view copies the 400 × 300 chart and its data text. Otherwise
    // it copies the 701 × 405 picture and puts no text on the clipboard.
    topic->chartCopied = chart;
    setUpChart();
    CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image().size(), chart ? QSize(400, 300) : QSize(701, 405));
    EXPECT_EQ(!QApplication::clipboard()->text().isEmpty(), chart);
}

INSTANTIATE_TEST_SUITE_P(ChartOrPicture, ChartCopy, ::testing::Bool());

} // namespace

} // namespace TEST_FILE
