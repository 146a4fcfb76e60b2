/*
 * Supplies the compound measures notes as two families of four paragraphs. Sub-topics 0 to 2
 * (density, mass, volume) all get the mass family's set, and sub-topics 3 to 5 (speed, distance,
 * time) all get the travel family's set. Within each set the first paragraph introduces formula
 * triangles and the other three explain one measure each.
 */
#include "topics/unlisted/CompoundMeasuresTheory.h"

namespace {

const std::array<const char*, 4> massFamilyTheory = {
    "Compound measures are measures that involve two or more variables. Each is taught with a formula "
    "triangle: cover the resultant, the quantity you want to find, and the two letters left in view show "
    "the formula to be used.",
    "Density is the mass contained within a given volume. A piece of lead and a block of plastic of the same "
    "dimensions take up the same space, yet the lead is far heavier: it is the denser material. Density is "
    "measured in grams per centimetre cubed (g/cm³) and is found by dividing the mass by the volume.",
    "Mass is the quantity of matter an object contains, measured in grams. It is the product of the density "
    "and the volume: mass = density × volume.",
    "Volume is the amount of space an object occupies, measured here in centimetres cubed. It is found by "
    "dividing the mass by the density: volume = mass ÷ density.",
};

const std::array<const char*, 4> travelFamilyTheory = {
    "Compound measures are measures that involve two or more variables. Each is taught with a formula "
    "triangle: cover the result variable and the two letters left in view give the required formula.",
    "Speed is the rate of travelling, measured in miles per hour (mph) or kilometres per hour (kph). It is "
    "found by dividing the distance travelled by the time taken: speed = distance ÷ time.",
    "Distance is the length covered by a journey, measured here in miles. It is the product of the speed "
    "and the time taken: distance = speed × time.",
    "Time is the total period of the movement. It is found by dividing the distance travelled by the "
    "speed: time = distance ÷ speed.",
};

} // namespace

std::array<QString, 4> compoundMeasuresTheory(int subTopic)
{
    std::array<QString, 4> paragraphs;
    // The bound 5 matches the six sub-topics. Any other value returns four empty paragraphs.
    if (subTopic < 0 || subTopic > 5)
        return paragraphs;
    // The families split at 3. For example, sub-topic 4 (distance) gets the travel paragraphs, the
    // same four that speed and time get.
    const auto& family = subTopic < 3 ? massFamilyTheory : travelFamilyTheory;
    // Decoded as UTF-8 so that ÷, × and ³ come through intact.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromUtf8(family[i]);
    return paragraphs;
}
