// Every text a sub-topic draws lies inside its picture or its calculations
// panel, where the student can read it: at the sub-topic's defaults and with
// each prompt at each of its limits (the range checks' limits and its quiet
// minimum). A text drawn in the picture's back colour wipes, and is not read.
// The few texts a drawing places past the edge on purpose are named, with
// their reason, in the allow-list below. One test per window, so that ctest
// runs the windows in parallel.
#include "tests/app/robustness/HostileValues.h"
#include "tests/app/robustness/PromptLimits.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "common/TopicWindow.h"
#include "frame/RangeCheck.h"
#include "frame/ToolbarActions.h"
#include "frame/TopicFrame.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/vbrt.h"
#include "shell/MDIForm1.h"
#include "shell/UnlistedTopicWindows.h"
#include "windows/InputForm.h"
#include "windows/InputKinds.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace TEST_FILE {

namespace {

// A text drawn outside on purpose: the window, its sub-topic (-1 for any),
// the text's start (empty for any) and a pattern the whole text matches
// (empty for any), where it starts at or past (in the drawing's own units,
// the same at every zoom), and why.
struct AllowedOutside {
    const char* window;
    int subTopic;
    const char* textStart;
    const char* pattern;
    double fromX, fromY;
    const char* reason;
};

constexpr double Anywhere = -1e9;

const AllowedOutside Allowed[] = {
    { "Algebra0", -1, "", "", 1000, Anywhere,
        "a fraction is measured by printing it at x 1000, past the picture, before it is placed" },
    { "Algebra1Maths", 3, "", "[0-9]+", Anywhere, 300,
        "a factor is measured by printing it in the panel's colour at its bottom edge (y 300)" },
    { "ComputerProgramming", 3, "DataString = \"This is a string of characters ...\" + ", "", Anywhere, Anywhere,
        "the joined line of code is printed whole at size 10 bold from x 10; its hot spot shows it whole" },
    { "ComputerHardware", 8, "", "", 660, Anywhere,
        "the disc's twenty cells run on past the picture's right edge as the disc turns; the output row "
        "shows all twenty bits" },
    { "ComputerSystems", 4, "-Quillmere-", "", Anywhere, Anywhere,
        "an exchange's name is centred on its ring, which stands at the picture's right edge; only the "
        "closing dash is cut" },
    { "DataAnalysis", 11, "", "-?[0-9]*\\.?[0-9]+", Anywhere, 300,
        "the weekly table lists every week a line apart; past 24 weeks it runs below the picture, and the "
        "chart window shows every week and its average" },
    { "NumberSystems", 10, "...", "", Anywhere, Anywhere,
        "the dots after the last term only say the sequence goes on" },
    { "PowersIndices", 2, "= ", "= [0-9]+( × [0-9]+)+", Anywhere, Anywhere,
        "a large combined index writes the product factor by factor; its value stands on the line below" },
    { "SlopeTranslation", 4, "", "\\(?-?[0-9.]+\\)?,\\(?-?[0-9.]+\\)?", Anywhere, Anywhere,
        "a translated point's coordinates stand beside the point, which a large translation moves off the grid" },
    { "SupplyDemand", -1, "", "[SDPQ][0-9]?", Anywhere, Anywhere,
        "a curve's letter stands at the curve's end, and a point's price or quantity mark at the point, which a "
        "value at its limit moves off the chart; the values themselves stand above the chart" },
};

bool allowedOutside(const QString& window, int subTopic, const vb::PictureOp& op)
{
    for (const AllowedOutside& entry : Allowed)
        if (window == QLatin1String(entry.window) && (entry.subTopic < 0 || entry.subTopic == subTopic)
            && op.text.startsWith(QString::fromUtf8(entry.textStart))
            && (!*entry.pattern
                || QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(entry.pattern)))
                       .match(op.text)
                       .hasMatch())
            && op.p1.x() >= entry.fromX && op.p1.y() >= entry.fromY)
            return true;
    return false;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(qRound(r.left()))
        .arg(qRound(r.top()))
        .arg(qRound(r.right()))
        .arg(qRound(r.bottom()));
}

