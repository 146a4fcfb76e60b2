// Values at the edges of what a prompt takes, typed through the value entry in
// every window: a value typed exactly at one of its limits passes without a
// message, whatever precision its field holds it in; and a value past what a
// whole-number field (an Integer or a Long) holds is limited with the usual
// message, to the nearest limit, never dropped as if accepted. One test per
// window, so that ctest runs the windows in parallel.
#include "tests/app/robustness/PromptLimits.h"
#include "tests/app/robustness/StudentRoads.h"
#include "tests/app/robustness/WindowChecks.h"
#include "tests/support/TopicTestSupport.h"

#include "common/TopicWindow.h"
#include "frame/RangeCheck.h"
#include "platform/vbrt.h"
#include "shell/MDIForm1.h"
#include "shell/UnlistedTopicWindows.h"
#include "windows/InputForm.h"
#include "windows/InputKinds.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace TEST_FILE {

namespace {

constexpr int BoxLength = 15;
const QString LimitedTitle = QStringLiteral("Input range limited.");
const QString RestrictedTo = QStringLiteral("Your input value is out of range and has been restricted to ");

// The text a student types for a limit: its magnitude (the checks that report
// compare magnitudes) as the shortest text of the precision it is held in.
QString typedLimit(double limit)
{
    const double magnitude = std::fabs(limit);
    if (magnitude == std::floor(magnitude) && magnitude < 1e15)
        return QString::number(magnitude, 'f', 0);
    if (double(float(magnitude)) == magnitude)
        return vb::Trim(vb::Str(float(magnitude)));
    return vb::Trim(vb::Str(magnitude));
}

// Whether the value entry's keys for `kind` type `text` whole.
bool typable(const QString& kind, const QString& text)
{
    if (text.size() > BoxLength)
        return false;
    const InputKind* found = findInputKind(kind);
    for (QChar c : text)
        if (typedKeyCode(found, c.unicode()) != c.unicode())
            return false;
    return true;
}

// The greatest number the kind's keys type in a full box.
QString fullBoxOfGreatestDigit(const QString& kind)
{
    const InputKind* found = findInputKind(kind);
    QChar digit = QLatin1Char('1');
    for (char greater : { '7', '9' })
        if (typedKeyCode(found, greater) == greater)
            digit = QLatin1Char(greater);
    return QString(BoxLength, digit);
}

// An Integer or a Long: a field that holds a half as a whole number. The
// value it held is given back.
bool wholeNumberField(const FieldRef& field)
{
    if (!field.isSet())
        return false;
    const double held = field.value();
    field.store(0.5);
    const bool whole = field.value() != 0.5;
    field.store(held);
    return whole;
}

// The range messages among the messages shown (a drawing may say more).
std::vector<RecordedMessage> rangeMessages(const std::vector<RecordedMessage>& messages)
{
    std::vector<RecordedMessage> found;
    for (const RecordedMessage& m : messages)
        if (m.title == LimitedTitle)
            found.push_back(m);
    return found;
}

std::string described(const std::vector<RecordedMessage>& messages)
{
    QStringList texts;
    for (const RecordedMessage& m : messages)
        texts << m.title + QStringLiteral(": ") + m.text;
    return texts.join(QStringLiteral(" | ")).toStdString();
}

class ValuesAtTheirEdgesTest : public TopicsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        MDIForm1::instance().Load();
    }

    QString name() const { return QString::fromStdString(builtWindowNames()[size_t(GetParam())]); }

    // Each prompt a sub-topic of the window offers, with the sub-topic set up
    // afresh before it (none where the window is no template window).
    template <class Visit> void forEachOfferedPrompt(TopicTemplate* window, Visit visit)
    {
        for (int subTopic = 0; window && subTopic < subTopicCount(*window); ++subTopic) {
            openOnSubTopic(*window, subTopic);
            const size_t prompts = window->currentSubTopic() ? window->currentSubTopic()->prompts.size() : 0;
            for (int i = 0; i < int(prompts) && i < TopicForm::PromptCount; ++i) {
                openOnSubTopic(*window, subTopic);
                if (offered(window->SelectButton(), i))
                    visit(subTopic, i, window->currentSubTopic()->prompts[size_t(i)]);
            }
        }
    }

    // The value typed into prompt `i` on a freshly set-up sub-topic, the
    // messages it brought recorded.
    void typeOnFreshSubTopic(TopicTemplate& window, int subTopic, int i, const QString& text)
    {
        openOnSubTopic(window, subTopic);
        messages.clear();
        enterValue(window, i, text);
        if (InputForm::instance().isLoaded())
            InputForm::instance().Unload();
    }
};

