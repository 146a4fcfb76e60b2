#pragma once
// The paper working of the four column methods as plain data: carries of a
// column addition, borrows of a column subtraction, the partial products of a
// long multiplication and the steps of a long division. The drawings place
// these; tests check them without a window.
//
// Digits are read from the number texts the drawings print; a character that
// is no digit (a sign or bracket of a negative text) counts as 0, so odd
// inputs give odd but bounded working, never a fault.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace columns {

// The digit n places from the right of a text (0 beyond its left end).
int digitFromRight(const QString& text, int n);
// Number of digit columns of a text (its length).
int columnCount(const QStringList& texts);

// Addition: the carry text, one character per column from the left, its last
// character "0" for the units column; each other character is the carry that
// the column to its right passes on ("0" for none). The leftmost column never
// passes a carry (the sum shows it).
QString additionCarryText(const QStringList& texts);

// Subtraction: a column whose digit of a changed by borrowing shows its
// effective value t (13, 9 ...). n counts columns from the right (0 = units).
struct Borrow {
    int n = 0;
    int value = 0;
};
std::vector<Borrow> subtractionBorrows(const QString& aText, const QString& bText, const QString& differenceText);

// Long multiplication: one row per digit of the multiplier, from the left.
struct MultiplicationRow {
    int64_t factor = 0; // the digit with its place-value zeros
    int64_t row = 0; // multiplicand x factor
    int zeros = 0; // places to the right of the digit
};
std::vector<MultiplicationRow> longMultiplicationRows(int64_t multiplicand, const QString& multiplierText);

// Long division: the first step takes the shortest leading part of the
// dividend that the divisor goes into; each later step brings down one digit.
struct DivisionStep {
    int digitsTaken = 0; // digits of the dividend text taken by this step (k at the first, 1 after)
    int64_t partial = 0;
    int64_t quotientDigit = 0;
    int64_t remainder = 0;
};
// No steps when the dividend is smaller than the divisor, or the divisor is
// not positive (a divisor of 0 divides nothing).
std::vector<DivisionStep> longDivisionSteps(int64_t divisor, const QString& dividendText);

} // namespace columns
