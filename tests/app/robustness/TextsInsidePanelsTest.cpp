// Every text a sub-topic draws lies inside its picture or its calculations
// panel, where the student can read it, and clear of every other text shown
// there: at the sub-topic's defaults and with each prompt at each of its
// limits (the range checks' limits and its quiet minimum), with each longest
// entry, and with every prompt at its longest at once; each at the first size
// and after a Scale Up. A text drawn in the picture's back colour wipes, and
// is not read. The few texts a drawing places outside or over another on
// purpose are named, with their reason, in the allow-list below. Each pass is
// a test per window; ctest runs a pass's windows in a few processes (tests/CMakeLists.txt).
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
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "shell/MDIForm1.h"
#include "shell/UnlistedTopicWindows.h"
#include "windows/InputForm.h"
#include "windows/InputKinds.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace TEST_FILE {

namespace {

// How a text leaves its place: its ink passes its panel's edges, or lies
// over another text's.
enum class Placing { Outside, Over };

// A text placed so on purpose: the window, its sub-topic (-1 for any), the
// text's start (empty for any) and a pattern the whole text matches (empty for
// any), where it starts at or past (in the drawing's own units, the same at
// every zoom), and why. Of two texts over each other, both must match.
struct AllowedPlacing {
    Placing placing;
    const char* window;
    int subTopic;
    const char* textStart;
    const char* pattern;
    double fromX, fromY;
    const char* reason;
};

constexpr double Anywhere = -1e9;

const AllowedPlacing Allowed[] = {
    { Placing::Outside, "Algebra1Maths", 3, "", "[0-9]+", Anywhere, 300,
        "a factor is measured by printing it in the panel's colour at its bottom edge (y 300)" },
    { Placing::Outside, "ComputerProgramming", 3, "DataString = \"This is a string of characters ...\" + ", "",
        Anywhere, Anywhere,
        "the joined line of code is printed whole at size 10 bold from x 10; its hot spot shows it whole" },
    { Placing::Outside, "ComputerHardware", 8, "", "", 660, Anywhere,
        "the disc's twenty cells run on past the picture's right edge as the disc turns; the output row "
        "shows all twenty bits" },
    { Placing::Outside, "ComputerSystems", 4, "-Quillmere-", "", Anywhere, Anywhere,
        "an exchange's name is centred on its ring, which stands at the picture's right edge; only the "
        "closing dash is cut" },
    { Placing::Outside, "DataAnalysis", 11, "", "-?[0-9]*\\.?[0-9]+", Anywhere, 300,
        "the weekly table lists every week a line apart; past 24 weeks it runs below the picture, and the "
        "chart window shows every week and its average" },
    { Placing::Outside, "NumberSystems", 10, "...", "", Anywhere, Anywhere,
        "the dots after the last term only say the sequence goes on" },
    { Placing::Outside, "PowersIndices", 2, "= ", "= [0-9]+( × [0-9]+)+", Anywhere, Anywhere,
        "a large combined index writes the product factor by factor; its value stands on the line below" },
    { Placing::Outside, "SlopeTranslation", 4, "", "\\(?-?[0-9.]+\\)?,\\(?-?[0-9.]+\\)?", Anywhere, Anywhere,
        "a translated point's coordinates stand beside the point, which a large translation moves off the grid" },
    { Placing::Outside, "SupplyDemand", -1, "", "[SDPQ][0-9]?", Anywhere, Anywhere,
        "a curve's letter stands at the curve's end, and a point's price or quantity mark at the point, which a "
        "value at its limit moves off the chart; the values themselves stand above the chart" },
    { Placing::Over, "CircleAngles", 12, "", "[A-D]", Anywhere, Anywhere,
        "a point's letter stands at the point, and points of equal angles are one place on the circle" },
    { Placing::Over, "SupplyDemand", -1, "P", "P[0-9]", Anywhere, Anywhere,
        "a price's mark stands at its place on the price axis, and equal prices have one place" },
    { Placing::Over, "SupplyDemand", -1, "Q", "Q[0-9]", Anywhere, Anywhere,
        "a quantity's mark stands at its place on the quantity axis, and equal quantities have one place" },
    { Placing::Over, "Vectors", 1, "O to ", "O to [AB]\\.", Anywhere, Anywhere,
        "a vector's name stands at its tip, and equal vectors share their tip" },
};

bool allowedText(const AllowedPlacing& entry, const vb::PictureOp& op)
{
    return op.text.startsWith(QString::fromUtf8(entry.textStart))
        && (!*entry.pattern
            || QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(entry.pattern)))
                   .match(op.text)
                   .hasMatch())
        && op.p1.x() >= entry.fromX && op.p1.y() >= entry.fromY;
}

bool allowed(
    Placing placing, const QString& window, int subTopic, const vb::PictureOp& op, const vb::PictureOp* other = nullptr)
{
    for (const AllowedPlacing& entry : Allowed)
        if (entry.placing == placing && window == QLatin1String(entry.window)
            && (entry.subTopic < 0 || entry.subTopic == subTopic) && allowedText(entry, op)
            && (!other || allowedText(entry, *other)))
            return true;
    return false;
}

