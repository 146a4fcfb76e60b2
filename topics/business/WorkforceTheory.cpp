/*
 * Supplies the notes shown for each sub-topic of the workforce chapter as four paragraphs, by the
 * same sub-topic numbers 0 to 4 the window's rows use.
 */
#include "topics/business/WorkforceTheory.h"

// The result always has four slots. A sub-topic with fewer paragraphs fills the remaining slots
// with empty QStrings, so a caller can show the slots in order and skip the empty ones.
std::array<QString, 4> workforceTheory(int subTopic)
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("Labour productivity is a comparative ratio: a single figure means little on its own, but a "
                           "series of figures in a graph or a table shows a trend. It is compared with other "
                           "industries, or with the same business in previous years."),
            QStringLiteral("The units of output can be anything: cars, computers or loaves of bread, usually finished "
                           "products. The employees may be counted as productive hours. Managers compare assembly "
                           "lines to motivate their workers, and use the figures to pay bonuses."),
            QStringLiteral("More output from the same number of employees lowers the labour cost of each unit and "
                           "raises the profit. Computers and robotics raise productivity greatly, usually with fewer "
                           "employees, and that can mean redundancies."),
            QStringLiteral("Technology also makes output smoother. Computers need no holidays, while human labour is "
                           "expensive and less reliable, so processes based on computers are often preferred."),
        };
    // Absenteeism has two paragraphs; the last two slots are empty.
    case 1:
        return {
            QStringLiteral("Absenteeism is measured in many ways, but always as a percentage: the days or hours lost "
                           "against the total available."),
            QStringLiteral("It usually counts sickness or absence without permission. Holidays can be planned for, and "
                           "are part of the days available."),
            QString(),
            QString(),
        };
    case 2:
        return {
            QStringLiteral("Labour turnover is the movement of employees into and out of a business, usually counted "
                           "by the number leaving. A high percentage is costly, and it lowers productivity and "
                           "morale."),
            QStringLiteral("It differs between groups of employees, and it is more useful broken down by department, "
                           "section, length of service, age or occupation."),
            QStringLiteral("It is highest among those who joined recently; employees who have served longer tend to "
                           "stay."),
            QStringLiteral("Some turnover is good: it brings new ideas and skills, and it can avoid costly "
                           "redundancies."),
        };
    // Wastage of materials also has only two paragraphs.
    case 3:
        return {
            QStringLiteral(
                "The level of waste materials is a measure of efficiency. Waste costs the time taken to make "
                "the product again, and the materials scrapped."),
            QStringLiteral("Machines reduce waste, much of which comes from human error, but the investment has to be "
                           "set against the cost of the waste and of the work done again."),
            QString(),
            QString(),
        };
    // Capacity utilisation fills three slots and leaves the fourth empty.
    case 4:
        return {
            QStringLiteral("Capacity utilisation shows, as a percentage, how well a business uses its assets."),
            QStringLiteral("A result of 100% means that the machinery or the people are fully used, and output is at "
                           "its maximum."),
            QStringLiteral("It is again a comparative ratio, meaningful only against similar periods."),
            QString(),
        };
    // Any number outside 0 to 4 gets four default-constructed, empty strings, not an error.
    default:
        return {};
    }
}
