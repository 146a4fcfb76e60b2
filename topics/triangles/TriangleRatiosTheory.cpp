/*
 * Supplies the four theory paragraphs of each Triangle Ratios sub-topic, indexed by row position 0
 * to 7. The three ratio rows share one text and the three side-finding rows share another. Shorter
 * notes are filled out with empty strings.
 */
#include "topics/triangles/TriangleRatiosTheory.h"

std::array<QString, 4> triangleRatiosTheory(int subTopic)
{
    switch (subTopic) {
    case 0:
        // Pythagorean Theorem has two paragraphs. Transposed, a hypotenuse of 5 and a side of 3
        // give the other side as the square root of 25 − 9, which is 4.
        return { QStringLiteral("Application of the Pythagorean Theorem is a quick and easy way to determine the side "
                                "length of a right angle triangle. The formula is used extensively for engineering "
                                "applications."),
            QStringLiteral("Any side length can be found by transposing the formula."), QString(), QString() };
    case 1:
    case 2:
    case 3:
        // Sine, Cosine and Tangent share this text. The third-angle rule worked through: with ø =
        // 30°, 180 − (90 + 30) = 60°.
        return { QStringLiteral("In trigonometry, we can determine the measurement of either acute angle of a right "
                                "angle triangle if we know the length of at least two sides. The sides are labelled "
                                "according to their relationship to angle \u00F8."),
            QStringLiteral("An acute angle is measured between zero and ninety degrees."),
            QStringLiteral("Sin, Cos and Tan are the three ratios which can be applied to a right angle triangle."),
            QStringLiteral("For a right angled triangle one angle will always be 90\u00B0 and we know the sum of all "
                           "the angles is equal to 180. Therefore, to find the third angle, add 90 and subtract from "
                           "180. The result is the third angle.") };
    case 4:
    case 5:
    case 6:
        // The three side-finding rows share this text, and all four paragraphs are used.
        return { QStringLiteral("An alternative approach using trigonometric ratios is where one side and one angle is "
                                "known and the other two side lengths and angles are to be found."),
            QStringLiteral("Depending upon which angle(s) or side lengths you already know, then select the "
                           "appropriate function Sin, Cos or Tan function. More complex, straight-sided shapes should "
                           "be broken down into many smaller triangles and labelled for individual analysis. After "
                           "which their results can be combined."),
            QStringLiteral("To find the hypotenuse, first calculate the adjacent and opposite sides, then apply the "
                           "Pythagorean theorem."),
            QStringLiteral("Sin, Cos and Tan are trigonometric functions that return a numeric value for angles from "
                           "0\u00B0 to 90\u00B0.") };
    case 7:
        // Tangent Properties has three paragraphs; the fourth is empty.
        return { QStringLiteral("If two lines are drawn from any two points on a circle circumference and joined the "
                                "lines will be of equal length."),
            QStringLiteral("If a line is then drawn from the tangent joining point C to the circle centre it will "
                           "exactly bisect the two tangent lines."),
            QStringLiteral("As one of the angles will always be at 90\u00B0 and providing the circle radius and "
                           "tangent line contact point are known the distance d can be calculated."),
            QString() };
    default:
        // Any other index gives four null strings.
        return {};
    }
}
