/*
 * Holds the fixed notes of the Graphing window as a ten-by-four table of UTF-8 strings and hands
 * out one row as four QStrings. The rows follow the sub-topics in order: the shift y = n, the
 * shift x = n, y = x with y = Nx, y = mx + c, y = ax², the full quadratic, simultaneous lines, the
 * ruler on y = -8 + x², the chord gradient of a curve, and the distance/time journey. The only
 * state is the constant table, so calls need no order and each call builds new strings.
 */
#include "topics/graphs/GraphingTheory.h"

#include <iterator>

namespace {

// UTF-8; some paragraphs keep the blank they end with.
constexpr const char* GraphingParagraphs[10][4] = {
    {
        "For this equation the value of variable y will always equal that of n for any value of x.",
        "Which means all values for y will be shifted up or down relative to their current values by an amount of n.",
        "As an example take y = x² + n. If n is set to zero then y will be the value for x squared across the ±x "
        "horizontal scale. If n is made -5 all values will be moved down on the graph by 5. A further example might "
        "be 2x + n where n = 3. This simply lifts up the graph by amount of 3 for a y value of 2 times x.",
        "Where you find a value added (either a constant or a variable) appended to a graphical equation then it most "
        "probably will be to change the physical positioning of the resultant graph by that amount.",
    },
    {
        "Similar comments to the previous topic apply to this example, except to the horizontal or x direction. "
        "Previously adding a constant to the resultant y shifted the curve up or down on the graph. Here it's right "
        "or left.",
        "x = n for all values of y. This time appending a fixed or constant amount to x for all its values provides "
        "a horizontal shift. Negative values for n move the graph left and positive values move it to the right.",
        "The x and y coordinates are used by convention to represent horizontal and vertical directions.",
        "Open the Graph Editor to explore this topic further.",
    },
    {
        "Two lines are drawn on the graph. The first is a representation of y = x (coloured red). For any position on "
        "the vertical or y axis the value will be the same as for the x position.",
        "The two values can be compared at any point along the line.",
        "The slope of the second line (coloured blue) is the value of N multiplied by the value for x. If you assign a "
        "value of 2 to N, at any point along the slope of the line y = 2x the value for y will be twice that for x. ",
        "Giving N a negative value will make the line slope in the opposite direction.",
    },
    {
        "Linear equation graphs are graphical representations of formulae.",
        "The x and y are horizontal and vertical variables respectively.",
        "We can now include m and c as constants, i.e. they do not change throughout the graph. The value for m "
        "determines the gradient of the line; c denotes the point on the vertical axis which can be identified when x "
        "is zero.",
        "Adjusting the value of c shifts the graph up and down, whilst the slope of the line remains the same.",
    },
    {
        "A quadratic graph is a symmetrical curve where the resultant y value changes throughout for the range of "
        "values of x. The value given to constant a remains the same throughout.",
        "To appreciate how this is derived, select the 'calculations button'. The expression y = ax² means that for "
        "each value along the x axis the number is first squared and then multiplied by the value you assigned to a.",
        "Inputting a negative value for a will cause the line to curve in the opposite direction.",
        "To fully explore quadratic curves open the Graph Editor and input any equation from a mathematics textbook "
        "the resultant curve will be shown for a wide range of values of x.",
    },
    {
        "For this quadratic equation a, b and c are constants or fixed amounts throughout the curve, x and y are the "
        "horizontal and vertical plotting positions as a result of the selected formula. The vertex is the most "
        "positive or negative point on the curve. Variable y is often referred to as the function of x.",
        "Values for the constants can be positive or negative and may be added and/or subtracted. Adjustments to the "
        "value of b will shift the relative position of the curve right and left and those to c up and down, whilst "
        "constant a, determines its shape. To see this more clearly give x a value of less than 10. ",
        "If the value of a, is positive the curve is shaped downward, negative and it curves upward. The greater the "
        "relative value of a, the steeper the curve. Positive values of b, shift the curve left and right for "
        "negative values.",
        "Select 'Calculations' to see how the value for y is derived from your inputs. Only those for positive values "
        "of x are shown. You can explore this topic more fully using the Graph Editor.",
    },
    {
        "Simultaneous linear equations require you to find a solution which satisfies two mathematical equations at "
        "the same time.",
        "The point of intersection on the graph provides the answer.",
        "You can also calculate this point using the formula shown, y which is equal to -x is read off the vertical "
        "scale.",
        "To understand what is happening give constants m and c values of 1 over a range of x values ± 10, then "
        "increment each in turn by 1.",
    },
    {
        "In this example the function given is y = -8 + x². Plotting the results of y against the values of ± x "
        "squared will produce the curve shown.",
        "To enable this to sit within the centre of the grid we add a constant -8 to each calculated value. This "
        "shifts the curve down by that amount. It will be observed that the rate of change for this curve increases "
        "on the steeper upward slopes, which means it plots upwards by a greater amount than the increase in x. It is "
        "measuring that rate of change that is the subject of differential calculus.",
        "To determine the 'rate of change' at any point, position the centre of the line on the curve using the x,y "
        "inputs. Rotate your line as you would if it were a ruler on the desk for the best fit on the curve. There is "
        "only one ideal position, as the ruler must not cross the line. Read off the horizontal and vertical values "
        "to determine the gradient at that point. The scale used is not important, but the relationship between the "
        "two values is.",
        "The method can be applied to any complex shape, i.e. a sine waveform which is continually changing "
        "throughout 360°.",
    },
    {
        "The gradient of a curve is defined as the amount of change between two points on a graph. It will be seen "
        "that this varies depending upon which part of the graph is selected. It is therefore the gradient of the "
        "line between the selected points and not the curve at either point, which is being measured.",
        "At one extreme the points are separated as far as possible and at the other they coincide which is the same "
        "as defining a point on the curve.",
        "By measuring the gradient of the line at smaller and smaller intervals then a mathematical approximation of "
        "the curve can be found.",
        "It is therefore normal practice to state the gradient of the curve is such at point x,y. Curves do not "
        "always follow this smooth exponential form, but may be made up of multiple complex shapes. Measuring the "
        "gradient at various points is an attempt to mathematically define the shape of the graph.",
    },
    {
        "When on a journey the distance covered can only ever stay the same or increase, whereas the time will "
        "continue to move forward no matter whether you are travelling or not. ",
        "The distance-time graph will pictorially show the activity of travelling during a given period. Taking this "
        "example it might be a salesperson in a motor car over one working day. The speed can be found graphically "
        "by selecting any two points and applying the formula. A horizontal line means time is passing i.e. B to C "
        "but the vehicle is stationary. A steep line means a greater speed during that period and a less steep "
        "indicates a slower speed.",
        "If you make Start time = 900 and End time = 1700, Start miles = 0 and End miles = 240 (total of 240 miles in "
        "eight hours) will return an average speed of 30 m.p.h. throughout that day.",
        "Calculations are the same as for finding the gradient of the line or slope.",
    },
};

} // namespace

// subTopic is the row index, from 0 to 9, and each call converts its four paragraphs anew.
std::array<QString, 4> graphingTheory(int subTopic)
{
    // The array is default-constructed, so every slot starts as an empty QString.
    std::array<QString, 4> texts;
    // std::size of the two-dimensional table counts its first dimension, which is 10. Any index
    // such as -1 or 10 therefore returns four empty strings instead of reading outside the table.
    if (subTopic < 0 || subTopic >= int(std::size(GraphingParagraphs)))
        return texts;
    // fromUtf8 keeps the ², ± and ° signs the paragraphs contain. Paragraph i goes to slot i, and
    // a paragraph's trailing blank is kept as it stands.
    for (int i = 0; i < 4; ++i)
        texts[size_t(i)] = QString::fromUtf8(GraphingParagraphs[subTopic][i]);
    return texts;
}
