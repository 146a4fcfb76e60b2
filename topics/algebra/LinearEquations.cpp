/*
 * Builds the Linear Equations topic window as seven sub-topic rows, each pairing a heading,
 * prompts, extra buttons, a drawing callback and its theory paragraphs. The two chapter tables
 * supply the rows in order, four simple equations drawn on the student's n1 and Result and then
 * three drawn on random numbers. As a result, a random chapter's row and theory index is 4 plus
 * its table index. resetValues returns the two inputs to their start values, and Trigger_Click
 * points the shared current form here before the shared handler runs.
 */
#include "topics/algebra/LinearEquations.h"

#include "common/SharedState.h"
#include "frame/TopicRows.h"
#include "topics/algebra/LinearEquationsDrawings.h"
#include "topics/algebra/LinearEquationsRandomDrawings.h"
#include "topics/algebra/LinearEquationsTheory.h"

namespace {

// A simple drawing takes the window so it can read NumberN1 and EquationResult.
struct SimpleChapter {
    const char* heading;
    void (*draw)(const LinearEquations&);
};

const SimpleChapter SimpleChapters[] = {
    { "Simple Linear Equation. n1x", DrawLinearEquation1 },
    { "Simple Linear Equation. x + n1", DrawLinearEquation2 },
    { "Simple Linear Equation. x - n1", DrawLinearEquation3 },
    { "Simple Linear Equation. x ÷ n1", DrawLinearEquation4 },
};

// A random drawing takes no window, since it reads no window value.
struct RandomChapter {
    const char* heading;
    void (*draw)();
};

const RandomChapter RandomChapters[] = {
    { "Solving Linear Equation.  n1x + n2 = n3x - n4", DrawLinearEquation5 },
    { "Solving Linear Equation.  n1x - x ÷ n2 = n3", DrawLinearEquation6 },
    { "Solving Linear Equation.  x ÷ n1 = n2 ÷ n3", DrawLinearEquation7 },
};

// The drawings on random numbers stand 60 units to the right.
constexpr int16_t RandomOffsetX = 60;

} // namespace

LinearEquations::LinearEquations()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("LINEAR EQUATIONS"), .scale = 1.28f })
{
    // "New Values" redraws, which draws new numbers; it is captioned in every
    // sub-topic but shown only where the numbers are random.
    const auto newValues = [this](bool shown) {
        return ExtraButtonSpec { QStringLiteral("New Values"), [this] { results(); }, shown };
    };
    std::vector<SubTopicSpec> rows;
    // The simple rows are pushed first, so rows 0 to 3 are the simple equations and theory index i
    // matches the row.
    for (int i = 0; i < int(std::size(SimpleChapters)); ++i) {
        const SimpleChapter& chapter = SimpleChapters[i];
        // The draw lambda copies the function pointer and captures this window. On redraw, the row
        // calls the drawing on this window.
        rows.push_back({
            .heading = QString::fromUtf8(chapter.heading),
            .prompts = { prompt("Number n1", InputKinds::Integer, NumberN1, std::nullopt),
                prompt("Result", InputKinds::Integer, EquationResult, std::nullopt) },
            .extras = { equationEditorButton(), newValues(false) },
            .draw = [this, draw = chapter.draw] { draw(*this); },
            .theory = linearEquationsTheory(i),
        });
    }
    for (int i = 0; i < int(std::size(RandomChapters)); ++i) {
        const RandomChapter& chapter = RandomChapters[i];
        // Random rows have no prompts and stand RandomOffsetX to the right. Theory index 4 + i
        // selects the random-equations paragraphs.
        rows.push_back({
            .heading = QString::fromUtf8(chapter.heading),
            .extras = { equationEditorButton(), newValues(true) },
            .offsetX = RandomOffsetX,
            .draw = chapter.draw,
            .theory = linearEquationsTheory(4 + i),
        });
    }
    setSubTopics(std::move(rows));
}

void LinearEquations::resetValues()
{
    // Every set-up restores n1 = 5 and Result = 2.
    NumberN1 = StartN1;
    EquationResult = StartResult;
}

void LinearEquations::Trigger_Click(int index)
{
    // Shared.CurrentForm must be set before the base handler runs, since that handler acts on the
    // current form.
    Shared.CurrentForm = this;
    TopicTemplate::Trigger_Click(index);
}
