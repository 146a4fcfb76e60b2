/*
 * Tests the statistics editor window by calling its click handlers directly and reading back its
 * labels, its table and the shared state. The fixture fixes the random source so the sample tables
 * are the same on every run. It reaches the one editor instance through a helper that also shows
 * it. It picks kinds and row counts through the two combo boxes and types values through the input
 * form. A message recorder counts the range messages that the entries raise.
 */
#include "editors/StatsEditor.h"

#include "common/SharedState.h"
#include "platform/Runtime.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "windows/CalcForm.h"
#include "windows/InputForm.h"
#include "windows/MainWindowLink.h"
#include "windows/Theory.h"

#include <QComboBox>
#include <QTest>

namespace TEST_FILE {

// A main window of a given outer size in twips, and nothing else.
struct SizedMainWindow : MainWindowLink {
    // Both sizes start at zero, and each test sets them before it activates the editor.
    int width = 0, height = 0;
    int mainWidth() override { return width; }
    int mainHeight() override { return height; }
    // Gives no toolbar action and no widget, so the only main window data the editor gets is the
    // outer size.
    QAction* toolbarButton(int) override { return nullptr; }
    QWidget* mainWidget() override { return nullptr; }
    void dockSponsorWindow() override { }
};

class StatsEditorTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        vb::setRandomSource([] { return 0.45; }); // every sample frequency 5
    }
    void TearDown() override
    {
        // An empty function goes back in, so the fixed source does not reach later tests.
        vb::setRandomSource({});
        ProgramTest::TearDown();
    }
    StatsEditor& editor()
    {
        // The editor is a single instance, so every call here shares one window and its table;
        // showing it each time keeps it loaded before a handler runs.
        StatsEditor& e = StatsEditor::instance();
        e.Show();
        return e;
    }
    void chooseKind(int kind)
    {
        // The handler is called after the index is set, so the test does not depend on the combo
        // box's own signals.
        editor().Combo1().setCurrentIndex(kind);
        editor().Combo1_Click();
    }
    void chooseRows(int lastRow)
    {
        // Index 0 of the row-count combo is a last row of 4, so chooseRows(15) picks index 11; the
        // rows shown are the last row plus one (4 gives 5, 15 gives 16).
        editor().Combo2().setCurrentIndex(lastRow - 4);
        editor().Combo2_Click();
    }
    int shownRows()
    {
        int n = 0;
        for (int i = 0; i < StatsEditor::Rows; ++i)
            n += !editor().Freq()(i).isHidden();
        return n;
    }
    void enter(vb::Label& label, void (StatsEditor::*click)(int16_t), int16_t index, const QString& typed)
    {
        (editor().*click)(index);
        QTest::keyClicks(&InputForm::instance().InputValue(), typed);
        InputForm::instance().OK_Click();
        (void)label;
    }

    // Collects the messages raised during a test; tests clear it or check it is empty.
    MessageRecorder messages;
};

TEST_F(StatsEditorTest, OpensOnTheFrequencyPolygon)
{
    StatsEditor& e = editor();
    EXPECT_EQ(e.Caption(), "STATISTICS EDITOR:   Frequency Polygon.");
    // The window caption and the panel heading carry the same text.
    EXPECT_EQ(e.SSPanel2().Caption(), "STATISTICS EDITOR:   Frequency Polygon.");
    EXPECT_EQ(e.Label2().Caption(), "Data(x)       Freq.(f)");
    EXPECT_EQ(shownRows(), 13);
    // In the ungrouped polygon the first value column is not editable.
    EXPECT_FALSE(e.Values()(0).isEnabled());
    EXPECT_EQ(e.Freq()(0).x(), vb::twipsToPixels(1260));
    EXPECT_EQ(e.Combo2().currentText(), "4");
    // The frequency comes from the fixed random source.
    EXPECT_EQ(e.Freq()(7).Caption(), "5");
    EXPECT_FALSE(e.Picture1()->log().empty());
    // Activation clears full precision, even when it was set beforehand.
    Shared.FullPrecision = true;
    e.activate();
    EXPECT_FALSE(Shared.FullPrecision);
    chooseRows(4);
    EXPECT_EQ(shownRows(), 5);
    chooseRows(15);
    EXPECT_EQ(shownRows(), 16);
}

