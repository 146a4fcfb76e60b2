#pragma once
// The arithmetic of the Linear Equations worked examples, as texts the
// drawings print. No widgets. A value whose statement failed in the old
// runtime (a division by zero, a whole number beyond 16 bits) is none, or
// the empty text where the old text variable stayed empty.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

enum class SimpleEquation {
    Multiple, // n1x = Result
    Sum, // x + n1 = Result
    Difference, // x - n1 = Result
    Quotient, // x ÷ n1 = Result
};

// The text of x. n1x = Result: Result ÷ n1 as FormatResult, none for n1 = 0
// (the line is left out). The others: Result - n1, Result + n1 or Result × n1
// in 16-bit arithmetic as FormatNumber, the empty text beyond 16 bits (the
// line reads "x =" alone).
std::optional<QString> simpleEquationX(SimpleEquation equation, int16_t n1, int16_t result);

// The four texts of one draw of whole numbers from 1 to 9 (FormatNumber); the
// working reads its numbers back from them with the leading-number rule.
using RandomTexts = std::array<QString, 4>;
// Reseeds from the clock and draws four values, each Int(Rnd × 9) + 1 held as
// a 16-bit whole number (a draw that does not fit keeps 0).
RandomTexts drawRandomTexts();

// n1x + n2 = n3x - n4: the working after the terms are moved.
struct MovedTermsWorking {
    QString difference; // n1 - n3 as FormatResult: "(-3)" when negative
    QString constant; // -n2 - n4, plain: "-8"
    QString bracketedConstant; // the same as FormatNumber: "(-8)"
    std::optional<QString> x; // constant ÷ difference, both read back; none when the difference reads 0
};
MovedTermsWorking movedTermsWorking(const RandomTexts& values);
// The difference n1 - n3 reads back as a number other than 0: true only for
// n1 > n3, since a negative difference is written in brackets and reads as 0.
bool differenceReadsNonZero(const MovedTermsWorking& working);

// n1x - x ÷ n2 = n3, with n3 worked out from a random x (the fourth value).
// The working carries n3 as read back from its rounded text.
struct DividedTermWorking {
    std::optional<QString> n3; // n1 × x - x ÷ n2 as FormatResult
    std::optional<QString> p; // n1 × n2
    std::optional<QString> q; // n3 × n2
    std::optional<QString> pLessOne; // P - 1
    QString x; // the random x, plain
};
DividedTermWorking dividedTermWorking(const RandomTexts& values);

// The lowest common multiple of two whole numbers, their product over the
// greatest k from 1 to 1000 that divides both; none where it is no 16-bit number.
std::optional<int16_t> lowestCommonMultiple(int16_t a, int16_t b);

// x ÷ n1 = n2 ÷ n3, both sides multiplied by the lowest common multiple L of
// n1 and n3.
struct CommonMultipleWorking {
    std::optional<QString> multiple; // L
    std::optional<QString> a; // L ÷ n1
    std::optional<QString> b; // L × n2 ÷ n3
    std::optional<QString> x; // B ÷ A as FormatNumber
};
CommonMultipleWorking commonMultipleWorking(const RandomTexts& values);
