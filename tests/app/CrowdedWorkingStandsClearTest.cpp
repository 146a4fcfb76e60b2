// Places where a neighbour's text used to run into a value, a label or a note
// of the computing and number windows, or a long value past the picture's
// edge: at the first size or one Scale Up larger, at the defaults or with a
// value at its limit, the text stands inside its picture and clear of every
// other.
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "common/TopicWindow.h"
#include "frame/ToolbarActions.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"
#include "shell/UnlistedTopicWindows.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace TEST_FILE {

namespace {

struct CrowdedPlace {
    const char* window;
    int subTopic;
    bool larger; // one Scale Up
    std::vector<std::pair<int, const char*>> entries; // prompt, typed text
    const char* text; // the text that must stand clear, as drawn
};

std::ostream& operator<<(std::ostream& out, const CrowdedPlace& place)
{
    out << place.window << " sub-topic " << place.subTopic << (place.larger ? " larger" : " first size");
    for (const auto& [prompt, text] : place.entries)
        out << " prompt " << prompt << " = " << text;
    return out << " \"" << place.text << '"';
}

const CrowdedPlace Places[] = {
    // The lowest common multiple's products: "= n" after the last prime.
    { "NumberTypes", 4, false, {}, "= 30" },
    { "NumberTypes", 4, false, {}, "= 180" },
    { "NumberTypes", 4, true, {}, "= 36" },
    { "NumberTypes", 4, true, { { 1, "1000" } }, "= 3000" },
    // The processor's name beside its signal names.
    { "Instructions", 2, false, {}, "WR" },
    { "Instructions", 2, true, {}, "WR" },
    // Halving 1000: the three-digit quotients beside the division sign.
    { "BinaryNumbers", 2, false, { { 0, "1000" } }, "500" },
    { "BinaryNumbers", 2, true, { { 0, "1000" } }, "125" },
    // The division's examples beside the equation editor's note.
    { "NumberSystems", 3, true, {}, "b / a" },
    // The worked subtraction of two of the longest entries, inside the picture.
    { "NumberSystems", 6, false, { { 0, "999999999999999" }, { 1, "999999999999999" } },
        "Sum = 999999986991104 - 999999986991104" },
    { "NumberSystems", 6, true, { { 0, "999999999999999" }, { 1, "999999999999999" } },
        "Sum = 999999986991104 - 999999986991104" },
    // Distance from the longest speed and time, inside the picture.
    { "CompoundMeasures", 4, false, { { 0, "999999999999999" }, { 1, "999999999999999" } },
        "= 2.77777768430017E+26miles" },
    // The correlation coefficient's value beside the legend.
    { "DataAnalysis", 10, true, { { 0, "24" } }, "r is the correlation coefficient" },
};

// The texts over or outside another whose line names Text.
QStringList crowding(const vb::PictureBox* picture, const QString& text)
{
    QStringList found;
    if (!picture)
        return found;
    for (const QString& line : textsOutsideOrOver(*picture))
        if (line.startsWith(text + QStringLiteral(" (")) || line.contains(QStringLiteral(" over ") + text + " ("))
            found << line;
    return found;
}

class CrowdedWorkingStandsClearTest : public TopicsTest, public ::testing::WithParamInterface<CrowdedPlace> {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        MDIForm1::instance().Load();
    }
};

TEST_P(CrowdedWorkingStandsClearTest, TextStandsClearOfItsNeighbours)
{
    const CrowdedPlace& place = GetParam();
    TopicWindow* window = topicWindowByName(QString::fromLatin1(place.window));
    ASSERT_NE(window, nullptr);
    openOnSubTopic(*window, place.subTopic);
    if (place.larger) {
        MDIForm1::instance().Toolbar1_ButtonClick(toolbar::ScaleUp);
        ASSERT_GT(Shared.DisplayZoom, 0.0f);
        openOnSubTopic(*window, place.subTopic);
    }
    for (const auto& [prompt, text] : place.entries)
        enterValue(*window, prompt, QString::fromUtf8(text));
    QApplication::processEvents();
    const QString text = QString::fromUtf8(place.text);
    ASSERT_TRUE(drawn::hasText(window->Picture1(), text) || drawn::hasText(window->Calcbox(), text));
    EXPECT_EQ(crowding(window->Picture1(), text), QStringList {});
    EXPECT_EQ(crowding(window->Calcbox(), text), QStringList {});
}

INSTANTIATE_TEST_SUITE_P(Place, CrowdedWorkingStandsClearTest, ::testing::ValuesIn(Places));

} // namespace

} // namespace TEST_FILE