// The six passes over every window.
enum class TextPass {
    Defaults, // at the defaults, after a timer's tick and at each limit
    Longest, // with each longest entry in each prompt
    AllLongest, // with every prompt at its longest at once
    ScaledDefaults, // the same three after a Scale Up
    ScaledLongest,
    ScaledAllLongest,
};

using enum TextPass;

QString passName(TextPass pass)
{
    switch (pass) {
    case Defaults:
        return QStringLiteral("at the defaults and limits");
    case Longest:
        return QStringLiteral("with each longest entry");
    case AllLongest:
        return QStringLiteral("with every prompt at its longest");
    case ScaledDefaults:
        return QStringLiteral("after a Scale Up at the defaults and limits");
    case ScaledLongest:
        return QStringLiteral("after a Scale Up with each longest entry");
    case ScaledAllLongest:
        return QStringLiteral("after a Scale Up with every prompt at its longest");
    }
    return {};
}

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(qRound(r.left()))
        .arg(qRound(r.top()))
        .arg(qRound(r.right()))
        .arg(qRound(r.bottom()));
}

// The texts of `picture` whose ink leaves its area or lies over another
// text's, each described.
QStringList textsMisplaced(const vb::PictureBox* picture, const QString& window, int subTopic, const char* name)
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
        if (area.contains(ink) || allowed(Placing::Outside, window, subTopic, op))
            continue;
        found << QStringLiteral("%1 \"%2\" at %3 in %4 x %5")
                     .arg(QLatin1String(name), op.text, describe(ink))
                     .arg(picture->width())
                     .arg(picture->height());
    }
    // A superscript's ink may touch its base's within a pixel.
    for (const TextOverlap& overlap : overlappingTexts(*picture, 1))
        if (!allowed(Placing::Over, window, subTopic, *overlap.first, overlap.second))
            found << QStringLiteral("%1 \"%2\" at %3 over \"%4\" at %5")
                         .arg(QLatin1String(name), overlap.first->text, describe(overlap.firstInk),
                             overlap.second->text, describe(overlap.secondInk));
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
        // A drawing placed by random numbers is placed alike on every run, so
        // that a pass finds the same on every run.
        vb::setRandomSource([generator = std::minstd_rand(1)]() mutable {
            return double(generator() - generator.min()) / double(generator.max() - generator.min() + 1);
        });
        MDIForm1::instance().Load();
    }

    void TearDown() override
    {
        vb::setRandomSource({});
        TopicsTest::TearDown();
    }

    QString name() const { return QString::fromStdString(builtWindowNames()[size_t(GetParam())]); }

    void expectInPlace(TopicWindow& window, int subTopic, TextPass pass, const QString& when)
    {
        QApplication::processEvents();
        QStringList misplaced = textsMisplaced(window.Picture1(), name(), subTopic, "picture");
        misplaced << textsMisplaced(window.Calcbox(), name(), subTopic, "calculations panel");
        EXPECT_TRUE(misplaced.isEmpty()) << name().toStdString() << " sub-topic " << subTopic << ' '
                                         << passName(pass).toStdString() << ", " << when.toStdString() << ":\n  "
                                         << misplaced.join(QStringLiteral("\n  ")).toStdString();
        messages.clear();
    }

    // Each prompt of a template window at each of its limits, entered as the
    // value entry writes a value into its label; the sub-topic is set up again
    // after each, so every limit is seen beside the other defaults.
    void expectInPlaceAtLimits(TopicTemplate& window, int subTopic, TextPass pass)
    {
        const SubTopicSpec* spec = window.currentSubTopic();
        const size_t prompts = spec ? spec->prompts.size() : 0;
        for (size_t i = 0; i < prompts && i < size_t(TopicForm::PromptCount); ++i) {
            for (double limit : limitsOf(window.currentSubTopic()->prompts[i])) {
                const QString text = vb::Str(limit).trimmed();
                typeValue(window, int(i), text);
                if (InputForm::instance().isLoaded())
                    InputForm::instance().Unload();
                expectInPlace(window, subTopic, pass, QStringLiteral("with prompt %1 at %2").arg(i).arg(text));
                openOnSubTopic(window, subTopic);
            }
        }
    }

    // The sub-topic at its defaults, after what a running timer draws (an
    // animation's next step), and at each prompt's limits.
    void expectInPlaceAtDefaultsAndLimits(TopicWindow& window, int subTopic, TextPass pass)
    {
        openOnSubTopic(window, subTopic);
        expectInPlace(window, subTopic, pass, QStringLiteral("at its defaults"));
        for (vb::Timer* timer : window.form()->findChildren<vb::Timer*>())
            if (timer->fireWhileEnabled(1) > 0)
                expectInPlace(window, subTopic, pass, QStringLiteral("after a tick of ") + timer->objectName());
        if (auto* form = dynamic_cast<TopicTemplate*>(&window))
            expectInPlaceAtLimits(*form, subTopic, pass);
    }

    // Each prompt of a template window with each of its kind's longest
    // entries, typed into the value entry and taken by OK; under the
    // sanitizers a sample of the prompts, the window's first among them.
    void expectInPlaceWithLongestEntries(TopicTemplate& window, int subTopic, TextPass pass, int& promptInWindow)
    {
        openOnSubTopic(window, subTopic);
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
                expectInPlace(window, subTopic, pass, QStringLiteral("with prompt %1 typed %2").arg(i).arg(text));
                openOnSubTopic(window, subTopic);
            }
        }
    }

    // Every prompt of a template window given its kind's first longest entry
    // through the value entry, one after the other, and then seen at once.
    void expectInPlaceWithEveryPromptAtItsLongest(TopicTemplate& window, int subTopic, TextPass pass)
    {
        openOnSubTopic(window, subTopic);
        const SubTopicSpec* spec = window.currentSubTopic();
        const size_t prompts = spec ? spec->prompts.size() : 0;
        QStringList typed;
        for (size_t i = 0; i < prompts && i < size_t(TopicForm::PromptCount); ++i) {
            const QString text = longestEntries(window.currentSubTopic()->prompts[i].kind()).constFirst();
            if (!enterByRoad(window, int(i), text, Road::TypedThenOk, 0))
                continue;
            if (InputForm::instance().isLoaded())
                InputForm::instance().Unload();
            typed << QStringLiteral("%1 typed %2").arg(i).arg(text);
        }
        expectInPlace(window, subTopic, pass, QStringLiteral("with prompts ") + typed.join(QStringLiteral(", ")));
    }

    // Scales the pictures one step up as the toolbar's Scale Up does; false for
    // a tool window, which offers no Scale Up and keeps its one size.
    bool scaleUp(TopicWindow& window)
    {
        openOnSubTopic(window, 0);
        if (!toolbarButtonVisible(toolbar::ScaleUp))
            return false;
        MDIForm1::instance().Toolbar1_ButtonClick(toolbar::ScaleUp);
        EXPECT_GT(Shared.DisplayZoom, 0.0f);
        return true;
    }
};

