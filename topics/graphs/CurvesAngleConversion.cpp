/*
 * Builds the Curves and Angle Conversion chapter from six sub-topics. Each has a heading, prompts
 * that fill the window's public value fields, a drawing callback that reads those fields, and
 * theory paragraphs taken from curvesTheory by index. resetValues puts the defaults back before
 * each set-up. Amplitude and phase prompts go through magnitude, so a negative entry is taken as
 * its size, and limited sets the largest angle each prompt accepts.
 */
#include "topics/graphs/CurvesAngleConversion.h"

#include "common/NumberTexts.h"
#include "frame/TopicRows.h"
#include "topics/graphs/AngleConversionDrawings.h"
#include "topics/graphs/CombinedSineCurves.h"
#include "topics/graphs/CurvesTheory.h"
#include "topics/graphs/TrigCurves.h"

namespace {

// Amplitudes and phase angles drop the sign of what was typed.
PromptSpec magnitude(const QString& caption, const char* kind, float& field, void (*format)(float, QString&),
    std::vector<RangeCheckSpec> checks = {})
{
    // The conversion is set on the finished spec, so callers drop the sign without having to ask
    // for it.
    PromptSpec spec = labelledBy(prompt(caption, kind, field, std::nullopt, std::move(checks)), field, format);
    spec.conversion = InputConversion::Absolute;
    return spec;
}

// Mode -1: the magnitude at most the limit, keeping the sign.
RangeCheckSpec limited(double limit)
{
    return { limit, RangeMaxMagnitudeNegative };
}

} // namespace

// Every value is reset by resetValues at each set-up, so no prompt carries a
// default of its own.
CurvesAngleConversion::CurvesAngleConversion()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("CURVES AND ANGLE CONVERSION"),
        .scale = 1.28f,
        .clearsCalcbox = true,
        .calcFlag = true })
{
    using namespace InputKinds;
    // Each call builds a fresh spec, because the sine and cosine sub-topics each need their own
    // prompts bound to the same fields.
    const auto amplitude
        = [this] { return magnitude(QStringLiteral("Peak Amplitude"), Length, PeakAmplitude, FormatLength); };
    const auto phase = [this](std::vector<RangeCheckSpec> checks) {
        return magnitude(QStringLiteral("Phase angle"), PositiveAngle, PhaseAngle, FormatAngle, std::move(checks));
    };
    const QString angleMark(Symbol::AngleMark);
    // The order here sets each sub-topic's index, which curvesTheory relies on: 0 to 3 pick the
    // curve paragraphs, and 4 and 5 fall through to the radian text.
    setSubTopics({
        {
            .heading = QStringLiteral("Sine Curve."),
            .prompts = { amplitude(), phase({}) },
            .offsetX = 50,
            .draw = [this] { DrawTrigCurve(*this, sineCurve()); },
            .theory = curvesTheory(0),
        },
        {
            .heading = QStringLiteral("Combining Sine Curves."),
            .prompts = { magnitude(QStringLiteral("Sine Curve A"), Length, AmplitudeA, FormatLength),
                magnitude(QStringLiteral("Sine Curve B"), Length, AmplitudeB, FormatLength),
                magnitude(QStringLiteral("angle A, B"), PositiveAngle, AngleAB, FormatAngle, { limited(90) }) },
            .offsetX = 50,
            .draw = [this] { DrawCombinedSineCurves(*this); },
            .theory = curvesTheory(1),
        },
        {
            .heading = QStringLiteral("Cosine Curve."),
            .prompts = { amplitude(), phase({}) },
            .offsetX = 50,
            .draw = [this] { DrawTrigCurve(*this, cosineCurve()); },
            .theory = curvesTheory(2),
        },
        {
            .heading = QStringLiteral("Tangent Curve."),
            .prompts = { phase({ limited(80) }) },
            .offsetX = 50,
            .draw = [this] { DrawTrigCurve(*this, tangentCurve()); },
            .theory = curvesTheory(3),
        },
        {
            .heading = QStringLiteral("Degrees to Radians."),
            .prompts = { labelledBy(prompt(QStringLiteral("angle ") + angleMark, PositiveAngle, AngleDegrees,
                                        std::nullopt, { limited(360) }),
                AngleDegrees, FormatAngle) },
            .offsetX = 50,
            .draw = [this] { DrawDegreesToRadians(*this); },
            .theory = curvesTheory(4),
        },
        {
            .heading = QStringLiteral("Radians to Degrees."),
            .prompts = { prompt(angleMark + QStringLiteral(" in Radians"), PositiveDecimal, AngleRadians, std::nullopt,
                { limited(6.28) }) },
            .offsetX = 50,
            .draw = [this] { DrawRadiansToDegrees(*this); },
            .theory = curvesTheory(5),
        },
    });
}

// These are the same numbers as the field initialisers in the header, so a reset gives the same
// values as a new window.
void CurvesAngleConversion::resetValues()
{
    PeakAmplitude = 75;
    PhaseAngle = 45;
    AmplitudeA = 5;
    AmplitudeB = 10;
    AngleAB = 45;
    AngleDegrees = 45;
    AngleRadians = 2.3f;
}