TEST_F(StatsEditorTest, EveryKindLoadsItsSamplesAndHeader)
{
    const struct {
        int kind;
        const char* caption;
        const char* header;
        int rows;
        bool rowCountChoice;
    } cases[] = {
        { 1, "Frequency Polygon (Grouped Data).", "Class x1 to x2    Freq.(f)", 13, true },
        { 2, "Bar Chart.", "Labels          Freq.(f)", 13, true },
        { 3, "Histogram.", "Class x1 to x2    Freq.(f)", 13, true },
        { 4, "Histogram (Unequal Class Intervals).", "Class x1 to x2    Freq.(f)", 13, true },
        { 5, "Cumulative Frequency Polygon.", "Class x1 to x2    Freq.(f)", 16, false },
        { 6, "Pie Chart.", "Labels          Freq.(f)", 13, true },
    };
    for (const auto& c : cases) {
        chooseKind(c.kind);
        EXPECT_EQ(editor().Caption(), QStringLiteral("STATISTICS EDITOR:   ") + c.caption);
        EXPECT_EQ(editor().Label2().Caption(), c.header);
        // The header is seen whole.
        const vb::Label& header = editor().Label2();
        // The header's width in its own font must fit the label's contents rectangle, so none of
        // it is clipped.
        EXPECT_LE(header.fontMetrics().horizontalAdvance(header.Caption()), header.contentsRect().width()) << c.kind;
        EXPECT_EQ(shownRows(), c.rows) << c.kind;
        // Only the cumulative kind shows 16 rows and locks the row count.
        EXPECT_EQ(editor().Combo2().isEnabled(), c.rowCountChoice) << c.kind;
    }
    chooseKind(5);
    EXPECT_EQ(editor().Freq()(7).Caption(), "304");
    chooseKind(2);
    EXPECT_EQ(editor().Values()(2).Caption(), "MAR 07");
}