TEST_P(ValuesAtTheirEdgesTest, EveryLimitTypedExactlyPassesWithoutAMessage)
{
    auto* window = dynamic_cast<TopicTemplate*>(topicWindowByName(name()));
    ASSERT_NE(topicWindowByName(name()), nullptr);
    forEachOfferedPrompt(window, [&](int subTopic, int i, const PromptSpec& prompt) {
        for (const CheckLimit& check : applyingLimitsOf(prompt)) {
            if (check.mode == RangeAboveQuiet)
                continue;
            const QString text = typedLimit(check.limit);
            if (!typable(prompt.kind(), text))
                continue;
            typeOnFreshSubTopic(*window, subTopic, i, text);
            EXPECT_TRUE(rangeMessages(messages.messages()).empty())
                << name().toStdString() << " sub-topic " << subTopic << " prompt " << i << " typed "
                << text.toStdString() << ": " << described(messages.messages());
        }
    });
}

TEST_P(ValuesAtTheirEdgesTest, AValuePastAWholeNumberFieldIsLimitedWithTheMessage)
{
    auto* window = dynamic_cast<TopicTemplate*>(topicWindowByName(name()));
    ASSERT_NE(topicWindowByName(name()), nullptr);
    forEachOfferedPrompt(window, [&](int subTopic, int i, const PromptSpec& prompt) {
        if (!wholeNumberField(prompt.field))
            return;
        const QString text = fullBoxOfGreatestDigit(prompt.kind());
        typeOnFreshSubTopic(*window, subTopic, i, text);
        const std::string what
            = name().toStdString() + " sub-topic " + std::to_string(subTopic) + " prompt " + std::to_string(i);
        const std::vector<RecordedMessage> limited = rangeMessages(messages.messages());
        ASSERT_EQ(limited.size(), 1u) << what << " typed " << text.toStdString() << ": "
                                      << described(messages.messages());
        EXPECT_EQ(limited[0].text, RestrictedTo + label(*window, i)) << what;
        EXPECT_TRUE(labelsShowHeldValues(*window)) << what;
    });
}

INSTANTIATE_TEST_SUITE_P(Window, ValuesAtTheirEdgesTest, ::testing::Range(0, int(builtWindowNames().size())),
    [](const ::testing::TestParamInfo<int>& info) { return builtWindowNames()[size_t(info.param)]; });

// The same on named prompts, with the texts the student sees.
class NamedValuesAtTheirEdgesTest : public TopicsTest {
protected:
    void SetUp() override
    {
        TopicsTest::SetUp();
        MDIForm1::instance().Load();
    }
};

TEST_F(NamedValuesAtTheirEdgesTest, TheMessageAndTheLabelAfterAValueAtOrPastItsEdge)
{
    const struct {
        const char* window;
        int subTopic;
        int prompt;
        const char* typed;
        const char* message; // empty: none
        const char* label;
    } cases[] = {
        // Radians to Degrees: its Single holds 6.28 as 6.2800002.
        { "CurvesAngleConversion", 5, 0, "6.28", "", "6.28" },
        { "CurvesAngleConversion", 5, 0, "6.29", "Your input value is out of range and has been restricted to 6.28",
            "6.28" },
        // Prime Factors: N is an Integer, limited to 1000.
        { "NumberTypes", 3, 0, "999999999999999", "Your input value is out of range and has been restricted to 1000",
            "1000" },
        { "NumberTypes", 3, 0, "5000", "Your input value is out of range and has been restricted to 1000", "1000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.subTopic) + " typed " + c.typed);
        auto* window = dynamic_cast<TopicTemplate*>(topicWindowByName(QString::fromLatin1(c.window)));
        ASSERT_NE(window, nullptr);
        openOnSubTopic(*window, c.subTopic);
        messages.clear();
        enterValue(*window, c.prompt, QString::fromLatin1(c.typed));
        if (*c.message) {
            ASSERT_EQ(messages.messages().size(), 1u) << described(messages.messages());
            EXPECT_EQ(messages.messages()[0].title, LimitedTitle);
            EXPECT_EQ(messages.messages()[0].text, QString::fromLatin1(c.message));
        } else {
            EXPECT_TRUE(messages.messages().empty()) << described(messages.messages());
        }
        EXPECT_EQ(label(*window, c.prompt), QString::fromLatin1(c.label));
    }
}

} // namespace

} // namespace TEST_FILE
