/*
 * Holds the explanatory text the statistics editor shows for each of its seven chart kinds, as a
 * fixed table of four paragraphs per kind, indexed by the same number the editor uses for its
 * chart kind (0 to 6). The rows follow the chart order by their content: 0 a frequency polygon of
 * single values, 1 a grouped polygon drawn over a histogram, 2 a bar chart labelled by months, 3 a
 * histogram of equal classes, 4 a histogram of unequal classes with frequency density, 5 a
 * cumulative frequency polygon, and 6 a pie chart. The table is read-only and shared by every
 * call. statsNotes is the only way out of this file: it copies one row into a new QStringList, so
 * nothing the caller does to the list reaches the table. The row count has to match StatsNoteKinds
 * from the header, because the array is sized by that constant and the range check uses it too.
 */
#include "editors/StatsNotes.h"

namespace {

// Four paragraphs for each chart kind, as the students read them.
const char* const Notes[StatsNoteKinds][4] = {
    {
        "A frequency polygon is a chart that represents numbers of individual items i.e. integer values, children for "
        "example as you cannot have half a child, or half a motor vehicle. (Polygon has straight lines to connecting "
        "the points, hand drawing the shape is called a frequency curve).",
        "The line to join up the points simply shows a trend where values between the points should not be read from "
        "the chart.",
        "The data values for x are labels, they might represent days of the month or a number to identify a person or "
        "event. These labels have no part in the chart calculations and can be any convenient term you choose to use. "
        "For frequency enter the number of occurrences of the corresponding label. Your frequency polygon will be "
        "updated for each entry.",
        "Using your maths textbook find a suitable list of data and input the list. The resulting polygon should look "
        "very similar in shape. It might not be exact as the scale of the chart could be different, nevertheless it "
        "should be clearly recognisable.",
    },
    {
        "This frequency polygon displays grouped data. Data should be grouped when there are many values or "
        "occurrences that are the same or close together, for example the exam results for students where there are "
        "many with the same or similar grades. Grouping the scores makes it easier to analyse the data.",
        "When data is grouped it can also be displayed as a histogram where the width of the bar shows the range of "
        "the group and the height is the number of values in that group. This is included to provide a framework on "
        "which the frequency polygon is drawn.",
        "The line is drawn at each class midpoint and indicates a trend only. The dots being the recorded data values. "
        "The class midpoints can be thought of as an average for each class interval.",
        "Because the intervals in this instance will always be the same you only have to set the class value for x2 "
        "for the first position x1 is set to 1, but could be any range of your choice. We have given x1 a value of 1 "
        "as it makes calculating the interval width easier and found by subtracting x1 from x2. The remainder will be "
        "filled automatically. Next insert the frequency of your observation or occurrence for each group on the graph "
        "horizontal scale.",
    },
    {
        "A bar graph or bar chart is a graphical display with two or more bars to show the relationship between "
        "amounts. Using a pictorial representation of data enables us to quickly make a judgement about the values.",
        "The numerical amounts (frequency) are shown as the vertical length of the bars. These charts can also be "
        "drawn horizontally.",
        "In this example the horizontal labels on the chart are calendar months. The data for frequency could "
        "represent rainfall or bank balances or any other observation that occurs monthly.",
        "The frequency is just a statistical term to indicate a value, you could just as easily call it 'Days it "
        "rained'. It rained on 25 days is the same as a frequency of 25.",
    },
    {
        "A histogram is a chart to represent a frequency distribution diagrammatically. The horizontal axis is divided "
        "into the class intervals. From each of these points a vertical bar (rectangle) is drawn.",
        "The height of the vertical bar is proportional to the class frequency. As this example has class intervals of "
        "equal width the computer will fill in all the values once you have set the range of the class interval by "
        "inputting x2.",
        "This topic also introduces 'frequency density'. This is the frequency for each class interval divided by the "
        "class width. In this example the class widths are all the same and so the shape of the chart will reflect the "
        "data frequency exactly. However, as we shall soon see a histogram can also be constructed with unequal class "
        "widths, here the frequency density adjustment is important if the data is to be accurately interpreted.",
        "To plot your original frequency values make x2 = x1. Find some suitable data from your textbook or handouts "
        "and enter the values for each class interval. Your chart shape shown on the screen should correspond to the "
        "one drawn in your book.",
    },
    {
        "Data collected from statistical observations will not always fit exactly into class intervals of equal width "
        "and will therefore require a modified chart.",
        "Plotting the horizontal positions on the chart is straight forward. What is important is to calculate the "
        "vertical proportion of each rectangle to reflect the unequal width of the class intervals. This is where the "
        "frequency density formula is applied to each data group (class interval).",
        "Here you have the opportunity to input both the data frequency and the individual values that make up the "
        "individual class widths for each group. Note in the default values you will see some with a class interval of "
        "1. In this case make both x1 and x2 the same value. Ensure your x1 values flow from the previous x2 without "
        "gaps.",
        "The values on the horizontal scale are those for x1 only, x2 will be one less than the next x1 value. The "
        "recommended way it use this topic is to modify slightly the default values and observe the effect on the "
        "chart. Then using your calculator apply the formula to each group and prove the values for each vertical "
        "height. After which you can then try sample data from your textbook or handouts.",
    },
    {
        "Cumulative frequency is the sum of all the preceding frequencies in the list. When plotted against the class "
        "intervals the resulting graph is called a cumulative frequency polygon. There is also a cumulative frequency "
        "curve or ogive where the line is drawn for the best fit using freehand.",
        "By using a table of cumulative frequencies rather then class frequencies you are able to easily determine how "
        "many of the observations fall within a particular range. There is more information on this in the data "
        "analysis topics.",
        " The shape of the cumulative frequency polygon is characteristic of data that follows a normal distribution "
        "curve where the majority of the occurrences fall in the central portion of the table and therefore form the "
        "straightest part of the graph.",
        "Once the cumulative frequency polygon or curve is plotted for the sample or control group. Then it can be "
        "used within certain statistical limits to predict how a similar population or group might behave. School "
        "class examination totals are often plotted using this method; where the scores for one year can reasonably "
        "predict those for subsequent years providing there are no extreme differences between each year i.e. change "
        "of teacher. The larger the cumulative number of frequencies then the more reliable that prediction will be.",
    },
    {
        "The pie chart is often used in the media to show relative values. Look in the financial pages of a newspaper "
        "or publication and not many days go by before a pie chart will be spotted.",
        "Each of the statistical values is shown as a proportional area that goes to make up the whole pie. The "
        "calculations that make up the pie diagram are shown in the data analysis topics.",
        "Labels need to be attached to each area for ease of identification, we use calendar months simply for "
        "convenience. The data could represent your bank balance at the end of each month or the amount of rainfall "
        "during that month. Or each section could show a breakdown of the costs that are incurred in running a small "
        "business, here the labels would be materials, advertising, wages etc.",
        "Pie charts only show relative values and if its required to read off data from the chart then some other "
        "method should be used such as a bar chart that includes a vertical value scale.",
    },
};

} // namespace

// Gives the paragraphs of one chart kind, in table order, for the editor to show. The caller gets
// either exactly four paragraphs or none. For example, statsNotes(3) returns the four paragraphs
// on equal-class histograms, and statsNotes(-1) or statsNotes(7) returns an empty list.
QStringList statsNotes(int kind)
{
    // A new list is built on each call, so callers own their copy, and repeated calls never
    // collect paragraphs from earlier calls.
    QStringList paragraphs;
    // The bounds check keeps a negative or too-large kind from indexing past the array, and such a
    // kind falls through to an empty list. The inner range-for walks all four fixed slots of the
    // row, and every row fills all four. fromUtf8 turns each literal into a QString.
    if (kind >= 0 && kind < StatsNoteKinds)
        for (const char* p : Notes[kind])
            paragraphs << QString::fromUtf8(p);
    // Returned by value. An empty list is the only sign that the kind was out of range.
    return paragraphs;
}
