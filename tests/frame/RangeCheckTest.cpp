/*
 * Exercises CheckInputRange, which compares an entered number with a limit under a numbered mode
 * and, when the number is out of range, corrects it in place. A correction rewrites the caption of
 * the label held in Shared.InputTarget, formatted for the current input kind. It also sets
 * Shared.SuppressInput and shows an OK-only box titled "Input range limited.", except in mode 4,
 * which corrects silently. The fixture installs a label whose Change handler counts rewrites, so
 * tests can tell a corrected value from an untouched one. The cases cover the float, double,
 * int16_t and QString overloads, values and limits that are not finite, corrections too large for
 * the variable, and the input-kind reader.
 */
#include "frame/RangeCheck.h"

#include "common/SharedState.h"
#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <limits>
#include <memory>

namespace TEST_FILE {

namespace {

// Each box's text is one of these prefixes followed by the label's corrected caption, e.g.
// Restricted + "100".
const QString Restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
const QString Greater = QStringLiteral("Your input value is out of range and must be greater than ");
const QString GreaterOrEqual = QStringLiteral("Your input value is out of range and must be greater than or equal to ");

class RangeCheckTest : public ProgramTest {
protected:
    // The label starts as "typed", so any rewrite shows up as a changed caption. "Decimal No." is
    // the kind the expected captions are formatted with.
    void SetUp() override
    {
        ProgramTest::SetUp();
        label = std::make_unique<vb::Label>();
        label->setCaption(QStringLiteral("typed"));
        label->Change = [this] { ++changes; };
        Shared.InputTarget = label.get();
        Shared.InputType = QStringLiteral("Decimal No.");
    }
    void TearDown() override
    {
        // Clears any reader a test installed, so later tests read the kind from Shared.InputType
        // again.
        setInputKindReader({});
        label.reset();
        ProgramTest::TearDown();
    }
    std::unique_ptr<vb::Label> label;
    int changes = 0;
};

struct ModeCase {
    int16_t mode;
    double limit;
    float value;
    float expected;
    QString message; // empty: no message box
};

TEST_F(RangeCheckTest, CorrectsOutOfRangeValuesByMode)
{
    // As the table shows, mode -1 caps the magnitude at the limit and keeps the sign (-150 →
    // -100). Mode 0 lifts any magnitude below the limit to it with the sign (-0.5 → -1, 0 → 1).
    // Mode 2 lifts to the positive limit (-0.5 → 1). Mode 4 lifts values below minus the limit (-3
    // → -2) without a box.
    const ModeCase cases[] = {
        { -1, 100, 150, 100, Restricted },
        { -1, 100, -150, -100, Restricted },
        { 1, 340, 500, 340, Restricted },
        { 0, 1, 0, 1, Greater },
        { 0, 1, -0.5f, -1, Greater },
        { 0, 1, 0.5f, 1, Greater },
        { 2, 1, -0.5f, 1, GreaterOrEqual },
        { 2, 1, 0, 1, GreaterOrEqual },
        { 4, 0, -3, 0, {} },
        { 4, 2, -3, -2, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " limit " << c.limit << " value " << c.value);
        MessageRecorder recorder;
        Shared.SuppressInput = false;
        label->setCaption(QStringLiteral("typed"));
        float v = c.value;
        CheckInputRange(v, c.limit, c.mode);
        EXPECT_FLOAT_EQ(v, c.expected);
        // A correction to zero, such as -3 → 0 in mode 4 with limit 0, must not carry the sign
        // over as negative zero.
        EXPECT_FALSE(std::signbit(v) && v == 0) << "no negative zero";
        EXPECT_TRUE(Shared.SuppressInput);
        EXPECT_EQ(label->Caption(), formatForInputKind(QStringLiteral("Decimal No."), c.expected));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(recorder.messages().empty());
        } else {
            ASSERT_EQ(recorder.messages().size(), 1u);
            EXPECT_EQ(recorder.messages()[0].text, c.message + label->Caption());
            EXPECT_EQ(recorder.messages()[0].title, QStringLiteral("Input range limited."));
            EXPECT_EQ(recorder.messages()[0].style, vb::vbOKOnly);
        }
    }
}

TEST_F(RangeCheckTest, ValuesInRangeOrAtTheLimitPassUntouched)
{
    // Values strictly inside the range or exactly at the limit (100, -100, 340 against 340) must
    // leave no trace. That means no suppression, no Change call, the caption left as "typed", and
    // no box.
    const struct {
        int16_t mode;
        double limit;
        float value;
    } cases[] = {
        { -1, 100, 100 },
        { -1, 100, -100 },
        { 1, 100, 0 },
        { 0, 1, 1 },
        { 0, 1, -1 },
        { 0, 1, 5 },
        { 2, 1, 1 },
        { 2, 1, -1 },
        { 4, 0, 0 },
        { 4, 0, 5 },
        { 1, 340, 340 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " value " << c.value);
        MessageRecorder recorder;
        Shared.SuppressInput = false;
        changes = 0;
        float v = c.value;
        CheckInputRange(v, c.limit, c.mode);
        EXPECT_EQ(v, c.value);
        EXPECT_FALSE(Shared.SuppressInput);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(label->Caption(), QStringLiteral("typed"));
        EXPECT_TRUE(recorder.messages().empty());
    }
}

// A value or a limit that is not finite is out of range in every mode: the
// value goes to the limit with its sign where the mode keeps signs (NaN counts
// as positive), or to 0 when the limit is not finite; it is reported and shown
// like any correction. NaN once passed every test and reached the money text.
TEST_F(RangeCheckTest, ValuesAndLimitsThatAreNotFiniteAreOutOfRange)
{
    // Every case runs for both input kinds and for both the float and double overloads, so
    // captions for money and for decimals are both checked.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double limitInf = std::numeric_limits<double>::infinity();
    const ModeCase cases[] = {
        { 1, 100, nan, 100, Restricted },
        { 1, 100, inf, 100, Restricted },
        { -1, 100, -inf, -100, Restricted },
        { 0, 1, inf, 1, Greater },
        { 0, 1, -inf, -1, Greater },
        { 0, 1, nan, 1, Greater },
        { 2, 1, -inf, 1, GreaterOrEqual },
        { 2, 1, inf, 1, GreaterOrEqual },
        { 4, 0, inf, 0, {} },
        { 4, 0, -inf, 0, {} },
        { 4, 0, nan, 0, {} },
        { 1, limitInf, 5, 0, Restricted },
        { 0, std::nan(""), 5, 0, Greater },
        { 4, -limitInf, -3, 0, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " limit " << c.limit << " value " << c.value);
        for (const char* kind : { "Decimal No.", "Money." }) {
            MessageRecorder recorder;
            Shared.SuppressInput = false;
            Shared.InputType = QString::fromLatin1(kind);
            label->setCaption(QStringLiteral("typed"));
            float v = c.value;
            CheckInputRange(v, c.limit, c.mode);
            EXPECT_FLOAT_EQ(v, c.expected);
            EXPECT_TRUE(Shared.SuppressInput);
            EXPECT_EQ(label->Caption(), formatForInputKind(Shared.InputType, c.expected));
            ASSERT_EQ(recorder.messages().size(), c.message.isEmpty() ? 0u : 1u);
            if (!c.message.isEmpty()) {
                EXPECT_EQ(recorder.messages()[0].text, c.message + label->Caption());
            }
            double d = c.value;
            CheckInputRange(d, c.limit, c.mode);
            EXPECT_DOUBLE_EQ(d, c.expected);
        }
    }
    int16_t whole = 7;
    MessageRecorder recorder;
    // An infinite limit turns an int16_t value to 0 as well.
    CheckInputRange(whole, limitInf, RangeMaxMagnitude);
    EXPECT_EQ(whole, 0);
}

// A correction to a limit beyond a Single does not fit a Single variable: the
// overflow error, the variable unchanged (found by fuzzing: NaN once became
// infinity this way).
TEST_F(RangeCheckTest, CorrectionBeyondASingleIsTheOverflowError)
{
    // Each correction here lies beyond float range. The float overload throws vb::Overflow and
    // leaves the variable as it was. The double overload, given the same case, takes the limit
    // exactly.
    MessageRecorder recorder;
    const struct {
        float value;
        double limit;
        int16_t mode;
    } cases[] = {
        { std::numeric_limits<float>::quiet_NaN(), 5.5e303, RangeMinMagnitude },
        { 5, 1e39, RangeMinMagnitude },
        { -5, 1e39, RangeMinMagnitudeOrEqual },
    };
    for (const auto& c : cases) {
        float v = c.value;
        try {
            CheckInputRange(v, c.limit, c.mode);
            ADD_FAILURE() << c.value << " " << c.limit;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::Overflow);
        }
        // NaN never equals itself, so an unchanged NaN is recognised by both sides being NaN.
        EXPECT_TRUE(v == c.value || (std::isnan(v) && std::isnan(c.value)));
        double d = c.value;
        CheckInputRange(d, c.limit, c.mode);
        EXPECT_EQ(d, c.limit);
    }
}

