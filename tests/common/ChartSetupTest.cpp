// Filling the current window's chart.
#include "common/ChartSetup.h"
#include "common/SharedState.h"
#include "platform/vbrt.h"
#include "tests/support/TestSupport.h"
#include "windows/Plotform.h"

#include <QApplication>
#include <QClipboard>

namespace TEST_FILE {

namespace {

// Each test points Shared.CurrentForm at the Plotform instance, so SetupChart fills the chart that
// chart() returns.
class ChartSetupTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Shared.CurrentForm = &Plotform::instance();
    }
    vb::ChartControl& chart() { return *Plotform::instance().MSChart1(); }

    // Each row holds an empty cell, then the row number as text, then one value r + c per column;
    // colours goes through unchanged as the series colour list.
    void setUp(int16_t rows, int16_t columns, std::vector<int16_t> colours)
    {
        vb::ChartGrid data;
        for (int r = 0; r < rows; ++r) {
            std::vector<QVariant> row { QVariant(), QString::number(r) };
            for (int c = 0; c < columns; ++c)
                row.push_back(double(r + c));
            data.push_back(row);
        }
        SetupChart(data, colours, rows, columns, QStringLiteral("Weeks"), QStringLiteral("Data"));
    }
};

// The rows given to SetupChart and the label and tick step expected for that many rows.
struct StepCase {
    int16_t rows;
    int step;
};

class LabelStep : public ChartSetupTest, public ::testing::WithParamInterface<StepCase> { };

TEST_P(LabelStep, CategoryScaleLabelsAndTicksEveryStep)
{
    setUp(GetParam().rows, 1, { 0, 1 });
    const vb::CategoryScale& scale = chart().categoryScale();
    EXPECT_FALSE(scale.Auto);
    EXPECT_EQ(scale.DivisionsPerLabel, GetParam().step);
    EXPECT_EQ(scale.DivisionsPerTick, GetParam().step);
    EXPECT_TRUE(scale.LabelTick);
}

// Up to 20 rows every row is labelled, and past that the step grows with the rows. The step does
// not only rise, though: 360 rows step 90, while 361 rows step 36.
INSTANTIATE_TEST_SUITE_P(Rows, LabelStep,
    ::testing::Values(StepCase { 5, 1 }, StepCase { 20, 1 }, StepCase { 21, 2 }, StepCase { 25, 2 }, StepCase { 35, 4 },
        StepCase { 45, 4 }, StepCase { 360, 90 }, StepCase { 361, 36 }));

TEST_F(ChartSetupTest, ColourNumbersGiveSeriesPens)
{
    // colours[0] goes to no series. Series n takes colours[n], so 12, 7, 15 and 3 go to series 1
    // to 4.
    setUp(4, 4, { 0, 12, 7, 15, 3 });
    EXPECT_EQ(chart().seriesPenColour(1), QColor(255, 0, 0));
    EXPECT_FALSE(chart().seriesPenColour(2).has_value()); // 7 keeps the chart's own colour
    EXPECT_EQ(chart().seriesPenColour(3), QColor(255, 255, 255));
    EXPECT_EQ(chart().seriesPenColour(4), QColor(75, 129, 95));
}

TEST_F(ChartSetupTest, ColourTableHasExactlyItsTenEntries)
{
    const std::map<int, QColor> expected { { 0, { 0, 0, 0 } }, { 1, { 5, 13, 168 } }, { 2, { 65, 196, 57 } },
        { 3, { 75, 129, 95 } }, { 4, { 137, 3, 17 } }, { 5, { 139, 48, 169 } }, { 6, { 132, 134, 51 } },
        { 9, { 38, 53, 242 } }, { 12, { 255, 0, 0 } }, { 15, { 255, 255, 255 } } };
    // Numbers from -2 to 17 are tried; each one absent from the map, such as the negatives, 7, 8
    // and 13, must give no colour.
    for (int n = -2; n <= 17; ++n) {
        auto it = expected.find(n);
        if (it == expected.end())
            EXPECT_FALSE(chartSeriesColour(n).has_value()) << n;
        else
            EXPECT_EQ(chartSeriesColour(n), it->second) << n;
    }
}

TEST_F(ChartSetupTest, TitlesAndDataReachTheChart)
{
    setUp(3, 2, { 0, 1, 2 });
    EXPECT_EQ(chart().axisTitle(0), QStringLiteral("Weeks"));
    EXPECT_EQ(chart().axisTitle(1), QStringLiteral("Data"));
    EXPECT_EQ(chart().RowCount(), 3);
    EXPECT_EQ(chart().ColumnCount(), 2);
    // setUp stored r + c in each cell, so this cell holds 3.
    EXPECT_EQ(chart().settings().value(2, 1), 3.0);
    EXPECT_EQ(chart().settings().rowLabels, QStringList({ "0", "1", "2" }));
}

TEST_F(ChartSetupTest, ATooShortColourListIsTheSubscriptError)
{
    try {
        // Three columns need colours[1] to colours[3], but the list ends at index 2.
        setUp(3, 3, { 0, 1, 2 });
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::SubscriptOutOfRange);
    }
}

TEST_F(ChartSetupTest, AWindowWithoutAChartIsAnError)
{
    // With no current form there is no chart to fill.
    Shared.CurrentForm = nullptr;
    EXPECT_THROW(setUp(3, 1, { 0, 1 }), vb::VbError);
}

TEST_F(ChartSetupTest, TheStudentsClipboardIsLeftAlone)
{
    // The chart picture must be made while text placed on the clipboard beforehand comes back
    // unchanged.
    QApplication::clipboard()->setText(QStringLiteral("my essay"));
    setUp(10, 2, { 0, 1, 2 });
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("my essay"));
    EXPECT_FALSE(lastChartPicture().isNull());
}

} // namespace

} // namespace TEST_FILE
