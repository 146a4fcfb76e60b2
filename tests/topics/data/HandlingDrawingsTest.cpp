// The Data Handling pictures on the recording picture: the desk, the
// installation, data and information, the scanner and its timer, the
// incremental and generation backup pages.
#include "tests/topics/data/HandlingTestSupport.h"

#include "common/Drawing.h"
#include "common/EquipmentFigures.h"
#include "common/FlowchartSymbols.h"
#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"
#include "tests/support/CloseBox.h"
#include "tests/support/TextInk.h"

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

namespace TEST_FILE {

namespace {

// Two operations match when kind, both points, colour, text, pen width, style, fill flag and
// radius agree; the fill colour counts only for filled shapes, and other fields such as the font
// are not compared.
bool sameOp(const vb::PictureOp& a, const vb::PictureOp& b)
{
    return a.kind == b.kind && a.p1 == b.p1 && a.p2 == b.p2 && a.colour == b.colour && a.text == b.text
        && a.width == b.width && a.style == b.style && a.filled == b.filled
        && (!a.filled || a.fillColour == b.fillColour) && a.radius == b.radius;
}

// The operations a figure makes when drawn alone on a picture of the
// window's picture's size and scale (texts are placed by their widths).
std::vector<vb::PictureOp> figureOps(const std::function<void()>& figure)
{
    // The reference picture copies the window picture's size and scale system, so a figure drawn
    // on it records the same coordinates it would record on the window.
    const vb::PictureBox* window = DataHandling::instance().Picture1();
    vb::PictureBox reference;
    reference.resize(window->size());
    reference.setScale(window->ScaleLeft(), window->ScaleTop(), window->ScaleWidth(), window->ScaleHeight());
    // The shared current picture and draw scale are swapped for the figure's run and put back
    // afterwards, so later drawing in the test still goes to the window.
    vb::PictureBox* was = Shared.CurrentPicture;
    const float scale = Shared.DrawScale;
    Shared.CurrentPicture = &reference;
    Shared.DrawScale = 1.28f;
    figure();
    Shared.CurrentPicture = was;
    Shared.DrawScale = scale;
    return reference.log();
}

// Where the figure's operations stand, one after the other, in the log; -1 for nowhere.
long findRun(const std::vector<vb::PictureOp>& log, const std::vector<vb::PictureOp>& run, size_t from = 0)
{
    // An empty run counts as not found; without this a figure that drew nothing would match at
    // position 0 of any log.
    if (run.empty())
        return -1;
    // The bound keeps the whole run inside the log; with a log of 10 and a run of 3, starts 0 to 7
    // are tried.
    for (size_t i = from; i + run.size() <= log.size(); ++i) {
        size_t j = 0;
        while (j < run.size() && sameOp(log[i + j], run[j]))
            ++j;
        if (j == run.size())
            return long(i);
    }
    return -1;
}

// Whether a recorded point is the drawing point (x, y) at the window's scale.
bool near(QPointF point, double x, int y)
{
    // x is compared as recorded, while y is first multiplied by drawn::TopicScale, matching how
    // the pictures record points.
    return std::fabs(point.x() - x) < 0.01 && std::fabs(point.y() - y * drawn::TopicScale) < 0.01;
}

// The filled boxes of a colour number whose top left is (x, y).
std::vector<vb::PictureOp> filledBoxesAt(const vb::PictureBox* picture, double x, int y, int colour)
{
    std::vector<vb::PictureOp> out;
    for (const auto& op : picture->ops(vb::PictureOp::Kind::FilledBox))
        if (near(op.p1, x, y) && op.colour == penColour(colour))
            out.push_back(op);
    return out;
}

// The manual box must run from (200, 60) to (275, 135 scaled) to within 0.6, with its two words
// printed on it in palette colour 15.
TEST_F(HandlingTest, TheDeskHoldsItsObjectsOverItsTop)
{
    open(0);
    const auto manual = filledBoxesAt(picture(), 200, 60, 5);
    ASSERT_EQ(manual.size(), 1u);
    EXPECT_NEAR(manual[0].p2.x(), 275, 0.6);
    EXPECT_NEAR(manual[0].p2.y(), 135 * drawn::TopicScale, 0.6);
    const auto company = drawn::textAt(picture(), 210, 75);
    const auto word = drawn::textAt(picture(), 215, 90);
    ASSERT_TRUE(company && word);
    EXPECT_EQ(company->text, QStringLiteral("Company"));
    EXPECT_EQ(word->text, QStringLiteral("manual"));
    EXPECT_EQ(company->colour, paletteColour(15));
    // The desk comes first, so the objects lie on it.
    const auto& log = picture()->log();
    // Returns the log position of the first filled box at that corner in that pen colour, or -1.
    const auto indexOf = [&](int x, int y, int colour) {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].kind == vb::PictureOp::Kind::FilledBox && near(log[i].p1, x, y)
                && log[i].colour == penColour(colour))
                return long(i);
        return -1L;
    };
    EXPECT_LT(indexOf(175, 50, 2), indexOf(300, 155, 11));
    EXPECT_LT(indexOf(175, 50, 2), indexOf(200, 60, 5));
    // Needed beside the two ordering checks, since a missing desk gives -1, which would pass them
    // both.
    EXPECT_NE(indexOf(175, 50, 2), -1L);
    EXPECT_TRUE(drawn::hasText(picture(), QStringLiteral("Desktop")));
}

