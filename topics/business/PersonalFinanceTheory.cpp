/*
 * Supplies the fixed topic notes for the six personal finance sub-topics, using the same numbering
 * as the drawings: 0 is wages and salaries and 5 is income tax. A caller passes a sub-topic index
 * and always gets exactly four paragraphs back. Nothing is stored between calls, so calls may come
 * in any order and may repeat. Sub-topics with fewer paragraphs fill the remaining slots with
 * default-constructed QString values, and any index outside 0 to 5 returns four of them.
 */
#include "topics/business/PersonalFinanceTheory.h"

// Each case builds a new array of four literals, so the caller owns its copy and may change it
// without affecting later calls. Within each initializer the paragraphs appear in the order the
// caller receives them, index 0 first.
std::array<QString, 4> personalFinanceTheory(int subTopic)
{
    // The index is not range-checked before the switch; the default branch is the only thing that
    // handles negative or too-large values.
    switch (subTopic) {
    // Wages and salaries: the annual salary, then the weekly wage with overtime rates, then gross
    // pay against net pay.
    case 0:
        return {
            QStringLiteral("Employees receive an income for the work they do. This income is often called "
                           "remuneration: the reward for work done."),
            QStringLiteral("One of the two main methods of payment is an annual salary. This is an agreed sum for a "
                           "year, paid in twelve equal monthly amounts or every four weeks. Deductions are taken "
                           "from it for National Insurance, Income Tax, pension contributions and the like."),
            QStringLiteral("The other is a weekly wage: a fixed number of hours at a fixed hourly rate. Hours worked "
                           "beyond the agreed basic hours are overtime, paid at an enhanced rate such as "
                           "time-and-a-half, double-time, or even treble-time over a Christmas holiday."),
            QStringLiteral("Gross pay is the amount before any deductions. Net pay, or take-home pay, is the amount "
                           "left after the employer's deductions (stoppages). Salaried net pay stays the same each "
                           "month unless a bonus is paid, while weekly wages vary with the overtime worked."),
        };
    // VAT: the rates, then how retail prices show VAT, then the percentage calculation, then
    // calculators; all four slots are filled.
    case 1:
        return {
            QStringLiteral("VAT is a tax levied by the government on the purchase of many, but not all, goods and "
                           "services. The standard rate is 17.5%; domestic fuel is charged at a lower rate of 5%."),
            QStringLiteral("Retail prices must show the full price including VAT, though some prices, such as those "
                           "for advertising, may state that VAT is to be added. VAT applies throughout Europe, at "
                           "rates that vary from one country to another."),
            QStringLiteral("Determining the additional VAT that is to be added is a simple percentage calculation."),
            QStringLiteral("Specially programmed calculators work out prices with or without VAT, and the amount "
                           "of VAT itself."),
        };
    // Hire purchase fills all four slots; the last one explains how to read a negative saving
    // figure at the end of the repayment period.
    case 2:
        return {
            QStringLiteral("Hire purchase spreads the payment for goods over a period of time under a legal "
                           "agreement, usually with a finance company, which owns the goods until they are paid "
                           "for."),
            QStringLiteral("It is always considerably more expensive than paying cash, but it is convenient when a "
                           "cash payment is not possible. A credit card is a similar alternative."),
            QStringLiteral("The calculations are simple percentages: the deposit (the down payment) plus the sum of "
                           "the monthly repayments."),
            QStringLiteral("Compare the total credit price with the cash price: with the deposit it can come to "
                           "nearly double the cash price. A longer period lowers the monthly payments but adds to "
                           "the total. A negative saving figure means money is still owed at the end of the "
                           "repayment period."),
        };
    // Simple interest fills three paragraphs; the fourth slot holds a default QString so the array
    // keeps its fixed size of four.
    case 3:
        return {
            QStringLiteral("Simple interest is paid for the use of money at the end of an agreed period. It is not "
                           "reinvested."),
            QStringLiteral("The initial investment is called the 'principal'; the interest is added to it."),
            QStringLiteral("Over a short period simple interest is an easy way to work out the return on the "
                           "principal. Over a longer period the interest earned on the interest matters, and the "
                           "compound-interest calculation should be used."),
            QString(),
        };
    // Currency conversion fills only the first two slots. The second paragraph quotes a rate of
    // 1.6 together with £250 and $400, which agree because 250 × 1.6 = 400; changing any one of
    // these figures in the text means keeping that product true.
    case 4:
        return {
            QStringLiteral("Converting between currencies multiplies or divides one value by the exchange rate. The "
                           "rate changes daily and is published by travel agents, banks, newspapers, the internet "
                           "and television text pages."),
            QStringLiteral("The example uses 1.6 US dollars to the pound sterling, so the default £250 is $400. To "
                           "convert back, divide the dollar amount by the exchange rate."),
            QString(),
            QString(),
        };
    // Income tax under PAYE: when the tax is taken, then the allowances lumped into one sum, then
    // the two rate bands, then the limits of this simple model.
    case 5:
        return {
            QStringLiteral("PAYE (Pay As You Earn) taxes income while it is earned; the amount depends on how much "
                           "is earned. Employers calculate it monthly for salaried workers and weekly for others."),
            QStringLiteral("Before income tax is paid, allowances are given: a personal allowance for everybody, and "
                           "possibly others. Here they are lumped together as one sum."),
            QStringLiteral("Taxable income is what is left after the allowances. A band of it is taxed at a lower "
                           "rate and the rest at a higher rate. Two levels are modelled here; in practice there may "
                           "be more."),
            QStringLiteral("Real tax calculations are much more complex, but this simple model explains the basic "
                           "principles."),
        };
    // An empty brace list value-initializes the array, so an unknown sub-topic gets four default
    // QString values rather than an error.
    default:
        return {};
    }
}