// The texts of `picture` whose ink leaves its area, each described.
QStringList textsOutside(const vb::PictureBox* picture, const QString& window, int subTopic, const char* name)
{
    QStringList found;
    if (!picture)
        return found;
    // Anti-aliased edges may touch the pixel past the border.
    const QRectF area = QRectF(picture->rect()).adjusted(-1, -1, 1, 1);
    for (const vb::PictureOp& op : picture->log()) {
        if (op.kind != vb::PictureOp::Kind::Text || op.text.trimmed().isEmpty())
            continue;
        if (op.colour == picture->BackColor())
            continue;
        const QRectF ink = textInk(*picture, op);
        if (area.contains(ink) || allowedOutside(window, subTopic, op))
            continue;
        found << QStringLiteral("%1 \"%2\" at %3 in %4 x %5")
                     .arg(QLatin1String(name), op.text, describe(ink))
                     .arg(picture->width())
                     .arg(picture->height());
    }
    return found;
}

// The longest texts a student can type for a kind: a box full (15
// characters) of its greatest digit, and where its keys type a point, the
// same with the point in the middle and after the first digit (the most
// fraction digits a value under any limit can have).
QStringList longestEntries(const QString& kindName)
{
    constexpr int BoxLength = 15;
    const InputKind* kind = findInputKind(kindName);
    const QString keys = kind ? kind->typedKeys : QStringLiteral("0123456789.-");
    QChar digit = QLatin1Char('1');
    for (char greater : { '7', '9', 'F' })
        if (keys.contains(QLatin1Char(greater)))
            digit = QLatin1Char(greater);
    const int half = BoxLength / 2;
    QStringList texts { QString(BoxLength, digit) };
    if (keys.contains(QLatin1Char('.')))
        texts << QString(half, digit) + QLatin1Char('.') + QString(half, digit)
              << QString(digit) + QLatin1Char('.') + QString(BoxLength - 2, digit);
    return texts;
}

class TextsInsidePanelsTest : public TopicsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        MDIForm1::instance().Load();
    }

    QString name() const { return QString::fromStdString(builtWindowNames()[size_t(GetParam())]); }

    void expectInside(TopicWindow& window, int subTopic, const QString& when)
    {
        QApplication::processEvents();
        QStringList outside = textsOutside(window.Picture1(), name(), subTopic, "picture");
        outside << textsOutside(window.Calcbox(), name(), subTopic, "calculations panel");
        EXPECT_TRUE(outside.isEmpty()) << name().toStdString() << " sub-topic " << subTopic << ' ' << when.toStdString()
                                       << ":\n  " << outside.join(QStringLiteral("\n  ")).toStdString();
        messages.clear();
    }

    // Each prompt of a template window at each of its limits, entered as the
    // value entry writes a value into its label; the sub-topic is set up again
    // after each, so every limit is seen beside the other defaults.
    void expectInsideAtLimits(TopicTemplate& window, int subTopic)
    {
        const SubTopicSpec* spec = window.currentSubTopic();
        const size_t prompts = spec ? spec->prompts.size() : 0;
        for (size_t i = 0; i < prompts && i < size_t(TopicForm::PromptCount); ++i) {
            for (double limit : limitsOf(window.currentSubTopic()->prompts[i])) {
                const QString text = vb::Str(limit).trimmed();
                typeValue(window, int(i), text);
                if (InputForm::instance().isLoaded())
                    InputForm::instance().Unload();
                expectInside(window, subTopic, QStringLiteral("with prompt %1 at %2").arg(i).arg(text));
                openOnSubTopic(window, subTopic);
            }
        }
    }

    // Each prompt of a template window with each of its kind's longest
    // entries, typed into the value entry and taken by OK; under the
    // sanitizers a sample of the prompts, the window's first among them.
    void expectInsideWithLongestEntries(TopicTemplate& window, int subTopic, int& promptInWindow)
    {
        const SubTopicSpec* spec = window.currentSubTopic();
        const size_t prompts = spec ? spec->prompts.size() : 0;
        for (size_t i = 0; i < prompts && i < size_t(TopicForm::PromptCount); ++i, ++promptInWindow) {
            if (!triesForeignTexts(promptInWindow))
                continue;
            const QString kind = window.currentSubTopic()->prompts[i].kind();
            for (const QString& text : longestEntries(kind)) {
                if (!enterByRoad(window, int(i), text, Road::TypedThenOk, 0))
                    break;
                if (InputForm::instance().isLoaded())
                    InputForm::instance().Unload();
                expectInside(window, subTopic, QStringLiteral("with prompt %1 typed %2").arg(i).arg(text));
                openOnSubTopic(window, subTopic);
            }
        }
    }
};