// The three mainframes step 25 right and 20 down from (300, 80); each must appear in the log as
// one unbroken run of the operations a lone mainframe draws.
TEST_F(HandlingTest, TheInstallationHasItsThreeMainframesAndTwelveAngledArrowheads)
{
    open(1);
    const auto& log = picture()->log();
    for (QPoint at : { QPoint(300, 80), QPoint(325, 100), QPoint(350, 120) })
        EXPECT_NE(findRun(log, figureOps([&] { DrawMainframe(int16_t(at.x()), int16_t(at.y())); })), -1)
            << at.x() << ", " << at.y();
    const struct {
        int16_t x, y;
        float degrees;
    } arrowheads[] = { { 430, 180, 290 }, { 535, 264, 110 }, { 165, 200, 5 }, { 290, 155, 180 }, { 280, 195, 15 },
        { 320, 170, 200 }, { 300, 275, 44 }, { 402, 275, 80 }, { 240, 60, 295 }, { 290, 90, 120 }, { 390, 85, 3 },
        { 445, 57, 190 } };
    // Each arrowhead is found only if its point and angle reproduce the window's operations
    // exactly, so one angle off by a degree fails that entry.
    for (const auto& a : arrowheads)
        EXPECT_NE(findRun(log, figureOps([&] { DrawArrowheadAt(a.x, a.y, a.degrees, 0, 12); })), -1)
            << a.x << ", " << a.y << " at " << a.degrees;
    EXPECT_NE(findRun(log, figureOps([] { DrawDesktopPc(545, 180, QStringLiteral("Administrator.")); })), -1);
    EXPECT_EQ(drawn::line(picture(), 318), QStringLiteral("Hardware Configuration."));
}

// Both system titles must be bold and size 11 at their positions, and the INFORMATION
// parallelogram must appear as a whole figure.
TEST_F(HandlingTest, DataAndInformationNameTheirTwoSystems)
{
    open(2);
    const struct {
        int x, y;
        const char* text;
    } titles[] = { { 250, 130, "A Computer System." }, { 240, 280, "An Information System." } };
    for (const auto& t : titles) {
        const auto text = drawn::textAt(picture(), t.x, t.y);
        ASSERT_TRUE(text.has_value()) << t.text;
        EXPECT_EQ(text->text, QString::fromLatin1(t.text));
        EXPECT_TRUE(text->font.bold);
        EXPECT_FLOAT_EQ(text->font.size, 11);
    }
    EXPECT_NE(findRun(picture()->log(),
                  figureOps([] { DrawParallelogramSymbol(500, 190, 14, 4, QStringLiteral("INFORMATION")); })),
        -1);
}

