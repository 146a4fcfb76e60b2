// The eight drawings of the complex numbers window at their defaults and at
// the values that change their course: texts with their places, colours and
// weights, the working on the calculations panel, and the phasors' directions.
#include "tests/support/StyledTexts.h"
#include "tests/support/TopicTestSupport.h"

#include "topics/unlisted/ComplexNumbers.h"

#include <cmath>
#include <functional>

namespace TEST_FILE {

namespace {

using Kind = vb::PictureOp::Kind;
using drawn::StyledText;

// The picture is drawn 60 to the right of the layout x values the tests give, so
// expectPictureTexts and linesFrom add this offset.
constexpr int Offset = 60;
// This is the picture's vertical stretch: a layout y times 1.28 gives the drawn y in linesFrom and
// in the base stroke check.
constexpr double Scale = 1.28;

class ComplexDrawingsTest : public TopicsTest {
protected:
    static ComplexNumbers& w() { return ComplexNumbers::instance(); }
    static vb::PictureBox* pic() { return w().Picture1(); }
    static vb::PictureBox* calc() { return w().Calcbox(); }

    // A text at (x, y) of the picture's layout (before the offset).
    static void expectPictureTexts(std::initializer_list<StyledText> rows)
    {
        // Each row is a copy, so the offset is added without changing the list passed in.
        for (StyledText row : rows) {
            row.x += Offset;
            drawn::expectStyledText(pic(), row);
        }
    }
    // A text of the calculations panel (offset 0, scale 1).
    static void expectCalcText(int x, int y, const QString& text)
    {
        const auto op = drawn::textAt(calc(), x, y, 1.0);
        // As in any gtest helper, a failing ASSERT here returns only from this helper; the calling
        // test goes on.
        ASSERT_TRUE(op.has_value()) << "nothing at " << x << ", " << y << ": " << text.toStdString();
        EXPECT_EQ(op->text, text);
        // Every text of the working is expected in palette colour 9.
        EXPECT_EQ(op->colour, paletteColour(9));
    }
    // The lines of a colour that start at a point of the picture's layout.
    static std::vector<vb::PictureOp> linesFrom(int x, int y, int32_t colour)
    {
        std::vector<vb::PictureOp> out;
        // A line counts when its colour matches and its start lies within 0.6 of (x + Offset, y ×
        // Scale).
        for (const auto& op : pic()->ops(Kind::Line))
            if (op.colour == paletteColour(colour) && std::fabs(op.p1.x() - (x + Offset)) < 0.6
                && std::fabs(op.p1.y() - y * Scale) < 0.6)
                out.push_back(op);
        return out;
    }
    // The phasor of a colour from an origin: its length on the picture and its
    // angle, anticlockwise from +r.
    static void expectPhasor(int x, int y, int32_t colour, double length, double degrees)
    {
        const auto lines = linesFrom(x, y, colour);
        ASSERT_FALSE(lines.empty()) << "no phasor in colour " << colour;
        // The first matching line is taken as the phasor.
        const QPointF d = lines.front().p2 - lines.front().p1;
        EXPECT_NEAR(std::hypot(d.x(), d.y()), length, 0.5);
        // y is negated because the picture's y grows downward. A step of (0, -100) therefore reads
        // as 90°, and angles past 180 come back negative.
        EXPECT_NEAR(std::atan2(-d.y(), d.x()) * 180 / M_PI, degrees, 0.5);
    }
};

// The origin of the phasor diagrams in sub-topics 0 to 5; FrameX and FrameY are the origin used in
// sub-topics 6 and 7.
constexpr int OriginX = 200, OriginY = 140;
constexpr int FrameX = 430, FrameY = 220;

TEST_F(ComplexDrawingsTest, PolarToRectangularAtTheDefaults)
{
    // At the defaults of 6.2 at 45°, r = j = 6.2 × 0.71 = 4.38, and the phasor is drawn 100 long.
    openSubTopic(w(), 0);
    expectPictureTexts({
        { 400, 60, "Polar Amplitude = 6.2", 1, 8, true, false },
        { 400, 80, "Phase Angle =  45°", 9, 8, true, false },
        { 400, 100, "Polar form = 6.2", 6, 8, true, false },
        { 280, 240, "Rectangular form = 4.38 +j4.38", 12, 8, true, false },
        { -20, 270, "r = Polar Amplitude × Cos ø", 2, 8, true, false },
        { -20, 290, "j = Polar Amplitude × Sin ø", 5, 8, true, false },
        { 200, 25, "+j", 0, 8, true, false },
        { 320, 135, "+r", 0, 8, true, false },
    });
    expectPhasor(OriginX, OriginY, 1, 100, 45);
    EXPECT_EQ(calc()->height(), 148);
    expectCalcText(10, 15, QStringLiteral("r = V * Cos ø = 6.20 × 0.71 = 4.38"));
    expectCalcText(10, 45, QStringLiteral("j = V × Sin ø = 6.20 × 0.71 = +j4.38"));
    expectCalcText(10, 70, QStringLiteral("= 4.38 +j4.38"));
}

TEST_F(ComplexDrawingsTest, ThePolarFormWritesItsAngleOverTheSignsBaseStroke)
{
    openSubTopic(w(), 0);
    // The amplitude text of the polar form, at layout (400, 100).
    const auto amplitude = drawn::textAt(pic(), 400 + Offset, 100);
    ASSERT_TRUE(amplitude.has_value());
    // The base stroke, 20 long, of the sign in the form's colour 6.
    std::optional<vb::PictureOp> base;
    for (const auto& op : pic()->ops(Kind::Line))
        if (op.colour == paletteColour(6) && std::fabs(op.p2.x() - op.p1.x() - 20) < 0.01 && op.p1.y() == op.p2.y())
            base = op;
    ASSERT_TRUE(base.has_value());
    EXPECT_GT(base->p1.x(), amplitude->p1.x());
    // It lies at layout y 100 + 15, stretched: 115 × 1.28 = 147.2.
    EXPECT_NEAR(base->p1.y(), 100 * Scale + 15 * Scale, 0.6);
    // The angle is read 13 to the left of the stroke's end and must be bold.
    const auto angle = drawn::textAt(pic(), int(base->p2.x()) - 13, 100);
    ASSERT_TRUE(angle.has_value());
    EXPECT_EQ(angle->text, QStringLiteral("45°"));
    EXPECT_TRUE(angle->font.bold);
}

TEST_F(ComplexDrawingsTest, RectangularToPolarStepsIntoTheQuadrant)
{
    // The defaults are (-2.6, +j5.4): the amplitude is √(6.76 + 29.16) = 5.99, and the angle
    // -64.29 is stepped by + 180 to 115.71.
    openSubTopic(w(), 1);
    expectPictureTexts({
        { 400, 60, "Real No. = (-2.6)", 9, 8, true, false },
        { 400, 80, "Imaginary No. = +j5.4", 12, 8, true, false },
        { 400, 100, "Rectangular form. = (-2.6) +j5.4", 8, 8, true, false },
        { 400, 120, "Amplitude = 5.99", 1, 8, true, false },
        { 400, 140, "Phase Angle = 115.71°", 6, 8, true, false },
        { 300, 285, "Note. Angles are calculated from +r as 0°", 0, 8, true, false },
        { -20, 200, "±r = Real Number.", 9, 8, true, false },
    });
    // The last six characters of the picture's row at 290 carry the quadrant step.
    EXPECT_EQ(drawn::line(pic(), 290, 6).right(6), QStringLiteral("+ 180°"));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= -64.29° + 180° = 115.71°")));
    expectPhasor(OriginX, OriginY, 1, 100, 115.71);

    // (-3, -4) is stepped the other way: 53.13 - 180 = -126.87.
    drawWith(w(), 1, [] {
        w().RealPart = -3;
        w().ImaginaryPart = -4;
    });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Phase Angle = -126.87°")));
    EXPECT_EQ(drawn::line(pic(), 290, 6).right(6), QStringLiteral("- 180°"));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 53.13° - 180°")));

    // A positive real part takes no step, so the row mentions no 180.
    drawWith(w(), 1, [] {
        w().RealPart = 3;
        w().ImaginaryPart = 4;
    });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Phase Angle = 53.13°")));
    EXPECT_FALSE(drawn::line(pic(), 290, 6).contains(QStringLiteral("180")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 53.13°")));
}

TEST_F(ComplexDrawingsTest, ATypedRealPartOfZeroStaysZeroAndPointsAlongJ)
{
    openSubTopic(w(), 1);
    // j is entered as 5 first, so when the real part of 0 is entered the phasor is known to point
    // straight up, at 90° and 5.0 long.
    enterValue(w(), 1, QStringLiteral("5"));
    enterValue(w(), 0, QStringLiteral("0"));
    EXPECT_EQ(w().RealPart, 0.0f);
    EXPECT_EQ(label(w(), 0), QStringLiteral("0"));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Amplitude = 5.0")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Phase Angle =  90°")));
    expectPhasor(OriginX, OriginY, 1, 100, 90);
    // results() redraws the results, and the real part of 0 is written as ".0".
    w().results();
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Real No. = .0")));
}

// A real part or real sum of 0 is printed as it is, and its angle is the
// phasor's: along j by the sign of j, 0 when j is 0 too.
struct ZeroRealCase {
    int subTopic;
    std::function<void()> values;
    std::vector<const char*> pictureTexts;
    std::vector<const char*> calcTexts;
    // The polar form on the calculations panel: its text and the angle written
    // after the angle sign, joined.
    const char* polarLine;
    // The row on the panel where the polar form is read.
    int calcPolarY;
    double length, angle; // of the result's phasor, colour `phasorColour`
    int32_t phasorColour;
};

TEST_F(ComplexDrawingsTest, ZeroRealPartsAndSumsArePrintedAsTheyAre)
{
    // The cases are a real part of 0 with j of ±5; a sum 3 + (-3) with -2.5 + 7.3 = 4.8; a
    // difference 3 - 3 with -2.5 - 7.3 = -9.8; and all zeros. The sum's phasor is 4.8 × 300 /
    // (3.91 + 7.89 + 4.8) = 86.8 long.
    const ZeroRealCase cases[] = {
        { 1,
            [] {
                w().RealPart = 0;
                w().ImaginaryPart = 5;
            },
            { "Real No. = .0", "Rectangular form. = .0 +j5.0", "Amplitude = 5.0", "Phase Angle =  90°" },
            { "= 5.0", "=  90°" }, "Polar form = 5.090°", 90, 100, 90, 1 },
        { 1,
            [] {
                w().RealPart = 0;
                w().ImaginaryPart = -5;
            },
            { "Amplitude = 5.0", "Phase Angle = -90°" }, { "= -90°" }, "Polar form = 5.0-90°", 90, 100, -90, 1 },
        { 2,
            [] {
                w().FirstReal = 3;
                w().SecondReal = -3;
            },
            { "Result = .0 +j4.8", "Polar form = 4.8" },
            { "Resultant real value = 3.0 + (-3.0) = .0", "Rectangular Result = .0 +j4.8" }, "Polar form = 4.890°", 100,
            4.8 * 300 / (std::hypot(3, 2.5) + std::hypot(3, 7.3) + 4.8), 90, 6 },
        { 3,
            [] {
                w().FirstReal = 3;
                w().SecondReal = 3;
            },
            { "Result = .0 -j9.8", "Polar form = 9.8" },
            { "Resultant real value = 3.0 - 3.0 = .0", "Rectangular Result = .0 -j9.8" }, "Polar form = 9.8-90°", 100,
            9.8 * 300 / (std::hypot(3, 2.5) + std::hypot(3, 7.3) + 9.8), -90, 2 },
        { 2,
            [] {
                w().FirstReal = 0;
                w().FirstImaginary = 0;
                w().SecondReal = 0;
                w().SecondImaginary = 0;
            },
            { "Result = .0 +j.0" },
            { "Resultant real value = .0 + .0 = .0", "Resultant imaginary value = +j.0 + +j.0 = +j.0" },
            "Polar form = .00°", 100, 0, 0, 6 },
    };
    for (const ZeroRealCase& c : cases) {
        // drawWith sets each case's values and then draws its sub-topic.
        drawWith(w(), c.subTopic, c.values);
        SCOPED_TRACE(c.pictureTexts.front());
        for (const char* text : c.pictureTexts)
            EXPECT_TRUE(drawn::hasText(pic(), QString::fromUtf8(text))) << text;
        for (const char* text : c.calcTexts)
            EXPECT_TRUE(drawn::hasText(calc(), QString::fromUtf8(text))) << text;
        for (const auto& op : pic()->ops(Kind::Text))
            EXPECT_FALSE(op.text.contains(QStringLiteral("1.0"))) << op.text.toStdString();
        // The polar form's angle: the text written over the sign's base stroke.
        const QString polar = drawn::line(calc(), c.calcPolarY, std::nullopt, 1.0);
        EXPECT_EQ(polar, QString::fromUtf8(c.polarLine));
        // A result of length 0 has no phasor to find, so the all-zero case skips that check.
        if (c.length != 0)
            expectPhasor(OriginX, OriginY, c.phasorColour, c.length, c.angle);
    }
}

TEST_F(ComplexDrawingsTest, ANegativeRealPartIsLabelledInOnePairOfBrackets)
{
    // 6.2 × cos 120 = -3.1 and 6.2 × sin 120 = 5.37. The negative real part is expected in exactly
    // one pair of brackets, even inside the bracketed label.
    drawWith(w(), 0, [] { w().PhaseAngle = 120; });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Rectangular form = (-3.1) +j5.37")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("(-3.1)")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("(+j5.37)")));
    EXPECT_TRUE(drawn::textsContaining(pic(), QStringLiteral("((")).isEmpty());
}

TEST_F(ComplexDrawingsTest, RectangularAdditionAtTheDefaults)
{
    // At the defaults, 3.3 - j2.5 plus (-6.9) + j7.3 gives (-3.6) + j4.8, with an amplitude of
    // 6.0.
    openSubTopic(w(), 2);
    expectPictureTexts({
        { 400, 40, "1st Real No. = 3.3", 2, 8, true, false },
        { 400, 80, "1st Rectangular No. = 3.3 -j2.5", 2, 8, true, false },
        { 400, 140, "2nd Rectangular No. = (-6.9) +j7.3", 1, 8, true, false },
        { 400, 160, "Result = (-3.6) +j4.8", 6, 8, true, false },
        { 400, 180, "Polar form = 6.0", 12, 8, true, false },
        { -20, 280, "Resultant real value = 1st real No. + 2nd real No.", 6, 8, true, false },
        { -20, 300, "Resultant imaginary value = 1st imaginary No. + 2nd imaginary No.", 6, 8, true, false },
    });
    // One scale for the three phasors: together they are 300 long.
    const double scale = 300 / (4.140048 + 10.044899 + 6.0);
    // The angles are atan2(-2.5, 3.3) = -37.15, atan2(7.3, -6.9) = 133.39, and atan2(4.8, -3.6) =
    // 126.87.
    expectPhasor(OriginX, OriginY, 2, 4.140048 * scale, -37.146);
    expectPhasor(OriginX, OriginY, 1, 10.044899 * scale, 133.3865);
    expectPhasor(OriginX, OriginY, 6, 6.0 * scale, 126.87);
    expectCalcText(10, 25, QStringLiteral("Resultant real value = 3.3 + (-6.9) = (-3.6)"));
    expectCalcText(10, 50, QStringLiteral("Resultant imaginary value = -j2.5 + +j7.3 = +j4.8"));
    expectCalcText(10, 75, QStringLiteral("Rectangular Result = (-3.6) +j4.8"));
    expectCalcText(10, 100, QStringLiteral("Polar form = 6.0"));
}

TEST_F(ComplexDrawingsTest, APhasorWithARealPartOfZeroPointsAlongJ)
{
    // FirstReal of 0 keeps the default j of -2.5, so the first phasor is vertical and its end lies
    // lower on the picture.
    drawWith(w(), 2, [] { w().FirstReal = 0; });
    const auto lines = linesFrom(OriginX, OriginY, 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines.front().p2.x(), lines.front().p1.x(), 0.01);
    EXPECT_GT(lines.front().p2.y(), lines.front().p1.y()); // down the picture: -90°

    // In subtraction, a second number of 0 + j4 is drawn in colour 12 straight up.
    drawWith(w(), 3, [] {
        w().SecondReal = 0;
        w().SecondImaginary = 4;
    });
    const auto second = linesFrom(OriginX, OriginY, 12);
    ASSERT_FALSE(second.empty());
    EXPECT_NEAR(second.front().p2.x(), second.front().p1.x(), 0.01);
    EXPECT_LT(second.front().p2.y(), second.front().p1.y()); // up: 90°
}

TEST_F(ComplexDrawingsTest, SubtractionDrawsTheSecondNumberItself)
{
    // The result is 3.3 - (-6.9) = 10.2 and -2.5 - 7.3 = -9.8, with an amplitude of 14.14. The
    // second number keeps its own angle of 133.39° rather than being turned round.
    openSubTopic(w(), 3);
    expectPictureTexts({
        { 400, 40, "1st Real No. = 3.3", 4, 8, true, false },
        { 400, 100, "2nd Real No. = (-6.9)", 12, 8, true, false },
        { 400, 160, "Result = 10.2 -j9.8", 2, 8, true, false },
        { 400, 180, "Polar form = 14.14", 2, 8, true, false },
        { -20, 280, "Resultant real value = 1st real No - 2nd real No.", 2, 8, true, false },
        { -20, 300, "Resultant imaginary value = 1st imaginary No - 2nd imaginary No.", 2, 8, true, false },
    });
    const double scale = 300 / (4.140048 + 10.044899 + 14.144964);
    expectPhasor(OriginX, OriginY, 12, 10.044899 * scale, 133.3865);
    expectPhasor(OriginX, OriginY, 2, 14.144964 * scale, -43.854);
    expectCalcText(10, 25, QStringLiteral("Resultant real value = 3.3 - (-6.9) = 10.2"));
    expectCalcText(10, 50, QStringLiteral("Resultant imaginary value = -j2.5 - +j7.3 = -j9.8"));
}

TEST_F(ComplexDrawingsTest, MultiplicationAndDivisionInPolarForm)
{
    // 2∠45 × 3∠250 = 6∠295, drawn 6 × 300 / 11 long. Because atan2 gives angles within ±180, it is
    // expected at 295 - 360 = -65.
    openSubTopic(w(), 4);
    expectPictureTexts({
        { 400, 20, "Polar Amplitude A = 2.0", 1, 8, true, false },
        { 400, 80, "Rectangular form 1.41+j1.41", 1, 8, true, false },
        { 400, 100, "Polar Amplitude B = 3.0", 4, 8, true, false },
        { 400, 180, "Resultant Amplitude = 6.0", 12, 8, true, false },
        { 400, 200, "Resultant Phase =  295°", 5, 8, true, false },
        { 400, 240, "Rectangular form 2.54-j5.44", 12, 8, true, false },
        { -20, 280, "Resultant Amplitude = Polar Amplitude A × Polar Amplitude B", 12, 8, true, false },
        { -20, 300, "Resultant Phase = Phase Angle A + Phase Angle B", 5, 8, true, false },
    });
    expectPhasor(OriginX, OriginY, 12, 6 * 300.0 / 11, 295 - 360);
    expectCalcText(10, 25, QStringLiteral("Resultant Amplitude = 2.0 × 3.0 = 6.0"));
    expectCalcText(10, 50, QStringLiteral("Resultant Phase = 45.0 + 250.0 =  295°"));

    // The quotient is 2 / 3 = .67 at 45 - 250 = -205°, and its amplitude is written as a fraction.
    openSubTopic(w(), 5);
    expectPictureTexts({
        { 400, 20, "Polar Amplitude A = 2.0", 9, 8, true, false },
        { 400, 40, "Phase Angle A =  45°", 1, 8, true, false },
        { 400, 100, "Polar Amplitude B = 3.0", 2, 8, true, false },
        { 400, 180, "Resultant Amplitude = .67", 5, 8, true, false },
        { 400, 200, "Resultant Phase = -205°", 12, 8, true, false },
        { 400, 240, "Rectangular form (-.6)+j.28", 5, 8, true, false },
        { -20, 280, "Resultant Amplitude =", 5, 8, true, false },
        { -20, 300, "Resultant Phase = Phase Angle A - Phase Angle B", 12, 8, true, false },
    });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Polar Amplitude A")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Polar Amplitude B")));
    expectCalcText(10, 50, QStringLiteral("Resultant Phase = 45.0 - 250.0 = -205°"));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= .67")));
}

