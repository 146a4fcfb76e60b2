/*
 * Sets up the Slope and Translation window. Helper functions build input prompts bound by
 * reference to the member fields, and the constructor groups them into six sub-topics, each
 * pairing its prompts with a draw callback and its theory text. A prompt edits its field in place
 * and each draw callback reads the fields through this, so prompts and callbacks are valid only
 * while the window lives. resetValues puts every field back to the value the members start with.
 */
#include "topics/graphs/SlopeTranslation.h"

#include "common/NumberTexts.h"
#include "frame/TopicRows.h"
#include "platform/vbrt.h"
#include "topics/graphs/BoxMoves.h"
#include "topics/graphs/CoordinateGrid.h"
#include "topics/graphs/GradientTriangles.h"
#include "topics/graphs/SlopeTranslationTheory.h"

namespace {

PromptSpec lengthPrompt(const char* caption, float& field)
{
    PromptSpec p = prompt(caption, InputKinds::Length, field, std::nullopt, {}, LabelFormat::Custom);
    // The formatter captures the field by reference, so the label shows the current length each
    // time it is formatted, not the value at set-up.
    p.formatter = [&field] {
        QString out;
        vb::skip([&] { FormatLength(field, out); });
        return out;
    };
    p.conversion = InputConversion::Absolute;
    return p;
}

PromptSpec pointPrompt(const char* caption, float& field)
{
    return prompt(caption, InputKinds::Decimal, field, std::nullopt, { atMost(12) });
}

PromptSpec boxPrompt(const char* caption, int16_t& field, bool size)
{
    // Sizes are positive, limited to 5 and use the absolute half-even conversion. Start
    // coordinates may be negative, are limited to 12 and are rounded half to even.
    PromptSpec p = prompt(caption, size ? InputKinds::PositiveInteger : InputKinds::Integer, field, std::nullopt,
        { atMost(size ? 5 : 12) });
    p.conversion = size ? InputConversion::AbsoluteRoundHalfEven : InputConversion::RoundHalfEven;
    return p;
}

} // namespace

SlopeTranslation::SlopeTranslation()
    : TopicWindowOf(TopicTemplateSpec {
        .title = QStringLiteral("SLOPE and TRANSLATION"), .scale = 1.28f, .clearsCalcbox = true, .calcFlag = true })
{
    const std::vector<PromptSpec> box
        = { boxPrompt("Start x", BoxStartX, false), boxPrompt("Start y", BoxStartY, false),
              boxPrompt("Box width", BoxWidth, true), boxPrompt("Box height", BoxHeight, true) };
    // Copies the four box prompts and adds the translated amounts, so Translation asks for six
    // values while Reflection uses the box alone. PointX2 and PointY2 are shared with The Slope of
    // a Line.
    std::vector<PromptSpec> translation = box;
    translation.push_back(prompt("Translated x1", InputKinds::Integer, PointX2, std::nullopt, { atMost(8) }));
    translation.push_back(prompt("Translated y1", InputKinds::Integer, PointY2, std::nullopt, { atMost(8) }));
    // Both gradient sub-topics share these prompts and fields and differ only in the row passed to
    // DrawGradientTriangle.
    const std::vector<PromptSpec> triangle
        = { lengthPrompt("distance AB", GradientDistance), lengthPrompt("distance BC", GradientHeight) };
    setSubTopics({
        {
            .heading = QStringLiteral("Positive Gradient or Elevation."),
            .prompts = triangle,
            .draw = [this] { DrawGradientTriangle(*this, GradientRows[0]); },
            .theory = slopeTranslationTheory(0),
        },
        {
            .heading = QStringLiteral("Negative Gradient or Depression."),
            .prompts = triangle,
            .draw = [this] { DrawGradientTriangle(*this, GradientRows[1]); },
            .theory = slopeTranslationTheory(1),
        },
        {
            .heading = QStringLiteral("X-Y Coordinates."),
            .prompts = { pointPrompt("Horizontal x1", PointX1), pointPrompt("Vertical y1", PointY1) },
            .calcFlag = false,
            .offsetX = 40,
            .draw = [this] { DrawXYCoordinates(*this); },
            .theory = slopeTranslationTheory(2),
        },
        {
            .heading = QStringLiteral("The Slope of a Line."),
            .prompts = { pointPrompt("Horizontal x1", PointX1), pointPrompt("Vertical y1", PointY1),
                pointPrompt("Horizontal x2", PointX2), pointPrompt("Vertical y2", PointY2) },
            .draw = [this] { DrawLineSlope(*this); },
            .theory = slopeTranslationTheory(3),
        },
        {
            .heading = QStringLiteral("Translation."),
            .prompts = translation,
            .calcFlag = false,
            .draw = [this] { DrawTranslation(*this); },
            .theory = slopeTranslationTheory(4),
        },
        {
            .heading = QStringLiteral("Reflection."),
            .prompts = box,
            .calcFlag = false,
            .draw = [this] { DrawReflection(*this); },
            .theory = slopeTranslationTheory(5),
        },
    });
}

void SlopeTranslation::resetValues()
{
    // These match the member initialisers, so a reset gives the state of a new window.
    GradientDistance = 20;
    GradientHeight = 15;
    PointX1 = 5;
    PointY1 = -6;
    PointX2 = -3;
    PointY2 = 6;
    BoxStartX = -9;
    BoxStartY = -7;
    BoxWidth = 4;
    BoxHeight = 2;
}
