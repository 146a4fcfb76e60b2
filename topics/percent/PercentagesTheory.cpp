/*
 * Returns the four note paragraphs for each of the nine sub-topics of the Percentages window,
 * chosen by the sub-topic's index. Each case builds a fixed std::array of four QStrings. A case
 * with only three paragraphs fills the last slot with an empty QString. Any index outside 0 to 8
 * yields four empty strings. The worked figures inside the texts follow from the arithmetic traced
 * in the comments below.
 */
#include "topics/percent/PercentagesTheory.h"

std::array<QString, 4> percentagesTheory(int subTopic)
{
    switch (subTopic) {
    case 0:
        // Decimal to percentage. An 80% floor on an agreed 500 items is 0.8 × 500 = 400. The value
        // 14.36 splits into 14 × 100 = 1400% and 0.36 × 100 = 36%, which together make 1436%.
        return { QStringLiteral("Percentages express one quantity relative to another. A shop may agree with its "
                                "supplier that the stock of an item must never fall below 80% of an agreed level: "
                                "with an agreed level of 500 items, the stock must not drop under 400."),
            QStringLiteral("Per cent means per hundred, so a percentage is a number of parts out of a hundred. To "
                           "turn a decimal into a percentage, multiply it by 100. A decimal greater than one gives "
                           "more than 100%: the whole number part is multiplied by 100 (3 × 100 = 300%) and added "
                           "to the percentage of the fractional part."),
            QStringLiteral("Enter a decimal value below one to see the fractional part on its own: try 0.36. The bar "
                           "then shows 36 of its hundred parts coloured in."),
            QStringLiteral("The two bars work like a number line and keep the parts apart: the whole number part is "
                           "a bar divided into units, the fractional part a share of one whole. So 14.36 is made up "
                           "from 1400% for the 14 units plus 36% for the fraction, 1436% in all.") };
    case 1:
        // Percentage to decimal, the inverse of case 0. 14.0625 ÷ 100 = 0.140625, and a 10% rise
        // multiplies by 1 + 0.1 = 1.1. The fourth paragraph is left empty.
        return { QStringLiteral(
                     "Percentages relate any quantity to 100, which makes quantities of different sizes easy "
                     "to compare. They are used everywhere, from prices and wages to technical problems "
                     "such as efficiencies and tolerances."),
            QStringLiteral("A figure quoted as a 10% improvement in output must be changed into a decimal fraction "
                           "before it is used in a calculation: 10% becomes 0.1, and the new output is the old "
                           "output multiplied by 1.1."),
            QStringLiteral("To convert, simply divide the percentage by 100. Moving the decimal point two places to "
                           "the left does the same: 14.0625% becomes 0.140625, and 100% becomes 1."),
            QString() };
    case 2:
        // Checks of the figures: 0.5% of 20mm is 0.1mm, which gives 19.9mm to 20.1mm. £100 × 1.2 =
        // £120 and £120 × 0.8 = £96, so the two changes together multiply by 0.96, a 4% fall. From
        // 2 to 3 is (3 − 2) ÷ 2 = 50%.
        return { QStringLiteral("Expressing one measurement as a percentage of another compares the two values. "
                                "Materials and parts are supplied within a tolerance written with the sign ±: a rod "
                                "of 20mm made to ±0.5% may measure anything between 19.9mm and 20.1mm."),
            QStringLiteral("The starting figure is always taken as 100%. An increase adds to it, so the new value is "
                           "more than 100% of the old one; a decrease takes it below 100%."),
            QStringLiteral("Percentages of different starting figures cannot simply be added or taken away. A price "
                           "raised by 20% and then discounted by 20% does not return to the first price: £100 "
                           "becomes £120, and 20% off £120 leaves £96."),
            QStringLiteral("A percentage on its own can make an improvement look larger than it is. A 50% rise in "
                           "sales sounds impressive, but from 2 items to 3 it is only one more sale: a percentage "
                           "always needs its reference figure.") };
    case 3:
        // 0.01% of 2000mm is 0.0001 × 2000 = 0.2mm. A change of −0.01% would instead give 2000 −
        // 0.2 = 1999.8mm.
        return { QStringLiteral("Percentage change compares an increase or a decrease with the value it started from. "
                                "The change is worked out as a percentage of the starting value and then added to "
                                "it."),
            QStringLiteral("For example, a material expands by 0.01% when it is heated. If a bar is 2000mm long when "
                           "cold, what is its length when hot, and by how much has it expanded?"),
            QStringLiteral("Find the expansion first: 0.01 ÷ 100 × 2000mm = 0.2mm. Then add it to the starting size: "
                           "2000mm + 0.2mm = 2000.2mm."),
            QStringLiteral("A contraction is a change in the other direction and is given as a negative percentage. "
                           "Adding a negative change makes the new value smaller than the starting value.") };
    case 4:
        // Percentage error = (actual − correct) ÷ correct × 100. A reading of 102 against a
        // correct 100 gives +2%, and a reading of 98 gives −2%. Only three paragraphs are filled.
        return { QStringLiteral("Analogue instruments, with a pointer over a scale, allow a reading tolerance written "
                                "with the sign ±, typically ±2%. A mirror behind the pointer reduces the reading "
                                "error: the eye is straight above the pointer when its reflection is hidden."),
            QStringLiteral("Digital displays remove the human reading error and are used where measurements are "
                           "critical, although the instrument itself still has a stated accuracy."),
            QStringLiteral("To find the percentage error, subtract the correct measurement from the actual "
                           "measurement and express the difference as a percentage of the correct measurement. A "
                           "positive error means the reading is too high, a negative one that it is too low."),
            QString() };
    case 5:
        // With the formula, £1000 at 5% for 2 years is 1000 × 1.05² = £1102.50. Working year by
        // year gives the same: 1000, then 1050, then 1102.50.
        return { QStringLiteral("With compound interest the interest earned is added to the account at the end of "
                                "each year and becomes part of the opening balance of the next year."),
            QStringLiteral("The following year's interest is therefore calculated on the principal and the interest "
                           "already accrued together, so the interest grows from year to year."),
            QStringLiteral("The formula replaces the year-by-year steps: principal after n years = principal × "
                           "(1 + interest ÷ 100) to the power n. It needs one rate of interest for all n years; "
                           "when the rate changes, work year by year."),
            QString() };
    case 6:
        // Each year multiplies the value by (1 + rate ÷ 100). An antique worth £200 that gains 10%
        // a year is worth £220 after one year and £242 after two. Only three paragraphs are
        // filled.
        return { QStringLiteral("Appreciating in value means increasing. Property, land, antiques and works of art "
                                "may appreciate over the years."),
            QStringLiteral("The value an antique gains in one year is added to its value at the start of that year, "
                           "and the new value is carried forward as the opening value of the next year."),
            QStringLiteral("In practice appreciation is rarely the same in consecutive years; the example keeps one "
                           "rate for the whole period to show the method."),
            QString() };
    case 7:
        // The write-off figure: at 20% a year, each year keeps 0.8 of the year before. After five
        // years 0.8⁵ = 0.32768 of the cost remains, about 33%, never zero.
        return { QStringLiteral("Depreciation results in a reduction in value. Vehicles, machinery and computer "
                                "equipment lose value as they age and wear, and as newer models appear."),
            QStringLiteral("Cars depreciate unevenly, losing most in their first years. Machinery may instead be "
                           "written off by a fixed amount each year over its expected working life."),
            QStringLiteral("Why does writing off 20% a year over five years still leave a value? Each year's 20% is "
                           "taken from a smaller value than the year before, so the value never reaches zero: what "
                           "remains is the write-off value."),
            QStringLiteral("The example keeps one rate of depreciation for the whole period. For some assets larger "
                           "write-offs in the early years are more appropriate.") };
    case 8:
        // The system reliability multiplies the four factors. Four units of 0.9 each give 0.9⁴ =
        // 0.6561, below every single factor. For the engine, 0.999 to the power 500 is about
        // 0.606, the 61% of the last paragraph. As an availability example, an MTBF of 1000 hours
        // and an MTTR of 10 hours give 1000 ÷ 1010 ≈ 99%.
        return { QStringLiteral("The units of a word processor (monitor, base unit, keyboard and printer) are all "
                                "needed to produce a document, so the reliability of the system is the product of "
                                "the individual percentages. A mouse is left out because the keyboard duplicates "
                                "what it does."),
            QStringLiteral("A unit's reliability factor comes from its maker or from the company's own records. The "
                           "default factors are extreme, leaving the system operational only about 50% of the "
                           "time, to show the method clearly."),
            QStringLiteral("A system is never more reliable than its weakest unit. In reliability-engineering terms "
                           "the availability is MTBF ÷ (MTBF + MTTR), which shows that fast repair can bring the "
                           "availability close to 100%."),
            QStringLiteral("A car engine of hundreds of components shows how reliable every single part must be: if "
                           "each of 500 parts worked 99.9% of the time, the engine as a whole would work only about "
                           "61% of the time.") };
    // Any other index, including a negative one, gives four empty paragraphs.
    default:
        return {};
    }
}