TEST_F(ComplexDrawingsTest, TheRCSeriesAtTheDefaults)
{
    // At the RC defaults the panel is 234 high, Xc = 37.89, Z = 70.96 and the phase is -32.28°.
    openSubTopic(w(), 6);
    EXPECT_EQ(calc()->height(), 234);
    expectPictureTexts({
        { 400, 30, "Frequency = 12Hz", 2, 8, true, false },
        { 400, 45, "Xc = 37.89R", 12, 8, true, false },
        { 400, 60, "Impedance Z = 70.96R", 5, 8, true, false },
        { 400, 75, "Phase Angle -32.28°", 1, 8, true, false },
        { 200, 270, "Polar form = 100V", 3, 8, true, false },
        { -20, 295, "Vr = I × R", 6, 8, true, false },
        { 490, 130, "Rectangular", 0, 8, false, false },
    });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Vc = I × Xc")));
    // The triangle: Vr along from (160, 150), 150 / 97.89 to the ohm.
    const double s = 150 / 97.894034;
    // The Vr side runs level from (160, 150), 60 × s long.
    const auto vr = linesFrom(160, 150, 6);
    ASSERT_FALSE(vr.empty());
    EXPECT_NEAR(vr.front().p2.x() - vr.front().p1.x(), 60 * s, 0.01);
    const auto v = linesFrom(160, 150, 3);
    ASSERT_FALSE(v.empty());
    // After the picture's stretch the sides keep the proportion of Xc to R.
    EXPECT_NEAR(v.front().p2.y() - v.front().p1.y(), 37.894034 * s, 0.01);
    // The supply phasor from the frame's origin is 100 long, at the phase angle.
    expectPhasor(FrameX, FrameY, 3, 100, -32.275);
    expectCalcText(10, 145, QStringLiteral("Vr = 1.41 × 60 = 84.55 = 84.55V"));
    expectCalcText(10, 180, QStringLiteral("Vc = 1.41 × 37.89 = 53.40 = 53.40V"));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 37.89 = 37.89R")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral(") = -32.28°")));
}

