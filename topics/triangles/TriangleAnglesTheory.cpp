/*
 * Supplies the fixed theory text of each Triangle Angles sub-topic as four paragraphs, indexed by
 * the sub-topic's position in the window's rows, 0 to 7. Sub-topics with fewer paragraphs fill the
 * rest of the array with empty strings.
 */
#include "topics/triangles/TriangleAnglesTheory.h"

std::array<QString, 4> triangleAnglesTheory(int subTopic)
{
    switch (subTopic) {
    case 0:
        // Triangle Interior Angles uses all four paragraphs. The rule in the text, worked through:
        // known angles of 50° and 60° leave 180 − (50 + 60) = 70°.
        return { QStringLiteral("A triangle is a three sided polygon."),
            QStringLiteral("There will be three internal angles formed, the sum of which will always equal 180\u00B0. "
                           "When any two angles are known the third can be found by subtracting the addition of the "
                           "two known angles from 180."),
            QStringLiteral(
                "In electronics angles are usually based on those around a right angle triangle. The sides stand "
                "for the resistance, the reactance and the impedance of a circuit, and the angle between them "
                "shows how far the current leads the voltage. As the components change the two acute angles "
                "change with them, but one angle stays at 90\u00B0 and the sum of all three will still  = "
                "180\u00B0."),
            QStringLiteral(
                "It is normal practice to use a triangle where the sides represent voltage or current amplitude "
                "and the angle between two of the sides gives the phase difference between them.") };
    case 1:
        // Congruent Triangles has three paragraphs; the fourth is empty.
        return { QStringLiteral("Congruent means consistent or the same as."),
            QStringLiteral(
                "Therefore the two triangles are the same size and shape. Each side of one triangle has the same "
                "length as the matching side of the other, and each angle equals the matching angle. One "
                "triangle may be turned or reflected, as triangle B is, and still be congruent."),
            QStringLiteral(
                "If two identical triangles are formed as a result of your electronics calculations then the "
                "values they stand for are equal too, so a result found for one circuit also holds for the other "
                "without working it all out again."),
            QString() };
    case 2:
        // Quadrilateral Interior Angles: the angles sum to 360°, so known angles of 90°, 80° and
        // 100° leave 360 − 270 = 90°.
        return { QStringLiteral("A quadrilateral is a four sided shape, quad meaning four."),
            QStringLiteral("However, if the side lengths change the internal angles will not remain at 90\u00B0 as "
                           "would be the case for a square. Here the individual angles when summed will always "
                           "equal 360\u00B0. Knowing three and the fourth can be determined by adding those known and "
                           "subtracting the result from 360."),
            QStringLiteral(
                "Should you be required to calculate the resistivity of a piece of material you will need its "
                "cross sectional area. When the section is a quadrilateral whose angles are not all 90\u00B0 it "
                "cannot be found by multiplying the width by the height. Instead divide the shape into triangles "
                "and rectangles with lines drawn through its corners, as the guide lines show here, and find the "
                "area of each part from its base and its height."),
            QStringLiteral("The individual areas can then be added to find the total cross sectional area.") };
    case 3:
        // Exterior Angles has two paragraphs. Each exterior angle is 180° minus the interior angle
        // beside it, so an interior angle of 70° gives 110°.
        return { QStringLiteral("To measure exterior angles it is necessary to extend the lines which make up the "
                                "sides of a triangle."),
            QStringLiteral("They can also be found mathematically by subtracting each internal angle from 180\u00B0."),
            QString(), QString() };
    case 4:
        // Octagonal Angles: the centre splits into eight 45° angles (360 / 8). Each triangle's
        // other two angles are (180 − 45) / 2 = 67.5°, and two of these meet at each corner,
        // giving the 135° interior angle.
        return { QStringLiteral("An octagon is an eight sided figure."),
            QStringLiteral(
                "Each side is the same length, and irrespective of size the internal angles are always "
                "135\u00B0. Lines drawn from the centre to each corner divide the octagon into eight equal "
                "triangles, each with an angle of 45\u00B0 at the centre and two angles of 67.5\u00B0 at its "
                "other corners."),
            QString(), QString() };
    case 5:
        // Locus or Loci has two paragraphs; the other two are empty.
        return { QStringLiteral("The locus or loci is the distance between two fixed points and a moving object."),
            QStringLiteral("It can be clearly seen that at any instant along the object path there is an equal "
                           "distance between the object and each of the two fixed points A and B."),
            QString(), QString() };
    case 6:
        // Enlargement has two paragraphs. With a scale factor of 3, a side of 2 becomes 6 while
        // every angle keeps its size.
        return { QStringLiteral(
                     "Enlargement or reduction in the size of a drawing occurs when a scale factor is applied to "
                     "every length of the object, while its angles stay the same."),
            QStringLiteral("The result is an image of the object. Scale factors greater than one will increase the "
                           "image size and those less than one (not shown) a reduction."),
            QString(), QString() };
    case 7:
        // Negative Scale Factor has two paragraphs. Worked through: with d1 = 50 and the image at
        // d2 = 100 on the far side of the centre, the ratio is 2 and the sign makes the factor −2.
        return { QStringLiteral("Apply a negative scale factor and the image turns upside down."),
            QStringLiteral(
                "The scale factor can be found in one of two ways. Dividing the distance d2 by d1, where d1 is "
                "the distance from the object to the centre of enlargement and d2 the distance from the centre "
                "to the image, or dividing the height of the image by the height of the object. The minus sign "
                "shows the image is upside down."),
            QString(), QString() };
    default:
        // An index outside 0 to 7 gives four null QStrings instead of an error.
        return {};
    }
}
