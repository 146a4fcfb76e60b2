/*
 * Supplies the four theory paragraphs for each sub-topic of the slope and translation chapter from
 * a fixed table of five rows, converting the chosen row to QStrings. Sub-topics 0 and 1 share the
 * first row, so every later sub-topic n reads row n - 1; numbers the table cannot serve yield four
 * empty strings.
 */
#include "topics/graphs/SlopeTranslationTheory.h"

#include <iterator>

namespace {

// UTF-8. The gradient pair share their paragraphs; the wording is kept as written.
constexpr const char* SlopeTranslationParagraphs[5][4] = {
    {
        "The gradient or slope of a line is found by dividing the vertical distance (height) by the horizontal "
        "distance travelled. The angle is often referred to as the angle of elevation (sloping upward from the "
        "horizontal) or the angle of depression (sloping download from the horizontal).",
        "The slope of a hill for example will have a gradient of say, 1 in 5, which if expressed as a ratio is 1 : 5. "
        "It could be necessary to determine the height of a mast, which is a positive elevation from the ground when "
        "the horizontal distance is known and the angle of elevation can be found using a simple pointer. Then "
        "applying of the trigonometric ratio will return the height.",
        "Upward slopes will have positive gradient or elevation whereas downward are negative. The angle of the "
        "gradient can be determined by the application of trigonometry. The angle ø = tan-1(BC/AB).",
        "Horizontal distance is also sometimes known as run, and the vertical as rise.",
    },
    {
        "X-Y coordinates are pairs of numbers which identify a chosen two dimensional location. Its based on "
        "rectangular coordinates in which two number lines, one vertical and one horizontal intersect at 90°. The "
        "point of intersection is (0,0) and named the origin. The x-axis follows the horizontal number line, and the "
        "y-axis the vertical.",
        "The y or vertical value always comes after the x or horizontal position i.e. (x , y). Negative -x values are "
        "to the left of the zero centre vertical line and negative -y values are below the centre or horizontal line. "
        "Positive above and to the right.",
        "With just two numbers any point on a grid or chart can be clearly identified or referenced. These are called "
        "the coordinates of a point.",
        "The two axes produce four quadrants, labelled A, B, C and D or any other convenient method in a "
        "counter-clockwise direction, starting at the upper-right region.",
    },
    {
        "The slope of a line is a ratio of distance on the x or horizontal axis to the y or vertical axis.",
        "Input your locations for x1, y1 and x2 and y2. A positive slope of say, 2 means that for every unit of "
        "distance of horizontal travel there will be twice that in the vertical direction.",
        "Here we demonstrate the principle using coordinates which provide an accurate graphical scale representation "
        "of your chosen inputs. Calculations show how to determine the mathematical slope of the line.",
        "The slope of a line will remain the same by adding or subtracting the same values to both x1,x2, and y1,y2. "
        "The effect is just to shift the point of x,y-intercept.",
    },
    {
        "Translation is moving an object by a given amount, without rotating or enlarging.",
        "Translations are expressed as vectors having an x or horizontal movement and a y or vertical movement, based "
        "on the system of x-y coordinates.",
        "Negative values move the object left or down from the original position, whereas positive changes move to "
        "the right or upward.",
        "",
    },
    {
        "Reflection is showing an object across a mirror line -x to +x and -y to +y.",
        "The object can be shown reflected above and to the right or below and to the left of the original.",
        "The size and shape of the original remains the same.",
        "Input your chosen coordinates (i.e. x = 0 : y = 0) and object size to become familiar with the principles of "
        "reflection.",
    },
};

} // namespace

// Works by folding the sub-topic number onto a table row, rejecting numbers the table cannot
// serve, then decoding each of the row's four C strings. The result always has four entries; a
// paragraph left blank in the table, as row 3's last one is, comes back empty.
std::array<QString, 4> slopeTranslationTheory(int subTopic)
{
    // Sub-topics 0 and 1 both map to row 0; above that the row is one less than the sub-topic,
    // e.g. sub-topic 4 gives row 3, the translation paragraphs. A negative sub-topic also lands on
    // row 0 here, which is why the check below tests subTopic itself and not row.
    const int row = subTopic <= 1 ? 0 : subTopic - 1;
    std::array<QString, 4> texts;
    // The table has five rows, so sub-topic 6 (row 5) or higher, and any negative number, returns
    // the default-constructed array of empty strings.
    if (subTopic < 0 || row >= int(std::size(SlopeTranslationParagraphs)))
        return texts;
    for (int i = 0; i < 4; ++i)
        texts[size_t(i)] = QString::fromUtf8(SlopeTranslationParagraphs[row][i]);
    return texts;
}