TEST_F(ComplexDrawingsTest, CircuitValuesOfAnInductiveImpedance)
{
    // At the defaults of 2.6 + j5.4, L = 5.4 / (2π × 12) = 71.62mH and I = 100 / 5.993 = 16.69A.
    // The inductor's label is a bare "L".
    openSubTopic(w(), 7);
    expectPictureTexts({
        { -20, 100, "Rectangular form 2.6+j5.4", 8, 8, true, false },
        { -20, 130, "Polar form =  5.99333", 3, 8, true, false },
        { -20, 160, "Resistance R = 2.6", 9, 8, true, false },
        { -20, 180, "Reactance XL = +j5.4", 5, 8, true, false },
    });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("64.29°")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 71.62mH")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("100V @ 12Hz")));
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("L")));
    EXPECT_FALSE(drawn::hasText(pic(), QStringLiteral("L0")));
    expectPhasor(FrameX, FrameY, 8, 100, 64.29);
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 0.072 = 71.62mH")));
    EXPECT_TRUE(drawn::hasText(calc(), QStringLiteral("= 16.69 = 16.69A")));
}

TEST_F(ComplexDrawingsTest, CircuitValuesOfACapacitiveImpedance)
{
    openSubTopic(w(), 7);
    // -5.4 entered at prompt 3 makes the impedance capacitive, giving C = 1 / (2π × 12 × 5.4) =
    // 2456.09µF and a phasor at -64.29°.
    enterValue(w(), 3, QStringLiteral("-5.4"));
    expectPictureTexts({
        { -20, 100, "Rectangular form 2.6-j5.4", 8, 8, true, false },
        { -20, 180, "Reactance Xc = -j5.4", 5, 8, true, false },
    });
    // An electrolytic capacitor (2456 microfarads) with its plus on the left.
    bool plusOnLeft = false;
    for (const auto& op : pic()->ops(Kind::Text))
        if (op.text == QStringLiteral("+") && op.p1.x() < 297 + Offset + 19)
            plusOnLeft = true;
    EXPECT_TRUE(plusOnLeft);
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("= 2456.09µF")));
    expectPhasor(FrameX, FrameY, 8, 100, -64.29);
}