TEST_P(TextsInsidePanelsTest, AtTheDefaultsAndLimits)
{
    TopicWindow* window = topicWindowByName(name());
    ASSERT_NE(window, nullptr);
    for (int subTopic = 0; subTopic < subTopicCount(*window); ++subTopic)
        expectInPlaceAtDefaultsAndLimits(*window, subTopic, Defaults);
}

TEST_P(TextsInsidePanelsTest, WithEachLongestEntry)
{
    auto* form = dynamic_cast<TopicTemplate*>(topicWindowByName(name()));
    int promptInWindow = 0;
    for (int subTopic = 0; form && subTopic < subTopicCount(*form); ++subTopic)
        expectInPlaceWithLongestEntries(*form, subTopic, Longest, promptInWindow);
}

TEST_P(TextsInsidePanelsTest, WithEveryPromptAtItsLongest)
{
    auto* form = dynamic_cast<TopicTemplate*>(topicWindowByName(name()));
    for (int subTopic = 0; form && subTopic < subTopicCount(*form); ++subTopic)
        expectInPlaceWithEveryPromptAtItsLongest(*form, subTopic, AllLongest);
}

// The same one step larger, as the toolbar's Scale Up gives it: texts grow
// with the pictures, and a panel not sized for the step cuts them. Under the
// sanitizers a sample of the sub-topics.
TEST_P(TextsInsidePanelsTest, AfterAScaleUpAtTheDefaultsAndLimits)
{
    TopicWindow* window = topicWindowByName(name());
    ASSERT_NE(window, nullptr);
    if (!scaleUp(*window))
        return;
    for (int subTopic = 0; subTopic < subTopicCount(*window); ++subTopic)
        if (checksAtLargerZoom(subTopic))
            expectInPlaceAtDefaultsAndLimits(*window, subTopic, ScaledDefaults);
}

TEST_P(TextsInsidePanelsTest, AfterAScaleUpWithEachLongestEntry)
{
    auto* form = dynamic_cast<TopicTemplate*>(topicWindowByName(name()));
    if (!form || !scaleUp(*form))
        return;
    int promptInWindow = 0;
    for (int subTopic = 0; subTopic < subTopicCount(*form); ++subTopic)
        if (checksAtLargerZoom(subTopic))
            expectInPlaceWithLongestEntries(*form, subTopic, ScaledLongest, promptInWindow);
}

TEST_P(TextsInsidePanelsTest, AfterAScaleUpWithEveryPromptAtItsLongest)
{
    auto* form = dynamic_cast<TopicTemplate*>(topicWindowByName(name()));
    if (!form || !scaleUp(*form))
        return;
    for (int subTopic = 0; subTopic < subTopicCount(*form); ++subTopic)
        if (checksAtLargerZoom(subTopic))
            expectInPlaceWithEveryPromptAtItsLongest(*form, subTopic, ScaledAllLongest);
}

INSTANTIATE_TEST_SUITE_P(Window, TextsInsidePanelsTest, ::testing::Range(0, int(builtWindowNames().size())),
    [](const ::testing::TestParamInfo<int>& info) { return builtWindowNames()[size_t(info.param)]; });

} // namespace

} // namespace TEST_FILE