TEST_F(StatsEditorTest, FirstClassWidthFillsTheOthers)
{
    chooseKind(1);
    // An upper bound of 10 in the first class sets the class width; row k then runs from 10k+1 to
    // 10(k+1), so row 12 is 121 to 130.
    enter(editor().Values1()(0), &StatsEditor::Values1_Click, 0, "10");
    const char* expected[][2] = { { "1", "10" }, { "11", "20" }, { "21", "30" }, { "121", "130" } };
    const int rows[] = { 0, 1, 2, 12 };
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(editor().Values()(rows[k]).Caption(), expected[k][0]);
        EXPECT_EQ(editor().Values1()(rows[k]).Caption(), expected[k][1]);
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(StatsEditorTest, FrequencyEntryPromptsAndIsHeldWithinRange)
{
    editor().Freq_Click(3);
    EXPECT_EQ(InputForm::instance().Input_Value_Box().Caption(), "Frequency (3)");
    EXPECT_EQ(InputForm::instance().Heading().Caption(), "Positive Integer No.");
    QTest::keyClicks(&InputForm::instance().InputValue(), "7");
    InputForm::instance().OK_Click();
    EXPECT_EQ(editor().Freq()(3).Caption(), "7");
    EXPECT_EQ(editor().table().freqData[3], 7);

    // 40000 is above the 16-bit limit, so the entry is held at 32767 with one message, and the
    // table takes the held value too.
    enter(editor().Freq()(2), &StatsEditor::Freq_Click, 2, "40000");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Input range limited.");
    EXPECT_EQ(editor().Freq()(2).Caption(), "32767");
    EXPECT_EQ(editor().table().freqData[2], 32767);
}

TEST_F(StatsEditorTest, EntriesBeyondTheTableAreRestrictedWithTheMessage)
{
    chooseKind(4); // every column clickable
    // 400 nines are beyond the range of a Double.
    const QString beyondDouble(400, QLatin1Char('9'));
    const struct {
        void (StatsEditor::*click)(int16_t);
        vb::ControlArray<vb::Label>& (StatsEditor::*column)();
        int16_t row;
        QString typed;
        const char* shown;
        bool message;
    } cases[] = {
        { &StatsEditor::Freq_Click, &StatsEditor::Freq, 1, beyondDouble, "32767", true },
        // The values are no 16-bit numbers: they go on to the largest whole
        // number a Single holds exactly.
        { &StatsEditor::Values_Click, &StatsEditor::Values, 2, QStringLiteral("40000"), "40000", false },
        { &StatsEditor::Values1_Click, &StatsEditor::Values1, 3, beyondDouble, "16777216", true },
        { &StatsEditor::Values1_Click, &StatsEditor::Values1, 4, QStringLiteral("32767"), "32767", false },
        { &StatsEditor::Values_Click, &StatsEditor::Values, 5, QStringLiteral("30"), "30", false },
        { &StatsEditor::Values_Click, &StatsEditor::Values, 6, QStringLiteral("65534"), "65534", false },
        { &StatsEditor::Values1_Click, &StatsEditor::Values1, 7, QStringLiteral("16777216"), "16777216", false },
        { &StatsEditor::Values1_Click, &StatsEditor::Values1, 8, QStringLiteral("16777217"), "16777216", true },
    };
    for (const auto& c : cases) {
        // Cleared for each case so the count belongs to this entry alone.
        messages.clear();
        enter((editor().*c.column)()(c.row), c.click, c.row, c.typed);
        EXPECT_EQ((editor().*c.column)()(c.row).Caption(), c.shown) << c.row;
        EXPECT_EQ(messages.messages().size(), c.message ? 1u : 0u) << c.row;
        // The guard keeps an empty list from being indexed when the count check has already
        // failed.
        if (c.message && !messages.messages().empty()) {
            EXPECT_EQ(messages.messages()[0].title, "Input range limited.");
        }
    }
    // The chart reads the restricted table.
    EXPECT_EQ(editor().table().freqData[1], 32767);
    EXPECT_EQ(editor().table().valueData[2], 40000.0f);
    EXPECT_EQ(editor().table().value1Data[3], 16777216.0f);
}

// The class fill writes classes beyond 32767 itself; an entry may give them too.
TEST_F(StatsEditorTest, ClassesGoOnBeyondSixteenBits)
{
    chooseKind(3);
    // An upper bound of 32767 makes every class 32767 wide: class 1 runs 32768 to 65534 and class
    // 2 runs 65535 to 98301, all without a message.
    enter(editor().Values1()(0), &StatsEditor::Values1_Click, 0, "32767");
    EXPECT_EQ(editor().Values()(1).Caption() + '-' + editor().Values1()(1).Caption(), "32768-65534");
    EXPECT_EQ(editor().Values()(2).Caption() + '-' + editor().Values1()(2).Caption(), "65535-98301");
    EXPECT_EQ(editor().table().value1Data[1], 65534.0f);
    EXPECT_TRUE(messages.messages().empty());
    // No axis or scale text may read Infinity, so the chart's arithmetic stays finite for such
    // large classes.
    for (const vb::PictureOp& op : editor().Picture1()->ops(vb::PictureOp::Kind::Text))
        EXPECT_FALSE(op.text.contains(QStringLiteral("Infinity"))) << op.text.toStdString();
}

TEST_F(StatsEditorTest, NotesShowTheKindsFourParagraphs)
{
    chooseKind(5);
    // Toolbar button 1 shows the notes and button 2 hides them; the notes text is the kind's
    // paragraphs joined by the shared paragraph break.
    editor().Toolbar1_ButtonClick(1);
    EXPECT_FALSE(editor().Label9().isHidden());
    const QString notes = editor().Label9().Caption();
    EXPECT_TRUE(notes.startsWith("Cumulative frequency is the sum"));
    EXPECT_TRUE(notes.contains(Shared.ParaBreak + " The shape of the cumulative"));
    EXPECT_TRUE(notes.contains("rather then class frequencies"));
    EXPECT_TRUE(Shared.TheoryText1.startsWith("Cumulative frequency is the sum"));
    EXPECT_TRUE(Shared.TheoryText3.startsWith(" The shape of the cumulative"));
    EXPECT_TRUE(Shared.TheoryText4.endsWith("the more reliable that prediction will be."));
    editor().Toolbar1_ButtonClick(2);
    EXPECT_TRUE(editor().Label9().isHidden());
}

TEST_F(StatsEditorTest, ChartsAreDrawnUnzoomedAndTheZoomKept)
{
    // Finds the size of the histogram's axis title, or gives -1 when that title was not drawn.
    const auto titleSize = [this] {
        for (const auto& op : editor().Picture1()->ops(vb::PictureOp::Kind::Text))
            if (op.text == "Class range x1 to x2")
                return double(op.font.size);
        return -1.0;
    };
    chooseKind(3);
    const double unzoomed = titleSize();
    ASSERT_GT(unzoomed, 0);
    // The chart is drawn at its own size under a display zoom of 2, and the zoom itself must be
    // left unchanged; it is reset at the end so later tests start unzoomed.
    Shared.DisplayZoom = 2;
    editor().DrawChart();
    EXPECT_EQ(titleSize(), unzoomed);
    EXPECT_EQ(Shared.DisplayZoom, 2);
    Shared.DisplayZoom = 0;
}

TEST_F(StatsEditorTest, HostileCaptionsNeverStopTheEditor)
{
    // Text that is not a number, zero, a negative, an overflow of 16 bits, an empty text and a
    // number near the Double's limit.
    const char* hostile[] = { "abc", "0", "-5", "99999999999", "", "1E+300" };
    // Every kind from 0 up to the count of kinds is covered, and row 15 is the last row, which
    // most kinds do not show.
    for (int kind = 0; kind < StatsChartKinds; ++kind) {
        chooseKind(kind);
        for (const char* value : hostile)
            for (int16_t i : { 0, 5, 15 }) {
                // Taken as entries, as after a click on the label.
                Shared.SuppressInput = false;
                editor().Values()(i).setCaption(QString::fromLatin1(value));
                // The flag is cleared before each caption, so none of the three changes is skipped
                // as a programmatic update.
                Shared.SuppressInput = false;
                editor().Values1()(i).setCaption(QString::fromLatin1(value));
                Shared.SuppressInput = false;
                editor().Freq()(i).setCaption(QString::fromLatin1(value));
            }
        editor().DrawChart();
        // The chart must still have drawn something after all these entries.
        EXPECT_FALSE(editor().Picture1()->log().empty()) << kind;
    }
}

TEST_F(StatsEditorTest, ActivationMakesItTheCurrentWindowKeepingItsKindInItsSlot)
{
    StatsEditor& e = editor();
    EXPECT_EQ(e.TopicSlot(), 126);
    // Cleared first, so it is activation that makes the editor current.
    Shared.CurrentForm = nullptr;
    e.activate();
    EXPECT_EQ(Shared.CurrentForm, &e);
    // The library finds the window's own picture and calculations box there.
    EXPECT_EQ(Shared.CurrentForm->Picture1(), e.Picture1());
    EXPECT_EQ(Shared.CurrentForm->Calcbox(), e.Calcbox());

    // Cleared again, so choosing a kind on its own must make the editor current and store the kind
    // in slot 126.
    Shared.CurrentForm = nullptr;
    chooseKind(4);
    EXPECT_EQ(Shared.SubTopic(126), 4);
    EXPECT_EQ(Shared.CurrentForm, &e);
    EXPECT_EQ(Shared.CurrentPicture, e.Picture1());

    // A redraw through the shared interface draws the table again.
    e.Picture1()->Cls();
    Shared.CurrentForm->results();
    EXPECT_FALSE(e.Picture1()->ops(vb::PictureOp::Kind::Text).empty());
    EXPECT_EQ(e.Caption(), "STATISTICS EDITOR:   Histogram (Unequal Class Intervals).");

    // Only the cumulative chart offers its calculations.
    chooseKind(5);
    EXPECT_TRUE(Shared.ToolbarFlagCalc);
    // The frequency polygon turns the flag off again.
    chooseKind(0);
    EXPECT_FALSE(Shared.ToolbarFlagCalc);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(StatsEditorTest, SetUpThroughTheSharedInterfaceShowsTheKindOfItsSlot)
{
    // Closed, then opened again on the slot's kind, and again while open.
    const struct {
        int kind;
        const char* caption;
    } cases[] = { { 6, "STATISTICS EDITOR:   Pie Chart." }, { 3, "STATISTICS EDITOR:   Histogram." } };
    // The first case opens the editor from closed and the second while it is open; Proc_1 reads
    // the kind from slot 126 and shows it.
    for (const auto& [kind, caption] : cases) {
        Shared.SubTopic(126) = kind;
        StatsEditor::instance().Proc_1();
        StatsEditor& e = StatsEditor::instance();
        EXPECT_TRUE(e.Visible());
        EXPECT_EQ(e.Combo1().currentIndex(), kind);
        EXPECT_EQ(e.Caption(), caption);
        EXPECT_EQ(Shared.SubTopic(126), kind);
        EXPECT_EQ(Shared.CurrentForm, &e);
    }
}

TEST_F(StatsEditorTest, ActivationCentresItInTheMainWindow)
{
    StatsEditor& e = editor();
    // The sized main window stands in for the link until it is reset to null at the end.
    SizedMainWindow main;
    setMainWindowLink(&main);
    const struct {
        int mainWidth, mainHeight;
        bool larger;
    } cases[] = {
        { 30000, 24000, true },
        { 20001, 13001, true },
        // Smaller than the editor: its top left corner stays in view.
        { 9000, 6000, false },
    };
    for (const auto& c : cases) {
        main.width = c.mainWidth;
        main.height = c.mainHeight;
        // Moved away from the centre first, so the check shows that activation moved it.
        e.Move(15, 15);
        e.activate();
        const int width = e.Width(), height = e.Height();
        // The editor is wider than 14000 twips, so a 9000 by 6000 main window is smaller than it.
        ASSERT_GT(width, 14000);
        if (c.larger) {
            // A 30000 by 24000 main window puts the left edge at (30000 - width) / 2; 20001 by
            // 13001 leaves only a small positive margin.
            EXPECT_EQ(e.Left(), (c.mainWidth - width) / 2) << c.mainWidth;
            EXPECT_EQ(e.Top(), (c.mainHeight - height) / 2) << c.mainHeight;
            EXPECT_GT(e.Left(), 0);
        } else {
            // When the main window is smaller, the position is held at 0, 0, not a negative
            // offset.
            EXPECT_EQ(e.Left(), 0);
            EXPECT_EQ(e.Top(), 0);
        }
    }
    setMainWindowLink(nullptr);
}

TEST_F(StatsEditorTest, ClickOnTheChartHidesNotesAndCalculationsWithoutOpeningThem)
{
    StatsEditor& e = editor();
    // With neither the notes nor the calculations loaded, a click on the chart must not load them.
    QTest::mouseClick(e.Picture1(), Qt::LeftButton);
    EXPECT_FALSE(Theory::instance().isLoaded());
    EXPECT_FALSE(CalcForm::instance().isLoaded());

    Theory::instance().Show();
    CalcForm::instance().Show();
    ASSERT_TRUE(Theory::instance().Visible());
    ASSERT_TRUE(CalcForm::instance().Visible());
    // Once both are shown, the same click hides both.
    QTest::mouseClick(e.Picture1(), Qt::LeftButton);
    EXPECT_FALSE(Theory::instance().Visible());
    EXPECT_FALSE(CalcForm::instance().Visible());
    // The chart stays as it was.
    EXPECT_EQ(e.Caption(), "STATISTICS EDITOR:   Frequency Polygon.");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(StatsEditorTest, AValueEntryHidesTheCalculationsAndKeepsTheNotes)
{
    StatsEditor& e = editor();
    e.Freq_Click(1);
    // Cancelling the entry leaves both windows unloaded, so opening an entry does not load them.
    InputForm::instance().Cancel_Click();
    EXPECT_FALSE(CalcForm::instance().isLoaded());
    EXPECT_FALSE(Theory::instance().isLoaded());

    Theory::instance().Show();
    CalcForm::instance().Show();
    // With both shown, an entry hides only the calculations; the input form is cancelled at the
    // end so it does not stay open.
    e.Freq_Click(1);
    EXPECT_FALSE(CalcForm::instance().Visible());
    EXPECT_TRUE(Theory::instance().Visible());
    EXPECT_TRUE(InputForm::instance().isLoaded());
    InputForm::instance().Cancel_Click();
}

} // namespace TEST_FILE
