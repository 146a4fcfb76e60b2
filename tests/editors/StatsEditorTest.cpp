#include "editors/StatsEditor.h"

#include "common/SharedState.h"
#include "platform/Runtime.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestSupport.h"
#include "windows/InputForm.h"

#include <QComboBox>
#include <QTest>

namespace TEST_FILE {

class StatsEditorTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        vb::setRandomSource([] { return 0.45; }); // every sample frequency 5
    }
    void TearDown() override
    {
        vb::setRandomSource({});
        ProgramTest::TearDown();
    }
    StatsEditor& editor()
    {
        StatsEditor& e = StatsEditor::instance();
        e.Show();
        return e;
    }
    void chooseKind(int kind)
    {
        editor().Combo1().setCurrentIndex(kind);
        editor().Combo1_Click();
    }
    void chooseRows(int lastRow)
    {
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

    MessageRecorder messages;
};

TEST_F(StatsEditorTest, OpensOnTheFrequencyPolygon)
{
    StatsEditor& e = editor();
    EXPECT_EQ(e.Caption(), "STATISTICS EDITOR:   Frequency Polygon.");
    EXPECT_EQ(e.SSPanel2().Caption(), "STATISTICS EDITOR:   Frequency Polygon.");
    EXPECT_EQ(e.Label2().Caption(), "Data(x)       Freq.(f)");
    EXPECT_EQ(shownRows(), 13);
    EXPECT_FALSE(e.Values()(0).isEnabled());
    EXPECT_EQ(e.Freq()(0).x(), vb::twipsToPixels(1260));
    EXPECT_EQ(e.Combo2().currentText(), "4");
    EXPECT_EQ(e.Freq()(7).Caption(), "5");
    EXPECT_FALSE(e.Picture1().log().empty());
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
        EXPECT_EQ(shownRows(), c.rows) << c.kind;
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

    enter(editor().Freq()(2), &StatsEditor::Freq_Click, 2, "40000");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Input range limited.");
    EXPECT_EQ(editor().Freq()(2).Caption(), "32767");
    EXPECT_EQ(editor().table().freqData[2], 32767);
}

TEST_F(StatsEditorTest, NotesShowTheKindsFourParagraphs)
{
    chooseKind(5);
    editor().Toolbar1_ButtonClick(1);
    EXPECT_FALSE(editor().Label9().isHidden());
    const QString notes = editor().Label9().Caption();
    EXPECT_TRUE(notes.startsWith("Cumulative frequency is the sum"));
    EXPECT_TRUE(notes.contains(Shared.ParaBreak + " The shape of the cumulative"));
    EXPECT_TRUE(notes.contains("rather then class frequencies"));
    editor().Toolbar1_ButtonClick(2);
    EXPECT_TRUE(editor().Label9().isHidden());
}

TEST_F(StatsEditorTest, ChartsAreDrawnUnzoomedAndTheZoomKept)
{
    const auto titleSize = [this] {
        for (const auto& op : editor().Picture1().ops(vb::PictureOp::Kind::Text))
            if (op.text == "Class range x1 to x2")
                return double(op.font.size);
        return -1.0;
    };
    chooseKind(3);
    const double unzoomed = titleSize();
    ASSERT_GT(unzoomed, 0);
    Shared.DisplayZoom = 2;
    editor().DrawChart();
    EXPECT_EQ(titleSize(), unzoomed);
    EXPECT_EQ(Shared.DisplayZoom, 2);
    Shared.DisplayZoom = 0;
}

TEST_F(StatsEditorTest, HostileCaptionsNeverStopTheEditor)
{
    const char* hostile[] = { "abc", "0", "-5", "99999999999", "", "1E+300" };
    for (int kind = 0; kind < StatsChartKinds; ++kind) {
        chooseKind(kind);
        for (const char* value : hostile)
            for (int16_t i : { 0, 5, 15 }) {
                // Taken as entries, as after a click on the label.
                Shared.SuppressInput = false;
                editor().Values()(i).setCaption(QString::fromLatin1(value));
                Shared.SuppressInput = false;
                editor().Values1()(i).setCaption(QString::fromLatin1(value));
                Shared.SuppressInput = false;
                editor().Freq()(i).setCaption(QString::fromLatin1(value));
            }
        editor().DrawChart();
        EXPECT_FALSE(editor().Picture1().log().empty()) << kind;
    }
}

} // namespace TEST_FILE
