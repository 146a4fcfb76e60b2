/*
 * Supplies the four note paragraphs for each Number Systems sub-topic, chosen by the index that
 * each row in NumberSystems::rows passes in. Indices 0 to 13 follow that row order; any other
 * index gives four empty strings. Cases 6 and 11 fill unused slots with empty QStrings, so every
 * result has four entries. Texts that need the times or degree sign are joined from pieces around
 * Symbol::Times or Symbol::Degree.
 */
#include "topics/number/NumberSystemsTheory.h"

#include "frame/TopicRows.h"

std::array<QString, 4> numberSystemsTheory(int subTopic)
{
    switch (subTopic) {
    // Addition: the two-digit and six-digit examples follow the pattern behind the addition row's
    // atMost(9999999), the largest seven-digit number. The carry example adds 9 + 6 + 8 = 23,
    // writes 3 and carries 2.
    case 0:
        return { QStringLiteral(
                     "Numbers to be added must be set out tidily in columns, because every digit has a place "
                     "value and each column is worth ten times the column on its right. The largest number "
                     "a group of digits can hold is one less than the heading of the next column to the "
                     "left: two digits hold up to 99, six digits up to 999,999."),
            QStringLiteral("What a digit is worth depends on the column it stands in: a 1 in the tens column is worth "
                           "ten, a 3 in the ten-thousands column is worth thirty thousand. So units must go under "
                           "units, tens under tens, and so on, when the numbers are written down."),
            QStringLiteral("Each zero written on the right of a whole number multiplies it by ten: 23, 230, 2300. "
                           "Zeros written on the left of a number have no place value and change nothing."),
            QStringLiteral("Add each column from the right. When a column adds up to more than 9, write the units "
                           "of the total and carry the tens into the next column to the left, where the carry is "
                           "written under the column. For 29, 26 and 28 the units give 9 + 6 + 8 = 23: write 3 and "
                           "carry 2.") };
    // Subtraction writes the larger number on top, which matches the row's checks that a is at
    // least b. With the defaults, 2700 − 132 = 2568, which needs borrows in the units and tens
    // columns.
    case 1:
        return { QStringLiteral("The method shown writes the larger number above the smaller one. Every borrow is "
                                "written in red at the top, above the digit it changes."),
            QStringLiteral("Start at the units and work to the left. In each column test whether a borrow is needed: "
                           "if the lower digit is the same as or smaller than the upper digit, simply write the "
                           "difference (0 when they are equal)."),
            QStringLiteral("If the lower digit is larger, borrow ten from the column on the left. That digit is "
                           "reduced by one and struck through. A reduced digit may itself need to borrow later: a 4 "
                           "reduced to 3 then becomes 13."),
            QStringLiteral("Repeat column by column from right to left until every column is done. Try values from "
                           "a textbook and compare the working.") };
    // Long multiplication takes the multiplier's digits from the left, adding zeros for place
    // value. For the defaults 2527 × 1234, the rows are 2527000, 505400, 75810 and 10108, which
    // add up to 3118318.
    case 2:
        return { QStringLiteral("Write the multiplicand above the multiplier. Take the digits of the multiplier one "
                                "at a time from the left, and for each digit first write the zeros that its place "
                                "value calls for."),
            QStringLiteral("In 7267 the 7 stands for 7000: a 7 followed by three zeros. So the row for that digit "
                           "is the multiplicand times 7, followed by three zeros."),
            QStringLiteral("For the 2 (two hundred) write two zeros and multiply again; for the 6 (sixty) write one "
                           "zero; for the units digit write none."),
            QStringLiteral("There is one row for each digit of the multiplier. Adding the rows together gives the "
                           "product.") };
    // Long division: the remainder is always less than the divisor. With the defaults, 45656 ÷ 17
    // gives 2685 remainder 11. The calculator tip gives the same: 0.647 × 17 rounds to 11.
    case 3:
        return { QStringLiteral("The number divided is the dividend, the number it is divided by is the divisor, and "
                                "the answer is the quotient. What is left over is the remainder, which is always less "
                                "than the divisor."),
            QStringLiteral("As in the other operations there is a carry from one place to the next: here the "
                           "remainder of one step is carried into the next digit."),
            QStringLiteral("Start at the leftmost digit of the dividend. Find how many times the divisor goes into "
                           "it (taking more digits if it is too small), write that above, and combine the "
                           "remainder with the next digit brought down."),
            QStringLiteral("Each stage and its carried remainder are shown. A calculator gives no exact remainder: "
                           "multiply the decimal part of its answer by the divisor and round the result.") };
    // These notes belong to the place-value row, which has no prompts and is stepped by its Count
    // button.
    case 4:
        return { QStringLiteral("Integers are the whole numbers, positive and negative, with zero. The natural "
                                "numbers are the counting numbers 1, 2, 3 ... Decimal numbers use powers of ten "
                                "before and after the decimal point. Directed numbers carry a sign."),
            QStringLiteral("A whole number is written with digits, each with a numerical value and a place value; "
                           "each place is worth ten times the place on its right."),
            QStringLiteral("In the decimal part each place is ten times smaller than the place on its left: tenths, "
                           "hundredths, thousandths. To put decimals in order, pad them with zeros to the same "
                           "number of places."),
            QStringLiteral("The absolute value of a number is its distance from zero, whatever its sign: -6 and +6 "
                           "lie equally far from zero.") };
    // Further addition: with the start values x = 23.6 and y = 13.5, the sum 37.1 is greater than
    // either addend, as the first paragraph says.
    case 5:
        return { QStringLiteral("Adding two positive numbers gives a sum greater than either of them."),
            QStringLiteral("When one of the numbers is negative the result is less obvious. A bar chart drawn to "
                           "scale makes the relationship clear."),
            QStringLiteral("A number line shows the same thing (see also the notes on inequalities in the "
                           "mathematical rules chapter). Negative numbers are written in brackets, as (-5), so "
                           "that the sign is not mistaken for a subtraction."),
            QStringLiteral("The numbers added are the addends and the answer is the sum. Addition is commutative "
                           "(a + b = b + a) and associative ((a + b) + c = a + (b + c)).") };
    // Only three paragraphs here; the fourth slot is empty. The check with the start values: 23.6
    // − 13.5 = 10.1, and 10.1 + 13.5 gives back 23.6.
    case 6:
        return { QStringLiteral("Subtraction with mixed signs follows the rules of subtraction. Subtraction is not "
                                "commutative, and the grouping of the numbers matters."),
            QStringLiteral("Check the answer by adding to it the value taken away: the answer plus y gives x, as the "
                           "check line shows. Subtraction always works on a pair of numbers at a time."),
            QStringLiteral("The bar chart shows the relationship between the values."), QString() };
    // The decimal-place check: 1.5 × 0.25 has 1 + 2 = 3 decimal places in its product, 0.375.
    case 7:
        return { QStringLiteral("Sign rules: like signs give a positive product, unlike signs a negative one. The "
                                "four combinations of signs are shown."),
            QStringLiteral("The number multiplied is the multiplicand and the number it is multiplied by is the "
                           "multiplier; both are factors of the answer, the product."),
            QStringLiteral("The rules always write the sign, +a or (-a); in the worked rows a negative value is "
                           "written in brackets with its sign. Multiplication is commutative and associative; more "
                           "than two numbers are multiplied two at a time, grouped in brackets."),
            QStringLiteral("Products can be chained by making value a the previous product. Check decimal answers "
                           "by counting the decimal places: the product has as many as the two factors together.") };
    // Divisibility by last digits applies to the division row's default dividend: 45656 ends in
    // 56, which divides by 4, and 45656 = 4 × 11414.
    case 8:
        return { QStringLiteral("Division is the inverse of multiplication. The divisor divides the dividend to give "
                                "the quotient; written as a fraction they are the numerator and the denominator."),
            QStringLiteral("The sign rules of multiplication apply. Division by zero is an error: it has no "
                           "answer."),
            QStringLiteral("A number is divisible by another when there is no remainder (also shown as no decimal "
                           "part). The last digits tell: by 2 when the last digit is even, by 4 when the last two "
                           "digits divide by 4, by 5 when it ends in 0 or 5, by 10 when it ends in 0, by 20 and by "
                           "25 when the last two digits divide by 20 or 25."),
            QStringLiteral("To divide by a decimal, multiply numerator and denominator by the power of ten that "
                           "makes the denominator a whole number.") };
    // These are the notes for the directed-numbers row, whose second button switches AddMode
    // between x + y and x − y. With the start values, 63.2 + (−51.723) = 63.2 − 51.723 = 11.477.
    case 9:
        return { QStringLiteral("A directed number carries a sign, (+) or (-). A number written without a sign is "
                                "positive."),
            QStringLiteral("A negative value has the opposite sign. To subtract, change the sign of y and add."),
            QStringLiteral("x + (-y) simplifies to x - y."),
            QStringLiteral("The number line shows how the values relate to each other and to zero.") };
    // Arithmetic sequences: the row's defaults (first term −7, difference 3, five terms) give −7,
    // −4, −1, 2, 5. The term count is kept between 2 and 8. In the closing example, 15 comes from
    // 6 + 9 and 12 from 9 + 3.
    case 10:
        return { QStringLiteral("Sequences follow a pattern. Some have names: the square numbers, the cube numbers "
                                "(5 ")
                + Symbol::Times + QStringLiteral(" 5 ") + Symbol::Times
                + QStringLiteral(" 5 = 125), the triangular numbers and the prime numbers."),
            QStringLiteral("The numbers of a sequence are its terms. There are other named sequences too; once the "
                           "pattern is known, every later term follows from it."),
            QStringLiteral("Predict the next numbers of the examples and check them with the inputs. Try addition "
                           "or subtraction first, then multiplication or division."),
            QStringLiteral("Small samples can mislead: 3, 6, 9 may go on with 15 (adding the two terms before) or "
                           "with 12 (adding 3).") };
    // The true/false decision described matches the CelsiusInput flag that the row's unit button
    // toggles. The fourth slot is empty.
    case 11:
        return { QStringLiteral("A flowchart that a programmer might follow to convert a temperature between "
                                "Centigrade and Fahrenheit."),
            QStringLiteral("After the input, a decision symbol asks whether the value is in degrees C (")
                + Symbol::Degree
                + QStringLiteral("C): true for Celsius, false for Fahrenheit. Logic has just these two states."),
            QStringLiteral("On either branch three simple processes follow, then the output to a display symbol."),
            QString() };
    // Matrix addition: two shops over three days makes a 2 × 3 matrix, and only matrices of equal
    // order are added. The row's button just redraws with new random data.
    case 12:
        return { QStringLiteral("A matrix holds ordered data in rows and columns within brackets. Each element is "
                                "named by a letter with its row and column. The example is the sales of two shops "
                                "over three days."),
            QStringLiteral("Matrices are named with capital letters A, B, C. An element is found by its row and "
                           "column. The data here are random."),
            QStringLiteral("Add matrices element by element. Only matrices of the same order (the same numbers of "
                           "rows and columns) can be added or subtracted."),
            QStringLiteral("A computer can read the figures of any shop at once: matrices are stored as arrays.") };
    // Matrix multiplication: for the drawing's 3 × 2 times 2 × 3, the two columns of the first
    // match the two rows of the second, so the product is 3 × 3.
    case 13:
        return { QStringLiteral("The example uses random data; positions are identified by (row, column), as in a "
                                "two-dimensional array. Rows of the first matrix are multiplied by columns of the "
                                "second."),
            QStringLiteral("Two matrices can be multiplied when the first has as many columns as the second has "
                           "rows; the result has the rows of the first and the columns of the second."),
            QStringLiteral("A ") + Symbol::Times + QStringLiteral(" B differs from B ") + Symbol::Times
                + QStringLiteral(" A, unlike the product of two numbers."),
            QStringLiteral("Matrices serve computer games and virtual reality, where they change 3-D images.") };
    // An index outside 0 to 13 yields four empty strings.
    default:
        return {};
    }
}