TEST_F(RangeCheckTest, LabelIsRewrittenWhileInputIsSuppressed)
{
    MessageRecorder recorder;
    bool suppressedDuringChange = false;
    // Records SuppressInput at the moment the label's Change fires. Suppression must already be on
    // before the caption is rewritten.
    label->Change = [&] { suppressedDuringChange = Shared.SuppressInput; };
    float v = 150;
    CheckInputRange(v, 100.0, RangeMaxMagnitude);
    EXPECT_TRUE(suppressedDuringChange);
}

TEST_F(RangeCheckTest, TheLabelShowsTheCorrectedValueWhileTheMessageIsUp)
{
    // What the entry wrote into the label before the check: no number, or a
    // number nobody typed (single precision of 99999999999).
    const struct {
        const char* shownByTheEntry;
        double entered;
        double limit;
        const char* corrected;
    } cases[] = {
        { "Infinity", std::numeric_limits<double>::infinity(), 9999999, "9999999" },
        { "99999997952", 99999999999.0, 9999999, "9999999" },
    };
    for (const auto& c : cases) {
        label->setCaption(QString::fromLatin1(c.shownByTheEntry));
        QStringList shownWhileUp;
        // The responder reads the caption while the box is up. The corrected text must already be
        // in the label, replacing "Infinity" or 99999997952, before the message shows.
        vb::setMessageBoxResponder([&](const QString&, int, const QString&) {
            shownWhileUp.append(label->Caption());
            return int(vb::vbOK);
        });
        double v = c.entered;
        CheckInputRange(v, c.limit, RangeMaxMagnitude);
        EXPECT_EQ(shownWhileUp, QStringList { QString::fromLatin1(c.corrected) }) << c.shownByTheEntry;
        EXPECT_EQ(label->Caption(), QString::fromLatin1(c.corrected));
    }
}

