/*
 * Sets up the Roots topic window. The window gives its values their start values and builds three
 * sub-topic rows. Each row binds its prompts to the window's float fields and has a drawing
 * function and notes.
 */
#include "topics/number/Roots.h"

#include "frame/TopicRows.h"
#include "topics/number/RootDrawings.h"
#include "topics/number/RootNumbers.h"
#include "topics/number/RootsTheory.h"

namespace {

// Values are stored as typed: no rounding, no limit.
PromptSpec value(const char* caption, float& field, const char* kind = InputKinds::PositiveDecimal)
{
    // The prompt refers to the window's field, so typed input lands directly in NumberN or the
    // factors.
    return { .caption = caption, .kind = kind, .field = field };
}

} // namespace

Roots::Roots()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("ROOTS"), .scale = 1.2f, .clearsCalcbox = true })
{
    // The rows capture this and refer to the window's fields, so they work only while this window
    // exists.
    setSubTopics(rows());
}

void Roots::resetValues()
{
    // The square-root and cube-root rows share NumberN, so both start at 2.54.
    NumberN = 2.54f;
    FactorA = 5;
    FactorB = 2.3f;
    FactorC = 9.4f;
}

std::vector<SubTopicSpec> Roots::rows()
{
    PromptSpec cubeNumber = value("Number", NumberN, InputKinds::Cubed);
    cubeNumber.format = LabelFormat::Custom;
    // The cube prompt's label is formatted with the same function as the drawing's heading, so
    // both show, for example, "2.54cm³".
    cubeNumber.formatter = [this] { return roots::cubeNumberText(NumberN); };

    // The rows' order, 0 to 2, matches the rootsTheory indexes they pass. Only the product row
    // sets calcFlag.
    return {
        {
            // The check is drawn into the calculations panel, which this
            // sub-topic does not offer.
            .heading = QStringLiteral("Square Roots."),
            .prompts = { value("Number", NumberN) },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawSquareRoot(*this); },
            .theory = rootsTheory(0),
        },
        {
            .heading = QStringLiteral("Square Root of a Product."),
            .prompts = { value("Value a", FactorA), value("Value b", FactorB), value("Value c", FactorC) },
            .extras = { equationEditorButton() },
            .calcFlag = true,
            .draw = [this] { DrawSquareRootOfProduct(*this); },
            .theory = rootsTheory(1),
        },
        {
            .heading = QStringLiteral("Cube Roots."),
            .prompts = { cubeNumber },
            .extras = { equationEditorButton() },
            .draw = [this] { DrawCubeRoot(*this); },
            .theory = rootsTheory(2),
        },
    };
}
