// The Curves and Angle Conversion window: its prompts and checks, the three
// curves, the combined sine curves, and the hatched circles of the angle
// conversions.
#include "tests/support/ClearPlaces.h"
#include "tests/support/TextInk.h"
#include "tests/support/TopicTestSupport.h"

#include "frame/ToolbarActions.h"
#include "shell/MDIForm1.h"

#include "platform/PictureBox.h"
#include "topics/graphs/CurvesAngleConversion.h"

#include <vector>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;

// The x offset the drawing is read with; expected x values add it, as 100 + Offset for the curve's
// start.
constexpr int Offset = 50;

class CurvesAngleConversionTest : public TopicsTest {
protected:
    // Each helper reaches the one window instance, so the tests share it across sub-topics.
    static CurvesAngleConversion& w() { return CurvesAngleConversion::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    // Reads text drawn on the picture at Offset and at the topic scale.
    static PictureReading drawing() { return { pic(), Offset, float(drawn::TopicScale) }; }
    // The text on line y of the calculation box, read at scale 1.
    static QString calcLine(int y) { return drawn::line(calc(), y, std::nullopt, 1.0); }
    // The text of the last message shown, or an empty string if none was.
    QString lastMessage() const { return messages.messages().empty() ? QString() : messages.messages().back().text; }

    // The first 90 of them: a curve (the root sign after it shares its colour).
    static std::vector<vb::PictureOp> curve(int32_t colour)
    {
        auto out = drawn::linesOf(pic(), colour);
        if (out.size() > 90)
            out.resize(90);
        return out;
    }
};

struct SetUpCase {
    int subTopic;
    QString heading;
    QStringList prompts;
    // The value shown beside each prompt after opening, with positive degrees padded by a space,
    // as " 45°".
    QStringList labels;
};

TEST_F(CurvesAngleConversionTest, EverySubTopicSetsItsPromptsAndResetsTheValues)
{
    const SetUpCase cases[] = {
        { 0, "Sine Curve.", { "Peak Amplitude", "Phase angle" }, { "75cm", " 45°" } },
        { 1, "Combining Sine Curves.", { "Sine Curve A", "Sine Curve B", "angle A, B" }, { "5cm", "10cm", " 45°" } },
        { 2, "Cosine Curve.", { "Peak Amplitude", "Phase angle" }, { "75cm", " 45°" } },
        { 3, "Tangent Curve.", { "Phase angle" }, { " 45°" } },
        { 4, "Degrees to Radians.", { "angle ø" }, { " 45°" } },
        { 5, "Radians to Degrees.", { "ø in Radians" }, { "2.30" } },
    };
    for (const SetUpCase& c : cases) {
        // Set to other values first, so the checks show that opening the sub-topic puts back the
        // defaults.
        w().PeakAmplitude = 3;
        w().AngleRadians = 1;
        openSubTopic(w(), c.subTopic);
        EXPECT_EQ(w().Caption(), QStringLiteral("CURVES AND ANGLE CONVERSION:   ") + c.heading);
        for (int i = 0; i < c.prompts.size(); ++i) {
            EXPECT_EQ(prompt(w(), i), c.prompts[i]) << c.subTopic;
            EXPECT_EQ(label(w(), i), c.labels[i]) << c.subTopic;
        }
        // The select button one past the last prompt must be hidden.
        EXPECT_TRUE((*w().SelectButton())(int(c.prompts.size())).isHidden()) << c.subTopic;
        EXPECT_EQ(Shared.ToolbarMask(76), 15) << c.subTopic;
    }
    // Each opening set the amplitude back to 75, whatever was set before.
    EXPECT_EQ(w().PeakAmplitude, 75);
    // Radians to degrees stores the degrees it drew.
    EXPECT_FLOAT_EQ(w().AngleRadians, 2.3f);
    // The last case opened sub-topic 5: 2.3 × 57.3 = 131.79.
    EXPECT_NEAR(w().AngleDegrees, 131.79, 1e-3);
}

struct EntryCase {
    int subTopic;
    int index;
    QString typed;
    // A pointer to member, so one loop checks whichever value the entry feeds.
    float CurvesAngleConversion::*field;
    float stored;
    QString message; // empty: none
};

TEST_F(CurvesAngleConversionTest, EntriesAreStoredAndLimited)
{
    const QString restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
    // Over-limit angles are restricted with a message naming the limit as the label shows it ("
    // 90°", "-360°", "6.28"); a value at the limit, as 80 for the tangent, gives none, and
    // negative amplitudes are stored as their size without a message.
    const EntryCase cases[] = {
        { 1, 2, "120", &CurvesAngleConversion::AngleAB, 90, restricted + " 90°" },
        { 3, 0, "85", &CurvesAngleConversion::PhaseAngle, 80, restricted + " 80°" },
        { 3, 0, "80", &CurvesAngleConversion::PhaseAngle, 80, {} },
        { 0, 0, "-30", &CurvesAngleConversion::PeakAmplitude, 30, {} },
        { 1, 1, "-12", &CurvesAngleConversion::AmplitudeB, 12, {} },
        // Sine and cosine phases have no limit of the window's own.
        { 0, 1, "350", &CurvesAngleConversion::PhaseAngle, 350, {} },
        { 4, 0, "-400", &CurvesAngleConversion::AngleDegrees, -360, restricted + "-360°" },
        { 5, 0, "7", &CurvesAngleConversion::AngleRadians, 6.28f, restricted + "6.28" },
        { 5, 0, "-1.5", &CurvesAngleConversion::AngleRadians, -1.5f, {} },
    };
    for (const EntryCase& c : cases) {
        openSubTopic(w(), c.subTopic);
        // Cleared after opening, so lastMessage reports only this entry.
        messages.clear();
        typeValue(w(), c.index, c.typed);
        EXPECT_FLOAT_EQ(w().*c.field, c.stored) << c.typed.toStdString();
        EXPECT_EQ(lastMessage(), c.message) << c.typed.toStdString();
    }
}

TEST_F(CurvesAngleConversionTest, SineCurveAtTheDefaults)
{
    openSubTopic(w(), 0);
    // 75 × sin 45° = 75 × 0.7071 = 53.03, which the text and the three calculation lines show.
    EXPECT_EQ(drawing().textOf(350, 30), QStringLiteral("Peak amplitude = 75cm"));
    EXPECT_EQ(drawing().textOf(350, 60), QStringLiteral("angle ø =  45°"));
    EXPECT_EQ(drawing().textOf(350, 90), QStringLiteral("Amplitude at  45° = 53.03cm"));
    EXPECT_EQ(calcLine(15), QStringLiteral("= Sin(45) × 75"));
    EXPECT_EQ(calcLine(40), QStringLiteral("= 0.71 × 75"));
    EXPECT_EQ(calcLine(65), QStringLiteral("= 53.03cm"));
    // 90 segments in red; the peak at 90 degrees stands 87.9 units up.
    const auto curve = drawn::linesOf(pic(), 12);
    // Ninety segments span x 100 to 280, 2 units each; with 45° at 122.5 a degree is half a unit.
    ASSERT_EQ(curve.size(), 90u);
    EXPECT_NEAR(curve.front().p1.x(), 100 + Offset, 1e-3);
    EXPECT_NEAR(curve.back().p2.x(), 280 + Offset, 1e-3);
    // Heights are measured up from the axis at 140 and scaled: a picture y is (140 - height) ×
    // TopicScale.
    EXPECT_NEAR(curve[21].p2.y(), (140 - 87.87) * drawn::TopicScale, 0.1);
    // The dotted marker rises to the value at 45 degrees, then runs to the y axis.
    const auto marker = drawn::linesOf(pic(), 2);
    ASSERT_EQ(marker.size(), 2u);
    EXPECT_EQ(marker[0].style, 2);
    EXPECT_NEAR(marker[0].p1.x(), 122.5 + Offset, 1e-3);
    // The marker's 62.13 and the curve's 87.87 are both the amplitude times about 1.1716 (53.03 ×
    // 1.1716 and 75 × 1.1716), so drawn heights follow the amplitude.
    EXPECT_NEAR(marker[0].p2.y(), (140 - 62.13) * drawn::TopicScale, 0.1);
    EXPECT_NEAR(marker[1].p2.x(), 100 + Offset, 1e-3);
}

TEST_F(CurvesAngleConversionTest, CosineAndTangentCurves)
{
    openSubTopic(w(), 2);
    EXPECT_EQ(drawing().textOf(400, 90), QStringLiteral("Amplitude at  45° = 53.03cm"));
    EXPECT_EQ(calcLine(15), QStringLiteral("= Cos(45) × 75"));
    // The cosine writes the amplitude as 75.00 where the sine writes 75.
    EXPECT_EQ(calcLine(40), QStringLiteral("= 0.71 × 75.00"));
    EXPECT_EQ(calcLine(65), QStringLiteral("= 53.03cm"));
    // The step up from the axis is drawn in white, the rest of the curve in blue.
    EXPECT_EQ(drawn::linesOf(pic(), 1).size(), 89u);
    ASSERT_FALSE(drawn::linesOf(pic(), 15).empty());
    // The white segments begin on the axis at y 140.
    EXPECT_NEAR(drawn::linesOf(pic(), 15).front().p1.y(), 140 * drawn::TopicScale, 1e-3);

    openSubTopic(w(), 3);
    // Tangent at 80°: tan 80° = 5.67, times the Y scale of 10 gives 56.71.
    enterValue(w(), 0, QStringLiteral("80"));
    EXPECT_EQ(drawing().textOf(400, 30), QStringLiteral("Y Scale = 10"));
    EXPECT_EQ(drawing().textOf(400, 70), QStringLiteral("Amplitude at  80° = 56.71cm"));
    EXPECT_EQ(calcLine(15), QStringLiteral("= Tan(80) × 10"));
    EXPECT_EQ(calcLine(40), QStringLiteral("= 5.67 × 10"));
    EXPECT_EQ(calcLine(65), QStringLiteral("= 56.71cm"));
    // The white box below the curve hides its steep parts.
    const auto boxes = pic()->ops(Kind::FilledBox);
    // One filled box, in palette colour 15.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].colour, paletteColour(15));
}

TEST_F(CurvesAngleConversionTest, NoAmplitudeDrawsEverythingOnTheAxis)
{
    openSubTopic(w(), 0);
    // With no amplitude each red segment ends on the axis at y 140.
    enterValue(w(), 0, QStringLiteral("0"));
    EXPECT_EQ(drawing().textOf(350, 90), QStringLiteral("Amplitude at  45° = 0cm"));
    for (const auto& op : drawn::linesOf(pic(), 12))
        EXPECT_NEAR(op.p2.y(), 140 * drawn::TopicScale, 1e-3);
}

TEST_F(CurvesAngleConversionTest, CombinedSineCurvesAtTheDefaults)
{
    openSubTopic(w(), 1);
    // Worked: A = 5 at 45° and B = 10 give 5 × cos 45 + 10 = 13.54 across and 5 × sin 45 = 3.54
    // up; √(13.54² + 3.54²) = 13.99 and atan(3.54 / 13.54) = 14.64°.
    EXPECT_EQ(drawing().textOf(350, 80), QStringLiteral("Resultant Amplitude = 13.99cm"));
    EXPECT_EQ(drawing().textOf(350, 100), QStringLiteral("Resultant angle. = 14.64°"));
    EXPECT_TRUE(calcLine(15).endsWith(QStringLiteral("Sin(45) × 5 = 3.54")));
    EXPECT_TRUE(calcLine(40).endsWith(QStringLiteral("(Cos(45) × 5 ) + 10 = 13.54")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 13.99cm")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral(") = 14.64°")));
    // Curve A is the one turned through the angle: it starts 22.5 units right
    // of curve B, and the resultant, their sum, 7.3 units right of it.
    const auto curveA = curve(12);
    const auto curveB = curve(5);
    const auto resultant = curve(2);
    ASSERT_EQ(curveA.size(), 90u);
    ASSERT_EQ(curveB.size(), 90u);
    ASSERT_EQ(resultant.size(), 90u);
    EXPECT_NEAR(curveB.front().p1.x(), 50 + Offset, 1e-3);
    // At half a unit per degree, 45° is 22.5 units and the resultant's 14.64° is 7.32.
    EXPECT_NEAR(curveA.front().p1.x() - curveB.front().p1.x(), 22.5, 1e-3);
    EXPECT_NEAR(resultant.front().p1.x() - curveB.front().p1.x(), 7.32, 0.01);
}

// Long amplitudes move the column of values beside the curves left just so it
// ends at the edge, at the first size and one Scale Up larger.
TEST_F(CurvesAngleConversionTest, LongAmplitudesKeepTheValuesInsideThePicture)
{
    // Loads the main form so the toolbar's Scale Up and Scale Down act.
    MDIForm1::instance().Load();
    const QString nines = QStringLiteral("999999999999999");
    for (bool larger : { false, true }) {
        // Fifteen nines in curve A's amplitude, in curve B's, or in all three prompts including
        // the angle.
        for (const std::vector<int>& prompts : std::vector<std::vector<int>> { { 0 }, { 1 }, { 0, 1, 2 } }) {
            SCOPED_TRACE(testing::Message()
                << (larger ? "larger" : "first size") << " prompts " << prompts.size() << " from " << prompts.front());
            openSubTopic(w(), 1);
            // Scale Up only while the zoom is below 1, so each larger pass is checked one step up.
            if (larger && Shared.DisplayZoom < 1)
                ToolbarButtonAction(toolbar::ScaleUp);
            for (int prompt : prompts)
                enterValue(w(), prompt, nines);
            // A superscript's ink may touch its base's within a pixel.
            EXPECT_EQ(textsOutsideOrOver(*pic(), 1), QStringList {});
        }
    }
    // Undoes the Scale Up for the tests that follow.
    ToolbarButtonAction(toolbar::ScaleDown);
}

// The cosine's values stand further right than the sine's: a long amplitude
// at a full turn moves the column left just so it ends at the edge.
TEST_F(CurvesAngleConversionTest, TheCosinesValuesStayInsideWithLongEntries)
{
    const ClearPlace places[] = {
        { 2, { { 0, "999999999999999" }, { 1, "999999999999999" } }, false },
        { 2, { { 0, "999999999999999" }, { 1, "999999999999999" } }, true },
    };
    // The two places differ only in their flag.
    for (const ClearPlace& place : places) {
        SCOPED_TRACE(testing::Message() << place);
        EXPECT_EQ(textsOutsideOrOverAt(w(), place), QStringList {});
    }
}

TEST_F(CurvesAngleConversionTest, DegreesToRadiansOnTheCrossHatchedCircle)
{
    openSubTopic(w(), 4);
    // 45 / 57.3 = 0.785, shown as 0.79.
    EXPECT_EQ(drawing().textOf(400, 50), QStringLiteral("Degrees =  45°"));
    EXPECT_EQ(drawing().textOf(400, 80), QStringLiteral("Radians = 0.79"));
    // The label, 45 over 57.3, then the answer after the fraction.
    const auto calcLabel = drawn::textAt(calc(), 10, 25, 1.0);
    ASSERT_TRUE(calcLabel);
    EXPECT_EQ(calcLabel->text, QStringLiteral("Radians  ="));
    const auto ops = calc()->ops(Kind::Text);
    // Four texts: the label, 45 over 57.3 as a fraction, and the answer.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[1].text, QStringLiteral("45"));
    EXPECT_EQ(ops[2].text, QStringLiteral("57.3"));
    // The denominator stands lower than the numerator, and the answer sits right of the fraction
    // on the label's line at y 25.
    EXPECT_LT(ops[1].p1.y(), ops[2].p1.y());
    EXPECT_EQ(ops[3].text, QStringLiteral("= 0.79"));
    EXPECT_GT(ops[3].p1.x(), ops[1].p1.x());
    EXPECT_NEAR(ops[3].p1.y(), 25, 0.6);

    const auto circles = pic()->ops(Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // The circle is filled in palette colour 14 with fill style 7, the slice solid, style 0, in
    // colour 12.
    EXPECT_TRUE(circles[0].filled);
    EXPECT_EQ(circles[0].fillColour, paletteColour(14));
    EXPECT_EQ(circles[0].fillStyle, 7);
    const auto slices = pic()->ops(Kind::Arc);
    ASSERT_EQ(slices.size(), 1u);
    EXPECT_TRUE(slices[0].filled);
    EXPECT_EQ(slices[0].fillColour, paletteColour(12));
    EXPECT_EQ(slices[0].fillStyle, 0);
    // The slice ends at minus the angle in radians: -45 × 0.017453292 = -0.785.
    EXPECT_NEAR(slices[0].end, -45 * 0.017453292, 1e-6);

    enterValue(w(), 0, QStringLiteral("360"));
    EXPECT_EQ(drawing().textOf(400, 80), QStringLiteral("Radians = 6.28"));
    ASSERT_EQ(pic()->ops(Kind::Arc).size(), 1u);
    // 360° gives 6.28 radians and a slice ending at -2π.
    EXPECT_NEAR(pic()->ops(Kind::Arc)[0].end, -2 * M_PI, 1e-4);

    // No angle: no slice, only the black radius.
    enterValue(w(), 0, QStringLiteral("0"));
    EXPECT_EQ(drawing().textOf(400, 80), QStringLiteral("Radians = 0"));
    EXPECT_TRUE(pic()->ops(Kind::Arc).empty());
    // AngleRadians is stored as 0 and no slice is drawn.
    EXPECT_EQ(w().AngleRadians, 0);
}

TEST_F(CurvesAngleConversionTest, RadiansToDegreesOnTheHatchedCircle)
{
    openSubTopic(w(), 5);
    EXPECT_EQ(drawing().textOf(400, 50), QStringLiteral("Radians = 2.30"));
    // 2.30 × 57.3 = 131.79.
    EXPECT_EQ(drawing().textOf(400, 80), QStringLiteral("Degrees = 131.79°"));
    EXPECT_EQ(calcLine(25), QStringLiteral("Degrees = 2.30 × 57.3= 131.79°"));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 131.79°")));
    EXPECT_NEAR(w().AngleDegrees, 131.79, 1e-3);

    const auto circles = pic()->ops(Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // Here the circle uses colour 13 and style 4, and the slice takes colour 1 for both outline
    // and fill.
    EXPECT_EQ(circles[0].fillColour, paletteColour(13));
    EXPECT_EQ(circles[0].fillStyle, 4);
    const auto slices = pic()->ops(Kind::Arc);
    ASSERT_EQ(slices.size(), 1u);
    EXPECT_EQ(slices[0].fillColour, paletteColour(1));
    EXPECT_EQ(slices[0].colour, paletteColour(1));
    EXPECT_EQ(slices[0].fillStyle, 0);

    enterValue(w(), 0, QStringLiteral("0"));
    // At 0 radians no slice is drawn.
    EXPECT_TRUE(pic()->ops(Kind::Arc).empty());
}

TEST_F(CurvesAngleConversionTest, TopicNotes)
{
    // Combining sine curves puts the phase note in the fourth paragraph.
    openSubTopic(w(), 1);
    w().TheoryButton();
    EXPECT_EQ(
        Shared.TheoryText4, QStringLiteral("The resultant phase will shift towards the greater amplitude sine curve."));
    // Both conversions share the radian note in the third paragraph and leave the fourth empty.
    for (int subTopic : { 4, 5 }) {
        openSubTopic(w(), subTopic);
        w().TheoryButton();
        EXPECT_EQ(Shared.TheoryText3,
            QStringLiteral("A radian is the angle produced when the arc of a circle equals the length of the radius."));
        EXPECT_TRUE(Shared.TheoryText4.isEmpty());
    }
}

} // namespace

} // namespace TEST_FILE