TEST_P(TextsInsidePanelsTest, EveryTextLiesInsideItsPanel)
{
    TopicWindow* window = topicWindowByName(name());
    ASSERT_NE(window, nullptr);
    for (int subTopic = 0; subTopic < subTopicCount(*window); ++subTopic) {
        openOnSubTopic(*window, subTopic);
        expectInside(*window, subTopic, QStringLiteral("at its defaults"));
        // What a running timer draws (an animation's next step).
        for (vb::Timer* timer : window->form()->findChildren<vb::Timer*>())
            if (timer->fireWhileEnabled(1) > 0)
                expectInside(*window, subTopic, QStringLiteral("after a tick of ") + timer->objectName());
        if (auto* form = dynamic_cast<TopicTemplate*>(window))
            expectInsideAtLimits(*form, subTopic);
    }
}

TEST_P(TextsInsidePanelsTest, EveryTextLiesInsideItsPanelWithTheLongestEntries)
{
    TopicWindow* window = topicWindowByName(name());
    ASSERT_NE(window, nullptr);
    auto* form = dynamic_cast<TopicTemplate*>(window);
    int promptInWindow = 0;
    for (int subTopic = 0; form && subTopic < subTopicCount(*window); ++subTopic) {
        openOnSubTopic(*window, subTopic);
        expectInsideWithLongestEntries(*form, subTopic, promptInWindow);
    }
}

// The same one step larger, as the toolbar's Scale Up gives it: texts grow
// with the pictures, and a panel not sized for the step cuts them. Under the
// sanitizers a sample of the sub-topics.
TEST_P(TextsInsidePanelsTest, EveryTextLiesInsideItsPanelAfterAScaleUp)
{
    TopicWindow* window = topicWindowByName(name());
    ASSERT_NE(window, nullptr);
    openOnSubTopic(*window, 0);
    // A tool window offers no Scale Up: it keeps its one size.
    if (!toolbarButtonVisible(toolbar::ScaleUp))
        return;
    MDIForm1::instance().Toolbar1_ButtonClick(toolbar::ScaleUp);
    ASSERT_GT(Shared.DisplayZoom, 0.0f);
    for (int subTopic = 0; subTopic < subTopicCount(*window); ++subTopic) {
        if (!checksAtLargerZoom(subTopic))
            continue;
        openOnSubTopic(*window, subTopic);
        expectInside(*window, subTopic, QStringLiteral("after a Scale Up"));
        if (auto* form = dynamic_cast<TopicTemplate*>(window))
            expectInsideAtLimits(*form, subTopic);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, TextsInsidePanelsTest, ::testing::Range(0, int(builtWindowNames().size())),
    [](const ::testing::TestParamInfo<int>& info) { return builtWindowNames()[size_t(info.param)]; });

} // namespace

} // namespace TEST_FILE