// Two page presses on sub-topic 6 reach the generation page; the top reels stand at y 60 and the
// lower reels at y 180.
TEST_F(HandlingTest, TheGenerationPageShowsThreeDaysOfMasterFiles)
{
    open(6, 2);
    EXPECT_EQ(drawn::line(picture(), 15), QStringLiteral("GRANDFATHERFATHERCHILD"));
    const auto& log = picture()->log();
    for (int16_t x : { 60, 280, 500 })
        EXPECT_NE(findRun(log, figureOps([&] {
            DrawReelFigure(x, 60, QStringLiteral("BF"), QStringLiteral("Master"), QStringLiteral("File"));
        })),
            -1)
            << x;
    for (int16_t x : { 150, 370, 600 })
        EXPECT_NE(findRun(log, figureOps([&] {
            DrawReelFigure(x, 180, QStringLiteral("CF"), QStringLiteral("Master"), QStringLiteral("File"));
        })),
            -1)
            << x;
    EXPECT_EQ(drawn::line(picture(), 215, 9), QStringLiteral("Day 1.Day 2.Day 3."));
}

// The lines of colour 2 and pen width 2 the incremental page draws, and the
// arrowheads at their ends.
TEST_F(HandlingTest, TheIncrementalPageDrawsItsArrowsFromTheRandomSource)
{
    struct SourceCase {
        double value;
        int arrows, length;
    };
    // Each case fixes the random source to one value and gives the arrow count and shaft length
    // expected, for example 0.5 giving 4 arrows 65 long.
    const SourceCase cases[] = { { 0.5, 4, 65 }, { 0.1, 2, 21 }, { 0.0, 1, 10 }, { 0.999, 6, 120 } };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.value);
        vb::setRandomSource([v = c.value] { return v; });
        // The page is reopened for every case, so each set of arrows is drawn with that case's
        // value.
        open(6, 1);
        std::vector<vb::PictureOp> lines;
        for (const auto& op : picture()->ops(vb::PictureOp::Kind::Line))
            if (op.colour == paletteColour(2) && op.width == 2)
                lines.push_back(op);
        ASSERT_EQ(int(lines.size()), c.arrows);
        for (int i = 0; i < c.arrows; ++i) {
            // Arrows stack 5 apart from y 115; with 4 arrows the last starts at (410, 130) and, at
            // length 65, its head is at x 475.
            const int y = 115 + 5 * i;
            EXPECT_TRUE(near(lines[size_t(i)].p1, 410, y)) << i;
            EXPECT_NEAR(lines[size_t(i)].p2.x() - 410, c.length, 0.01);
            const int16_t tipX = int16_t(410 + c.length);
            EXPECT_NE(findRun(picture()->log(), figureOps([&] { DrawArrowheadRight(tipX, int16_t(y), 2, 8); })), -1)
                << i;
        }
    }
    // The title and caption are checked once, on the page left by the last case.
    const auto title = drawn::textAt(picture(), 30, 295);
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->text, QStringLiteral("Incremental Backup."));
    EXPECT_EQ(title->colour, paletteColour(1));
    const auto caption = drawn::textAt(picture(), 300, 185);
    ASSERT_TRUE(caption.has_value());
    EXPECT_EQ(caption->text, QStringLiteral("Backup of all selected files that have"));
}

// ---- the scanner and its timer ----