TEST_F(ComplexDrawingsTest, ZeroValuesStraightIntoTheWindowLoseOnlyTheirStatements)
{
    // With C, F and R all at 0, the working drops the statements that depend on them, while the Vr
    // statement still appears and no text shows an infinite or undefined value.
    drawWith(w(), 6, [] {
        w().CapacitorC = 0;
        w().FrequencyF = 0;
        w().ResistorR = 0;
    });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Vr = I × R")));
    for (const auto& op : pic()->ops(Kind::Text))
        EXPECT_FALSE(op.text.contains(QStringLiteral("inf")) || op.text.contains(QStringLiteral("nan")))
            << op.text.toStdString();

    // An all-zero sum still writes its result.
    drawWith(w(), 2, [] {
        w().FirstReal = 0;
        w().FirstImaginary = 0;
        w().SecondReal = 0;
        w().SecondImaginary = 0;
    });
    EXPECT_TRUE(drawn::hasText(pic(), QStringLiteral("Result = .0 +j.0")));
}

// A whole turn and every quarter turn, typed through the value entry, give a
// part of exactly 0, also for an amplitude whose radians rounding would show.
struct QuarterTurnCase {
    int subTopic;
    // Each pair is a prompt and the keys entered into it, in order.
    std::vector<std::pair<int, const char*>> typed; // prompt, keys
    QString rectangular; // the rectangular form's texts, joined
};

