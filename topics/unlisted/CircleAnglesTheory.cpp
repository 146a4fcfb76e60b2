/*
 * Holds the notes for the thirteen circle sub-topics as a fixed 13 by 4 table of UTF-8 C strings
 * and hands out one row at a time as four QStrings. Rows with fewer than four paragraphs leave
 * their trailing entries as null pointers, because aggregate initialisation zero-fills the missing
 * elements. The lookup turns those nulls into empty strings. The row index is the sub-topic number
 * the circle window passes, from 0 for the radius to 12 for cyclic quadrilaterals, so the table
 * order must match the window's sub-topic order.
 */
#include "topics/unlisted/CircleAnglesTheory.h"

#include <QStringList>

namespace {

// Paragraphs of each sub-topic, in order; a sub-topic with fewer leaves the
// rest empty.
const char* const CircleNotes[13][4] = {
    {
        "The radius of a circle is half of the diameter. It is the distance from the centre of the circle to any "
        "point on the circumference.",
        "The diameter is measured along a line drawn across the circle which passes through the centre.",
    },
    {
        "The area of a circle is pi (3.141592654, usually rounded to 3.142) × the radius squared. The radius is the "
        "same as the diameter × 0.5, so the area is also pi × (diameter × 0.5) squared: hence the two formulae "
        "shown.",
        "The area is given in square centimetres, written with the suffix 2 after cm: cm².",
    },
    {
        "A chord is a line drawn across a circle joining two points on the circumference. Together with the two "
        "radii to those points it forms the base of an isosceles triangle.",
        "The angle ø between the two radii is measured with a protractor, or found as the difference between the "
        "positions of the two points.",
        "The radius is the slant side of the isosceles triangle. Halve the angle, take its sine, multiply by the "
        "radius, then multiply by two to give the length of the chord.",
        "When the angle is 60°, the chord equals the radius and the triangle is equilateral.",
    },
    {
        "A tangent is a line drawn at 90° to a point on the circumference, which touches the circle at that one "
        "point only. Here the point is called the contact point.",
    },
    {
        "An arc is a part of the circumference of a circle.",
        "The larger arc is called the major arc and the smaller the minor arc. Together the two arcs make 360°.",
        "The angles of the arcs are found by drawing imaginary lines from each end of the arc to the centre of the "
        "circle.",
    },
    {
        "The length of an arc is found from the fraction of the whole circle that the arc occupies.",
        "360° is the whole circumference, so the angle ø divided by 360 gives the fraction of the circle as a "
        "decimal.",
        "Multiply that decimal by the circumference, 2 × pi × r, to give the length of the arc.",
    },
    {
        "A segment is the part of a circle on either side of a chord.",
        "The larger part is the major segment and the smaller part the minor segment.",
        "The areas of segments are calculated in a later sub-topic.",
    },
    {
        "The area of a segment is the area of the sector less the area of the isosceles triangle formed by the two "
        "radii and the chord.",
    },
    {
        "To calculate the sector area.",
        "The fraction of the circle that the sector occupies is the angle ø divided by 360.",
        "Multiply that fraction by the formula for the area of the circle, pi × r².",
    },
    {
        "A triangle is drawn within a circle with the diameter of the circle as its hypotenuse.",
        "Angle b is always 90°. As angle a is reduced from 90°, angle c increases and the apex of the triangle moves "
        "round the circumference. When angles a and c are equal the triangle is isosceles: try 45° for angle a.",
        "The internal angles of the triangle add up to 180°. The angle 'a is 90° less angle a.",
    },
    {
        "The angle formed at a point on the circumference by lines drawn to two other points on the circumference is "
        "half of the difference between the larger and the smaller positions.",
        "Compare the results with a transparent protractor held against the screen.",
    },
    {
        "The angle subtended at the centre is formed by lines drawn from two points on the circumference to the "
        "centre of the circle.",
        "The circumference angle is half of the difference of the two positions.",
        "A subtended angle above 180° and below 360° is reflex, above 90° and below 180° obtuse, and between 0° and "
        "90° acute.",
    },
    {
        "A cyclic quadrilateral is a four-sided figure whose four corners lie on the circumference of a circle.",
        "The distance between two of its corners follows from the formula for the length of a chord.",
    },
};

} // namespace

// Returns the array by value, so each caller keeps its own copy. The table is file-local, so this
// function is its only reader.
std::array<QString, 4> circleAnglesTheory(int subTopic)
{
    // Default-constructed QStrings start empty, which is what every unfilled or skipped slot
    // returns.
    std::array<QString, 4> paragraphs;
    // The literal 13 must stay equal to the table's first dimension. A negative or too-large
    // sub-topic, such as -1 or 13, gets four empty paragraphs rather than reading outside the
    // table.
    if (subTopic < 0 || subTopic >= 13)
        return paragraphs;
    // Null entries are skipped and stay empty. Row 3 (the tangent) has one paragraph, so it
    // returns that paragraph followed by three empty strings; row 0 returns two filled and two
    // empty.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        if (const char* text = CircleNotes[subTopic][i])
            paragraphs[i] = QString::fromUtf8(text);
    return paragraphs;
}