TEST_F(HandlingTest, EachTickRedrawsOnlyTheScannerWithNewBeams)
{
    // The random source reads this variable by reference, so changing it before a tick changes the
    // beams the timer draws.
    double source = 0.2;
    vb::setRandomSource([&] { return source; });
    DataHandling& window = open(DataHandling::DataEntryTopic);
    ASSERT_TRUE(window.Timer1().Enabled());
    EXPECT_EQ(window.Timer1().Interval(), 1000);
    // Sets the source and draws a lone scanner on a reference picture, giving the operations a
    // tick should add for that value.
    const auto scanner = [&](double value) {
        source = value;
        return figureOps([] { DrawBarcodeScanner(85, 200, QStringLiteral("Scanned Input")); });
    };
    // The student works elsewhere; the tick draws on its own picture and puts
    // the current one back.
    vb::PictureBox elsewhere;
    // A different current picture stands in for drawing elsewhere; the tick must draw on Picture1
    // and leave this picture current and untouched.
    Shared.CurrentPicture = &elsewhere;
    for (double value : { 0.7, 0.3 }) {
        const size_t before = picture()->log().size();
        source = value;
        EXPECT_EQ(window.Timer1().fireWhileEnabled(1), 1);
        // Only what the tick added is kept, so the earlier drawing cannot satisfy the checks.
        const std::vector<vb::PictureOp> added(picture()->log().begin() + long(before), picture()->log().end());
        const auto expected = scanner(value);
        ASSERT_EQ(added.size(), expected.size());
        EXPECT_EQ(findRun(added, expected), 0) << value;
        // The tick's drawing must not match the scanner drawn with the first value 0.2, showing
        // the beams moved.
        EXPECT_EQ(findRun(added, scanner(0.2)), -1) << "the beams moved";
        EXPECT_EQ(Shared.CurrentPicture, &elsewhere);
        EXPECT_TRUE(elsewhere.log().empty());
    }
}

// Deactivation stops the timer and activation does not restart it; only a redraw with results()
// does. Opening the sub-topic before the data-entry one stops it again.
TEST_F(HandlingTest, TheScannerStopsOnASetUpOrWhenAnotherWindowIsActivated)
{
    DataHandling& window = open(DataHandling::DataEntryTopic);
    ASSERT_TRUE(window.Timer1().Enabled());
    window.deactivate();
    EXPECT_FALSE(window.Timer1().Enabled());
    window.activate();
    EXPECT_FALSE(window.Timer1().Enabled());
    window.results(); // the drawing starts it again
    EXPECT_TRUE(window.Timer1().Enabled());
    open(DataHandling::DataEntryTopic - 1);
    EXPECT_FALSE(window.Timer1().Enabled());
}

TEST_F(HandlingTest, ClosingTheWindowEndsTheScannerAndLateHandlersDoNotLoadIt)
{
    DataHandling& window = open(DataHandling::DataEntryTopic);
    // The QPointer becomes null once the timer object is destroyed, which the queued events run by
    // runQueuedEvents carry out after Unload.
    QPointer<vb::Timer> timer = &window.Timer1();
    ASSERT_TRUE(timer->Enabled());
    window.Unload();
    runQueuedEvents();
    EXPECT_TRUE(timer.isNull());
    // Each handler is then called by hand, with the sub-topic slot set to the order form; none of
    // them may load the window again.
    window.Timer1_Timer();
    Shared.SubTopic(111) = DataHandling::OrderFormTopic;
    int key = 'A';
    window.DataEntryBox_KeyPress(0, key);
    window.DataEntryBox_LostFocus(0);
    window.DataEntryBox_Change(0);
    window.Picture1_Change();
    EXPECT_FALSE(window.isLoaded());
}