// A parameterised fixture, so that each quarter-turn case runs as a separate test.
class QuarterTurnTest : public ComplexDrawingsTest, public ::testing::WithParamInterface<QuarterTurnCase> { };

TEST_P(QuarterTurnTest, GivesAnExactZeroPart)
{
    const QuarterTurnCase& c = GetParam();
    openSubTopic(w(), c.subTopic);
    for (const auto& [prompt, keys] : c.typed)
        enterValue(w(), prompt, QString::fromLatin1(keys));
    QStringList shown;
    // The texts holding "Rectangular form" or a "j" are joined with " | ", so the expected string
    // can be matched across neighbouring texts.
    for (const QString& text : drawn::allTexts(pic()))
        if (text.contains(QStringLiteral("Rectangular form")) || text.contains(QStringLiteral("j")))
            shown << text;
    const QString joined = shown.join(QStringLiteral(" | "));
    EXPECT_TRUE(joined.contains(c.rectangular)) << joined.toStdString();
}

// An amplitude of 10000000 at 360, 90, 180 and 270; the product's 45 + 315 makes 360, and the
// quotient's 135 - 45 makes 90.
INSTANTIATE_TEST_SUITE_P(Turns, QuarterTurnTest,
    ::testing::Values(QuarterTurnCase { 0, { { 0, "10000000" }, { 1, "360" } }, "Rectangular form = 10000000.0 +j.0" },
        QuarterTurnCase { 0, { { 0, "10000000" }, { 1, "90" } }, "Rectangular form = .0 +j10000000.0" },
        QuarterTurnCase { 0, { { 0, "10000000" }, { 1, "180" } }, "Rectangular form = (-10000000.0) +j.0" },
        QuarterTurnCase { 0, { { 0, "10000000" }, { 1, "270" } }, "Rectangular form = .0 -j10000000.0" },
        QuarterTurnCase {
            4, { { 0, "10000000" }, { 1, "45" }, { 2, "1" }, { 3, "315" } }, "Rectangular form 10000000.0+j.0" },
        QuarterTurnCase {
            5, { { 0, "10000000" }, { 1, "135" }, { 2, "1" }, { 3, "45" } }, "Rectangular form .0+j10000000.0" }));

} // namespace

} // namespace TEST_FILE
