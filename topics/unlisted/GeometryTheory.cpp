/*
 * Returns the notes shown for each geometry sub-topic as four paragraphs. Sub-topics 0 to 8 follow
 * the order of the drawing functions declared in GeometryDrawings.h, so case 4 is the rhombus and
 * case 5 the circle. Unused paragraphs are empty QStrings, so every result has exactly four slots.
 * The texts are built fresh on each call, with the degree sign and the division sign joined in
 * from Symbol.
 */
#include "topics/unlisted/GeometryTheory.h"

#include "common/Signs.h"

std::array<QString, 4> geometryTheory(int subTopic)
{
    // The degree sign is built once here and joined in wherever a text quotes an angle.
    const QString deg(Symbol::Degree);
    // The case number has to match the sub-topic's place in the window's list, or a drawing gets
    // the wrong notes.
    switch (subTopic) {
    case 0:
        return { QStringLiteral("Geometric constructions are drawn with nothing more than a straight edge and a pair "
                                "of compasses. No measurements are needed."),
            QStringLiteral("Bisecting a line finds the centre between two points, however far apart they are. The "
                           "two points are labelled A and B."),
            QStringLiteral("The same process also produces two lines at exactly 90") + deg
                + QStringLiteral(" to one another."),
            {} };
    case 1:
        return { QStringLiteral("A perpendicular line (shown vertical) is at right angles to another line (shown "
                                "horizontal). It is found by creating a mirrored point on the opposite side of the "
                                "horizontal line and joining the two points."),
            QStringLiteral("From point P the horizontal line can be met anywhere along its length."),
            QStringLiteral("The perpendicular is found only for the point exactly in the middle of A and B. This is "
                           "the shortest distance between P and the line."),
            {} };
    // Only cases 2 and 5 fill all four paragraphs; the other cases leave one or more empty.
    case 2:
        return { QStringLiteral("To find the centre or the subdivisions of a long distance, first remove the bulk of "
                                "it, then bisect what is left."),
            QStringLiteral("A wall: take a stick slightly longer than half the height and mark it off from the top "
                           "and from the bottom. The overlap between the two marks is then bisected. The closer the "
                           "stick is to half the height, the better the estimate."),
            QStringLiteral("A running track: a rope fixed at one end scribes a mark, then fixed at the other end a "
                           "second mark. The centre lies between the two marks."),
            QStringLiteral("Quarters and eighths come from bisecting each previous subdivision. They can never be "
                           "more accurate than the bisections before them.") };
    case 3:
        return { QStringLiteral("Any acute angle between 0 and 90") + deg
                + QStringLiteral(" can be divided by two (bisected)."),
            QStringLiteral("The angles in the diagram are labelled for explanation. In practice they need not be "
                           "known."),
            QStringLiteral("Finding a point half-way between the two lines that form the angle is usually all that "
                           "bisecting an angle requires."),
            {} };
    case 4:
        return { QStringLiteral("A rhombus is a parallelogram whose sides are all equal. Its diagonals always bisect "
                                "each other at right angles."),
            QStringLiteral("The diagonals also bisect the angles through which they pass, so the angles either side "
                           "of the red line are equal at opposite corners."),
            QStringLiteral("Angles 'A will always equal C' and 'B will always equal D'."), {} };
    case 5:
        return { QStringLiteral("Constructions on a circle are easier once its centre is located accurately."),
            QStringLiteral("A box drawn around the circle, with lines across its corners, finds the centre."),
            QStringLiteral("So do two lines at right angles touching the circle, with the 90 degree angle between "
                           "them bisected, repeated from another direction to form a cross at the centre."),
            QStringLiteral("Or the angle bisection can be done two or more times at right angles to one another.") };
    // The repeated-angle notes use a single paragraph, and the other three slots stay empty.
    case 6:
        return { QStringLiteral("The length of a chord (the distance between two points on the circumference) "
                                "represents the angle drawn within the circle. It can be copied to draw further "
                                "angles of identical size with the same radius."),
            {}, {}, {} };
    case 7:
        return { QStringLiteral("An equilateral triangle has all its sides equal and its internal angles total 180")
                + deg + QStringLiteral("."),
            QStringLiteral("The chord equals the radius for an angle of 60") + deg
                + QStringLiteral(", which gives an equilateral triangle."),
            QStringLiteral("These properties allow a 60") + deg
                + QStringLiteral(" angle to be drawn first and then, by bisecting it, a 30") + deg
                + QStringLiteral(" angle."),
            {} };
    // The text spells out 60 + (60 ÷ 2) = 90, with the division sign taken from Symbol::Divide.
    case 8:
        return { QStringLiteral("The semicircle shown spans 180") + deg
                + QStringLiteral(", made of three chords each representing 60") + deg + QStringLiteral("."),
            QStringLiteral("Taking the distance from E to F as the base of a triangle, two arcs give point G exactly "
                           "at the middle of the second chord, so 60 + (60 ")
                + Symbol::Divide + QStringLiteral(" 2) lets the 90") + deg
                + QStringLiteral(" angle be drawn accurately."),
            QStringLiteral("Bisecting the 90") + deg + QStringLiteral(" angle gives the 45") + deg
                + QStringLiteral(" angle."),
            {} };
    // Any other sub-topic, including a negative one, gets four empty paragraphs rather than an
    // error.
    default:
        return {};
    }
}