TEST_F(RangeCheckTest, IntegerVariablesTakeTheRoundedCorrection)
{
    MessageRecorder recorder;
    int16_t v = 500;
    // 99.5 is corrected to the integer 100. A limit of 40000 does not fit an int16_t, so the
    // min-magnitude correction throws.
    CheckInputRange(v, 99.5, RangeMaxMagnitude);
    EXPECT_EQ(v, 100); // halves go to the even integer
    int16_t w = 5;
    EXPECT_THROW(CheckInputRange(w, 40000.0, RangeMinMagnitude), vb::VbError);
}

struct TextCase {
    QString text;
    double limit;
    int16_t mode;
    QString expected;
    bool reported;
};

// A number kept as text is compared by its leading number and corrected in
// the form it was typed in; a text without a number passes.
TEST_F(RangeCheckTest, TextFieldsAreCheckedByTheirLeadingNumber)
{
    // The leading number decides. "2E12" is over 1e11 and becomes "1E+11", keeping exponent form,
    // while plain digits stay plain ("100000000000"). "123E-2" is 1.23 and lies inside both
    // ranges. "E5", "" and "abc" have no leading number and pass unreported.
    const TextCase cases[] = {
        { "2E12", 1e11, RangeMaxMagnitudeNegative, "1E+11", true },
        { "-3E14", 1e11, RangeMaxMagnitudeNegative, "-1E+11", true },
        { "1E-15", 1e-11, RangeMinMagnitude, "1E-11", true },
        { "2.5e20", 1e11, RangeMaxMagnitudeNegative, "1E+11", true },
        { "200000000000000", 1e11, RangeMaxMagnitudeNegative, "100000000000", true },
        { "123E-2", 1e11, RangeMaxMagnitudeNegative, "123E-2", false },
        { "123E-2", 1e-11, RangeMinMagnitude, "123E-2", false },
        { "E5", 1e-11, RangeMinMagnitude, "E5", false },
        { "", 1e-11, RangeMinMagnitude, "", false },
        { "abc", 1e11, RangeMaxMagnitudeNegative, "abc", false },
    };
    for (const TextCase& c : cases) {
        MessageRecorder recorder;
        QString text = c.text;
        CheckInputRange(text, c.limit, c.mode);
        EXPECT_EQ(text, c.expected) << c.text.toStdString();
        EXPECT_EQ(recorder.messages().size(), c.reported ? 1u : 0u) << c.text.toStdString();
        if (c.reported) {
            EXPECT_EQ(recorder.messages()[0].title, QStringLiteral("Input range limited."));
        }
    }
}

TEST_F(RangeCheckTest, KindComesFromTheInstalledReader)
{
    // An installed reader takes precedence over Shared.InputType. Installing an empty one falls
    // back to the "Decimal No." set in SetUp.
    setInputKindReader([] { return QStringLiteral("From heading."); });
    EXPECT_EQ(currentInputKind(), QStringLiteral("From heading."));
    setInputKindReader({});
    EXPECT_EQ(currentInputKind(), QStringLiteral("Decimal No."));
}

} // namespace

} // namespace TEST_FILE
