/*
 * Returns the notes for each of the five supply-and-demand diagrams as a list of paragraphs. The
 * paragraphs sit in a fixed table of byte strings, and each call turns one diagram's entry into
 * QStrings. The drawing code then joins that list with the window's NoteBreak to fill the notes
 * label. The list is empty for any diagram number outside the table.
 */
#include "topics/business/SupplyDemandNotes.h"

#include <array>
#include <vector>

namespace {

// There is one entry per diagram, indexed by diagram number, in the order of the window's list: 0
// elasticity, 1 demand shift, 2 price and supply, 3 supply shift, 4 market equilibrium. Entries
// hold different counts of paragraphs, from three to eight. Where an escaped byte pair is followed
// by digits, the literal is split into adjacent pieces. A C++ hex escape keeps consuming every
// following hex digit, so "250" written straight after the escape would be read as part of it
// rather than as text.
const std::array<std::vector<const char*>, 5> SupplyDemandParagraphs { {
    {
        "The demand curve DD shows the quantity of a good that consumers would buy, being able and willing to pay "
        "for it, as its price varies.",
        "Demand depends on the price of the good, on the spending power of the consumer, on the demand for an "
        "alternative product and on whether the consumer wants the product at all.",
        "The figures shown are for illustration only. A business or an industry collects them over a period of "
        "time: a supermarket, for example, could build a demand curve for tins of beans from its own sales at "
        "different prices.",
        "Read from the demand axis: a shortage of a good pushes its price up, while a glut forces the price down as "
        "competitors offload their stock.",
        "Elasticity measures how strongly one axis responds to changes in the other. For a straight line the slope "
        "alone decides the size of the change.",
        "A sweeping curve is steeper at the top than at the bottom, so the price elasticity of demand differs from "
        "one part of the curve to another. For a straight line, demand and price are directly and inversely "
        "proportional.",
        "A PED below one means demand is inelastic, as for necessities such as food, petrol and heating. A PED "
        "above one means demand is elastic, as for non-essential and luxury goods such as jewellery.",
        "Note that a price change from \xC2\xA3"
        "250 to \xC2\xA3"
        "260 is 4% whereas the same increase from \xC2\xA3"
        "50 to \xC2\xA3"
        "60 is 20%",
    },
    {
        "When the demand for a product increases, its price tends to increase too: the price increase is a direct "
        "result of the increased demand.",
        "An increase in demand is shown by shifting the demand curve to the right; a reduction in demand by "
        "shifting it to the left.",
        "The shift raises or lowers the price that can be obtained from the consumer. The supply curve shown "
        "relates supply to price, so an increase in demand causes an extension in supply.",
        "Shifting line D1-D1 to the left causes a contraction in supply.",
        "Where the price stays the same while demand increases (D1-D1 shifted to the right), demand only increases "
        "at the rate needed to maintain sales.",
    },
    {
        "Supply is the amount of a good that producers will sell at a given price. It depends on the cost of "
        "production, on alternative goods and on the availability of similar goods.",
        "Moving along the supply curve, the quantity supplied and the price rise together: the opposite of the "
        "demand curve.",
        "The term expansion in supply is often used to refer to an increase in price as a result of an increase in "
        "demand.",
    },
    {
        "Changes in price do not shift a supply curve. Only changes in costs, in the amount of goods available or "
        "other effects on production do.",
        "Shifts to the right of the supply curve are entered as positive values and shifts to the left as negative "
        "values. The line S1-S1 only seems to move up and down: it shifts to the right and to the left.",
        "Shifting the supply curve shows more or less being supplied at a given price: a tax increase moves S1-S1 "
        "to the left, an increased subsidy moves it to the right.",
    },
    {
        "Laying the lines D-D and S-S over each other, the point where they cross is where all demand is met by an "
        "equal supply: in theory, the market price 'P'.",
        "In practice there are times of excess supply and times of excess demand. Move the sliders to see how the "
        "price changes for more or less over-capacity.",
        "Excess supply puts pressure on prices to fall towards 'P'; excess demand forces prices up as products are "
        "in short supply.",
        "The equilibrium price is the point P, where the quantity consumers want to buy equals the quantity "
        "producers will sell.",
        "Equilibrium prices change when supply or demand shift the lines D-D or S-S to the right or to the left, "
        "as in the earlier diagrams.",
        "Note excess supply or excess demand can never cross the equilibrium market price 'P'. ",
    },
} };

} // namespace

// Any number outside 0 to 4, negative or too large, gives an empty list. Joining an empty list
// gives an empty caption, so the notes label is cleared rather than left with another diagram's
// text.
QStringList supplyDemandNotes(int diagram)
{
    QStringList paragraphs;
    // The table size is cast to int so that a negative diagram is compared as signed. Otherwise it
    // would be converted to a large unsigned value.
    if (diagram < 0 || diagram >= int(SupplyDemandParagraphs.size()))
        return paragraphs;
    // The cast to size_t is safe only because the range check above has already run. Paragraph
    // order is kept, so the notes read top to bottom as listed.
    for (const char* paragraph : SupplyDemandParagraphs[size_t(diagram)])
        paragraphs << QString::fromUtf8(paragraph);
    return paragraphs;
}
