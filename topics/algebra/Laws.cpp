/*
 * Builds the Laws window's five sub-topics from a table that pairs each heading with its drawing
 * function. Every row gets the same three integer prompts bound to LawsA, LawsB and LawsC, so the
 * values stay when the sub-topic changes.
 */
#include "topics/algebra/Laws.h"

#include "frame/TopicRows.h"
#include "topics/algebra/LawsDrawings.h"
#include "topics/algebra/LawsTheory.h"

namespace {

struct LawsChapter {
    const char* heading;
    void (*draw)(const Laws&);
};

// Row i here becomes sub-topic i and takes lawsTheory(i), so this order must follow the order of
// the notes.
constexpr LawsChapter Chapters[] = {
    { "Associative Laws.", DrawAssociativeLaws },
    { "Non Associative Laws.", DrawNonAssociativeLaws },
    { "Commutative Laws.", DrawCommutativeLaws },
    { "Non Commutative Laws.", DrawNonCommutativeLaws },
    { "Distributive Laws.", DrawDistributiveLaws },
};

} // namespace

Laws::Laws()
    : TopicWindowOf(TopicTemplateSpec { .title = QStringLiteral("LAWS"), .scale = 1.28f, .calcFlag = true })
{
    // Every sub-topic asks for the same three whole numbers.
    std::vector<SubTopicSpec> rows;
    for (int i = 0; i < int(std::size(Chapters)); ++i) {
        const LawsChapter& chapter = Chapters[i];
        // The drawing pointer is copied into the lambda, so the lambda does not rely on the loop's
        // reference.
        rows.push_back({
            .heading = QString::fromUtf8(chapter.heading),
            .prompts = { prompt("Variable a", InputKinds::Integer, LawsA, std::nullopt),
                prompt("Variable b", InputKinds::Integer, LawsB, std::nullopt),
                prompt("Variable c", InputKinds::Integer, LawsC, std::nullopt) },
            .extras = { equationEditorButton() },
            .draw = [this, draw = chapter.draw] { draw(*this); },
            .theory = lawsTheory(i),
        });
    }
    setSubTopics(std::move(rows));
}

void Laws::loadStartValues()
{
    LawsA = 12;
    LawsB = 3;
    LawsC = 4;
}
