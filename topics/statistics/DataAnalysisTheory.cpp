/*
 * Supplies the four theory paragraphs for each of the thirteen data-analysis sub-topics from a
 * fixed text table. DataAnalysisNotes holds the texts as narrow literals, one row of four per
 * sub-topic, in the contents order that DataAnalysis::rows() uses for its headings and offsets.
 * rows() calls dataAnalysisTheory once per sub-topic with the numbers 0 to 12 and stores the
 * result in that row's theory field. The row order here must therefore follow the headings: 0 is
 * the frequency distribution, 7 the cumulative frequency and box plot, and 12 the seasonality.
 * Each call converts one row to QStrings afresh, so nothing is shared or cached between calls.
 */
#include "topics/statistics/DataAnalysisTheory.h"

namespace {

// Paragraphs that are not quoted whole were written for this window in the
// plain style of the others.
constexpr const char* DataAnalysisNotes[13][4] = {
    {
        "Data Analysis is the name given to the investigation of numerical relationships between sets of "
        "values collected from real events or made up for practice. Here the random number generator "
        "supplies one hundred whole values from 0 to 9. Each value is counted into its class and the counts "
        "are shown as a bar chart and in a table of values and frequencies.",
        "From this data we can determine the statistical measurements of 'mean', 'median' and 'mode'. These "
        "three measures each describe the centre of a set of numbers in a different way, and together they "
        "tell us how the values are spread.",
        "The 'mean' is simply the average of all the values. Multiply each value by its frequency, add the "
        "products together and divide the total by the sum of the frequencies. The result need not be one of "
        "the values in the set, and a few very large or very small values can pull it well away from the "
        "centre.",
        "The 'median' is the value of the middle number of a set of numbers. The values are first sorted "
        "into order, smallest to largest, and the middle one is read off. With an even count of values there "
        "are two middle numbers and the median is the average of the two. The 'mode' is the value that "
        "occurs most often. Where the data is skewed the median may be estimated from the mode and mean as "
        "(mode + 2 x mean) / 3. Click 'Calculations' for each method.",
    },
    {
        "When a large number of events are statistically measured, the values tend to cluster around the "
        "mean and spread out evenly on either side of it. Plotted as a graph this gives the normal "
        "distribution curve. Of all the values under the curve of ±1 standard deviation (SD), 95% will fall "
        "within ±2 SDs and 99% within ±3 SDs.",
        "The graph shows a calculated normal distribution curve. With its familiar bell shape and the 1, 2 "
        "and 3 SD value ranges.",
        "'Standard Deviation' is the term used to measure the spread of data around the mean (average) "
        "value. A small figure means the values lie close to the mean.",
        "Standard Deviation is frequently found in quality control as a pass or fail measurement. Samples "
        "are taken from each batch of a product and measured, and the mean and standard deviation of the "
        "sample are calculated. Limits are set around the required value, and a rule might state that the "
        "measurements should lie within ±2 SDs. Which means that 95% of the sample are to be within "
        "specification or the whole batch will be rejected.",
    },
    {
        "Again we can make use of the random number generator to demonstrate the principle of representing "
        "data using the pie chart.",
        "As the data values need to be arranged throughout a 360° circle rotation, a common factor has to be "
        "first determined, here we call it the 'slice factor'. It is found by dividing 360 by the total of "
        "all the values, and each value times the factor gives the angle of its own slice.",
        "The pie chart is frequently used in presentations of statistical data. It shows at a glance how a "
        "whole is shared between its parts, as the size of each slice is in proportion to its value.",
        "",
    },
    {
        "Probability is the likelihood of an event occurring, expressed numerically on a scale from 0 to 1.",
        "Here we use between one and three coins, each of which could land 'heads' or 'tails' up. A single "
        "coin has two equally likely outcomes, so the chance of a head is one half. Each branch of the tree "
        "shows one outcome and its probability for every coin.",
        "For two coins and two heads the chance is now reduced to a quarter or 25%, as the half of each coin "
        "is multiplied together along the branches of the tree.",
        "Using coins is a common way of presenting probability topics, as everyone knows the two outcomes. "
        "The probabilities at the ends of all the branches always add up to 1, and the tree grows quickly: "
        "three coins give eight possible results.",
    },
    {
        "This example of probability shows that the more 'tries' you have the better the chance of winning.",
        "One try is a one in eight chance, two tries and you have a two in eight or one in four chance and "
        "so on.",
        "The result gives you the calculated probability and the score from the random number generator.",
        "To prove this you will need to average the score over a larger number of tries.",
    },
    {
        "The probability of more than one occurrence of a particular number reduces dramatically with each "
        "additional dice. Each die has six faces, so the chance of a chosen number is multiplied by one "
        "sixth for every die added.",
        "Try rolling just two dice and note your score, you might strike lucky early on, but on average it "
        "takes thirty six throws for both dice to show the number you chose.",
        "To achieve six dice all showing the same number will require on average 46656 throws between "
        "repeats of the six same numbers.",
        "You can compare your computer generated results with actual results from throwing real dice. Keep a "
        "tally of the throws and the successes, and the longer you keep going the closer the score comes to "
        "the calculated probability. The computer simply does the throwing for you much faster than you "
        "could by hand.",
    },
    {
        "Quartiles are found by dividing the data values into four quarters.",
        "Referred to as the upper, upper-middle, lower-middle and lower quartiles. The values are first "
        "arranged in order, and the quartiles are read where they split.",
        "Examination results for example might suggest that the upper quartile be awarded an 'A', "
        "upper-middle 'B' and so on. Each grade then goes to a quarter of the group, whatever the marks "
        "themselves are.",
        "The best way to observe this effect is using just a small range of values.",
    },
    {
        "To demonstrate cumulative frequency we again make use of the computer random number generator to "
        "produce a large set of values. The values are grouped into classes of equal width, and the number "
        "in each class is counted. Adding each class count to the total of the classes before it gives the "
        "running or cumulative frequency, which always ends at the total count.",
        "Cumulative frequency curves are normally associated with analysing large amounts of data, where "
        "listing each value would be impractical. Plotting the running totals against the upper boundary of "
        "each class gives an S shaped curve, from which the median and quartiles can be read directly.",
        "The steps to complete the polygon are as follows, 1. List statistical values that make up the "
        "normal distribution. 2. Group them into classes and count each class. 3. Add up the running totals. "
        "4. Plot each total at the top of its class and join the points to form the polygon.",
        "Another method of representing cumulative data is the box plot. A box is drawn from the lower "
        "quartile to the upper quartile, with a line across it at the median, so the box holds the middle "
        "half of the values. Lines called whiskers reach out from the box to the smallest and largest "
        "values. The length of the box shows how widely the middle values are spread, and where the median "
        "line sits inside it shows whether the data leans to one side. Box plots are handy for comparing two "
        "or more sets of data.",
    },
    {
        "Carrying out data analysis by simulating events often requires a source of random data values with "
        "a continuous even distribution.",
        "There are three main sources of random data: tables of random numbers printed in books, physical "
        "devices such as dice or spinners, and the random number generator of a computer, which gives values "
        "between 0 and 1.",
        "It is sometimes useful to generate a prescribed number of random values between defined upper and "
        "lower limits. Each fraction from the generator is multiplied by the size of the range and the lower "
        "limit is added, so every value in the range is equally likely to come up.",
        "The formulae can generate resultant random values with positive or negative signs. The values may "
        "be rounded to whole numbers when needed, or kept as actual values with their decimal places for a "
        "finer result.",
    },
    {
        "Analysing by sampling is making assumptions about a whole population by looking at just a small "
        "part of it. Measuring every member would take too long or cost too much, so a sample is taken at "
        "random and its results are used to estimate those of the whole population.",
        "For example we have 1000 shops in which we have just launched a new magazine title and we want to "
        "know how many copies are sold in a typical week. Rather than ask every shop, we take the sales of a "
        "small random sample of shops. The mean of the sample gives an estimate of the mean of all the "
        "shops, and the spread of the sample tells us how far we can trust that estimate. ",
        "Finding the standard deviation is straightforward. Square the difference of each value from the "
        "mean, average them and take the square root.",
        "Statistical tables are published showing the proportion of the area under a curve that lies to the "
        "right of the mean. From these the confidence of an estimate can be found. The standard error of the "
        "mean is the sample standard deviation divided by the square root of the sample size, and the larger "
        "the sample the smaller it becomes. About 68% of sample means fall within ± one standard deviation, "
        "95% with two and 99% within plus and minus three standard deviations.",
    },
    {
        "When there is a mathematical relationship between two or more variables (table X values and Y "
        "values) they are said to be correlated. If one value tends to rise as the other rises the "
        "correlation is positive, and if one falls as the other rises it is negative. Where there is no "
        "pattern at all between them the values are not correlated. A scatter graph of the pairs shows the "
        "relationship at a glance.",
        "Positive correlation is measured between '0 and 1' where 1 means there is an exact linear "
        "relationship and all the points lie on a straight line rising from left to right. Negative "
        "correlation is measured between '0 and -1', where -1 means the points lie on a straight line "
        "falling from left to right. A coefficient near 0 means there is little or no linear relationship. "
        "The coefficient is worked out from the sums of the X and Y values, of their squares and of their "
        "products, as shown in the calculations window. A strong correlation does not prove that one "
        "variable causes the other; both may depend on a third.",
        "An example of correlation might be student examination marks in two related subjects such as "
        "mathematics and physics. A student who does well in one often does well in the other, so the marks "
        "would show a positive correlation. Press 'Show Scatter' to see the pairs plotted as a scatter graph.",
        "Making calculations using large volumes of data is prone to human errors, which is why computers "
        "and spreadsheets are normally used to calculate the correlation coefficient quickly and accurately.",
    },
    {
        "A moving average is a statistical means of smoothing out irregularities in a set of values taken "
        "over time, such as weekly sales. Short term ups and downs hide the underlying trend, and averaging "
        "several neighbouring values in turn evens them out. The averages are plotted with the original data "
        "so that the general direction of movement can be seen more clearly than in the raw figures alone.",
        "The method is to take a number of consecutive observations called 'points' and calculate their "
        "average. The first value of the group is then dropped and the next one added, and the average is "
        "worked out again. Each average is plotted at the middle of its group of points, so the moving "
        "average line starts and ends a little way inside the data.",
        "The number of points chosen will determine the smoothness of the moving average. A few points "
        "follow the data closely, while many points give a smooth line that is slow to respond to real "
        "changes in the underlying trend of the data.",
        "Calculating the moving average of existing data manually can be extremely tedious. The computer "
        "does it quickly and without mistakes, and you can try different numbers of points and weeks to "
        "compare how smooth the results become.",
    },
    {
        "When comparing data from two or more successive periods, i.e. weeks or quarters it is useful to "
        "know if there is a seasonal influence between them. Sales of ice cream rise every summer and fuel "
        "bills every winter, so a rise from one quarter to the next need not mean real growth. Seasonality "
        "separates such regular changes from the trend.",
        "If the seasonal pattern for a particular product or service is observed over a long period, the "
        "same quarters show the same kind of change year after year. The average difference between the "
        "actual values and the trend for each quarter is called the seasonal variation, and it can be used "
        "to adjust the figures so that the real movement of the data is easier to see and forecasts can be "
        "made for the quarters ahead.",
        "What we are trying to do is to generate some statistical values that can be applied to data to "
        "remove the seasonal effect. The trend is found with a moving average over four quarters, and the "
        "seasonal variation for each quarter is the average of its differences from that trend.",
        "Using the data given, a trend line for the period can be calculated and drawn. Adding the seasonal "
        "variation of each quarter to the trend gives a forecast of the values for future quarters, which "
        "can be compared with the actual figures as they arrive.",
    },
};

} // namespace

// Returns a new array of four paragraphs for the sub-topic numbered as in the contents; the caller
// owns the returned copy.
std::array<QString, 4> dataAnalysisTheory(int subTopic)
{
    // The four QStrings start empty, so an out-of-range number returns four empty paragraphs
    // rather than reading past the table.
    std::array<QString, 4> paragraphs;
    // Valid numbers are 0 to 12, the thirteen rows of DataAnalysisNotes; a negative number, or 13
    // and above, returns the empty array unchanged.
    if (subTopic < 0 || subTopic >= 13)
        return paragraphs;
    // The table's second dimension of 4 matches the array's size, so i never leaves the row. Each
    // literal is read as UTF-8, so non-ASCII signs in the texts, such as the plus-minus and degree
    // signs, come out as single characters.
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = QString::fromUtf8(DataAnalysisNotes[subTopic][i]);
    return paragraphs;
}
