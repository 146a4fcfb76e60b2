/*
 * Draws an arithmetic sequence from the window's first term, common difference and term count. It
 * prints the inputs and a title, then the terms across the top with a working line for each step
 * to the next term. After those come the trailing dots, the sum of the terms and fixed lists of
 * example and well-known sequences.
 */
#include "topics/number/ArithmeticSequence.h"

#include "common/NumberTexts.h"
#include "common/PlacedTexts.h"
#include "common/TextPrimitives.h"
#include "topics/number/NumberSystems.h"
#include "topics/number/SequenceTerms.h"

namespace {

// Terms, working lines and the trailing dots step 80 to the right per term.
int termX(int i)
{
    // Term 1 is at x 90 and term 5 at x 410.
    return 80 * i + 10;
}

} // namespace

void DrawArithmeticSequence(NumberSystems& window)
{
    // The one caption of the window without its title.
    vb::skip([&] { window.setCaption(QStringLiteral("Finding Next Number in a Sequence.")); });
    const float first = window.FirstTerm;
    const float difference = window.CommonDifference;
    const int count = window.TermCount;

    vb::skip(PrintText, 500, 20, QStringLiteral("First Term = ") + FormatResult(first), 6, 8, vb::True, TextStylePlain);
    vb::skip(PrintText, 500, 40, QStringLiteral("Common Difference = ") + FormatResult(difference), 9, 8, vb::True,
        TextStylePlain);
    vb::skip(PrintText, 500, 60, QStringLiteral("No. of Terms = ") + FormatResult(float(count)), 3, 8, vb::True,
        TextStylePlain);
    vb::skip(
        PrintText, 20, 20, QStringLiteral("Arithmetic Sequence or Progression."), 1, 10, vb::True, TextStyleUnderline);

    // Each working line sits 11 lower than the one before, under the term it starts from.
    const ArithmeticSequence sequence = arithmeticSequence(first, difference, count);
    const auto& terms = sequence.terms;
    for (int i = 1; i <= int(terms.size()); ++i) {
        vb::skip(PrintText, termX(i), 90, FormatResult(terms[size_t(i - 1)]), 12, 12, vb::False, TextStylePlain);
        if (i < int(terms.size()))
            vb::skip(PrintText, termX(i), 11 * i + 120,
                FormatResult(terms[size_t(i - 1)]) + QStringLiteral(" + ") + FormatResult(difference)
                    + QStringLiteral(" = ") + FormatResult(terms[size_t(i)]),
                8, 7, vb::False, TextStylePlain);
    }
    // The dots go one slot past the last term, at termX(count + 1); for 5 terms that is x 490.
    vb::skip(PrintText, termX(count + 1), 90, QStringLiteral("..."), 12, 12, vb::False, TextStylePlain);
    vb::skip(PrintText, 100, 200, QStringLiteral("Sum of the terms = ") + FormatResult(sequence.sum), 2, 12, vb::False,
        TextStylePlain);

    // These example lists are fixed texts and do not change with the window's values.
    printPlacedTexts({ { 20, 235, "Arithmetic Sequences.", 0, 8, true, true },
        { 20, 250, "A.  3, 6, 9, 12, 15 ...", 12, 8, true }, { 20, 265, "B.  9, 5, 1, (-3),(-7) ...", 2, 8, true },
        { 20, 280, "C.  (-5), (-10), (-15), (-20), (-25) ...", 9, 8, true },
        { 20, 295, "D.  0.5, 0.7, 0.9, 1.1, 1.3 ...", 5, 8, true },
        { 420, 235, "Known sequences of numbers.", 6, 8, true, true },
        { 420, 250, "Square    1, 4, 9, 16, 25, ...", 6, 8, true },
        { 420, 265, "Cube      1, 8, 27, 64, 125,  ...", 6, 8, true },
        { 420, 280, "Triangle  1, 3, 6, 10, 15 ...", 6, 8, true },
        { 420, 295, "Prime     2, 3, 5, 7, 11, 13, 17, ...", 6, 8, true } });
}