// The empty fields print nothing; the two texts are the name typed and the delivery date, which is
// three days after the fixed today of 18 November 2025.
TEST_F(HandlingTest, ThePicturesChangePrintsTheFieldsRightAlignedOnTheFormOnly)
{
    DataHandling& window = open(DataHandling::OrderFormTopic);
    field(0).setTextValue(QStringLiteral("M Jones"));
    picture()->Cls();
    window.Picture1_Change();
    // The empty fields print nothing.
    const auto texts = picture()->ops(vb::PictureOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("M Jones"));
    EXPECT_EQ(texts[1].text, QStringLiteral("21/11/2025"));
    // The name is right-aligned to end at x 442, so its left edge must lie before it.
    EXPECT_LT(texts[0].p1.x(), 442); // it ends there
    EXPECT_NEAR(texts[0].p1.y(), 47 * drawn::TopicScale, 0.6);
    // On sub-topic 0 the same handler must print no field texts at all.
    open(0);
    picture()->Cls();
    window.Picture1_Change();
    EXPECT_TRUE(picture()->ops(vb::PictureOp::Kind::Text).empty());
}

// The verification panel's texts stand inside its pale green box, clear of
// its borders, at the window's size and one Scale Up larger.
TEST_F(HandlingTest, TheVerificationTextsStandInsideTheirPanel)
{
    const QStringList texts = { QStringLiteral("Types of data verification."),
        QStringLiteral("Visually double checking."), QStringLiteral("Compare with second operator input."),
        QStringLiteral("Echo inputs back to operator for confirmation.") };
    // The main form is loaded so that its Scale Up toolbar button can resize the window's drawing.
    MDIForm1::instance().Load();
    open(3);
    for (const char* when : { "at the window's size", "after a Scale Up" }) {
        SCOPED_TRACE(when);
        std::optional<QRectF> panel;
        // The panel is the last filled box in pale green, taken in pixel coordinates so it can be
        // compared with the ink measured in pixels.
        for (const vb::PictureOp& op : picture()->ops(vb::PictureOp::Kind::FilledBox))
            if (op.colour == QColor(220, 255, 220))
                panel = QRectF(op.px1, op.px2).normalized();
        ASSERT_TRUE(panel);
        // A few pixels of green on either side of every line.
        const QRectF inside = panel->adjusted(3, 1, -3, -1);
        for (const QString& text : texts) {
            const std::optional<QRectF> ink = textInk(*picture(), text);
            ASSERT_TRUE(ink) << qPrintable(text);
            EXPECT_TRUE(inside.contains(*ink))
                << qPrintable(text) << " ink from " << ink->left() << " to " << ink->right() << " in a panel from "
                << panel->left() << " to " << panel->right();
        }
        // Scale Up is pressed at the end of each pass, so the second pass measures the scaled-up
        // drawing.
        MDIForm1::instance().Toolbar1_ButtonClick(toolbar::ScaleUp);
    }
}

// The store's label stands under its table between the legs: at its place at
// the window's size, and one Scale Up larger moved left just so it ends clear
// of the right leg (its inner edge at x 605).
TEST_F(HandlingTest, TheStoresLabelEndsClearOfTheTablesLeg)
{
    const QString label = QStringLiteral("Local store mini-computer.");
    MDIForm1::instance().Load();
    open(3);
    const std::optional<vb::PictureOp> placed = drawn::firstText(picture(), label);
    ASSERT_TRUE(placed);
    // At the window's size the label stands at drawing x 445 once the drawing offset is taken off.
    EXPECT_DOUBLE_EQ(placed->p1.x() - Shared.DrawOffsetX, 445);
    for (const char* when : { "at the window's size", "after a Scale Up" }) {
        SCOPED_TRACE(when);
        const std::optional<QRectF> ink = textInk(*picture(), label);
        ASSERT_TRUE(ink);
        // The leg's inner edge at drawing x 605 is turned into pixels with the drawing offset
        // added, so it can be compared with the label's ink.
        const double leg = picture()->toPixels(QPointF(605 + Shared.DrawOffsetX, 0)).x();
        EXPECT_LT(ink->right(), leg) << "the label ends at " << ink->right() << ", the leg starts at " << leg;
        MDIForm1::instance().Toolbar1_ButtonClick(toolbar::ScaleUp);
    }
}

} // namespace

} // namespace TEST_FILE
