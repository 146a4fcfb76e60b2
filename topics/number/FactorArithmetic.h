#pragma once
// The number work of the factor examples, without drawing: the factors of a
// number by trial division, its smallest divisor, the distinct primes and the
// product of primes that a prime-factor block shows, and the factor tables of
// the highest common factor. Numbers are taken rounded as the examples take
// them (a loop bound in 16 bits, the overflow error beyond it).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace factors {

// Every i from 1 to n that divides n, ascending; none for n below 1.
std::vector<int32_t> factorsOf(int32_t n);

// The smallest divisor of n above 1; n itself when it has none (n of 1 or less).
int32_t smallestDivisor(int32_t n);

// The distinct primes of a number as the examples collect them: each divisor
// in turn replaced by its smallest divisor, and a value kept when it is larger
// than the last kept one, looking at the divisors in places 2 to lastPlace
// only (place 1 is the divisor 1).
std::vector<int32_t> distinctPrimes(const std::vector<int32_t>& divisors, int lastPlace);

// A prime-factor block: the distinct primes ascending, and the primes whose
// product makes the number, largest first, each as often as it divides it.
struct PrimeFactorBlock {
    std::vector<int32_t> primes;
    std::vector<int32_t> product;
};

// Places in the smallest-divisor table of an entered number's block, and the
// places its primes are collected from.
constexpr int BlockTablePlaces = 24;
constexpr int BlockPrimePlaces = 12;

// The block of an entered number (rounded to a 16-bit loop bound, the
// overflow error beyond it); none when it has more divisors than the table
// holds. Its product stops when the primes found are used up.
std::optional<PrimeFactorBlock> enteredNumberBlock(double number);

// The block of a common multiple, counted in 32 bits, its primes collected
// from all its divisors, so that its product always makes the multiple.
PrimeFactorBlock multipleBlock(int32_t number);

// The factor table of the highest common factor: entry i is i when i divides
// the number, 0 otherwise, for i up to 100 (larger factors are not stored).
using FactorTable = std::array<int16_t, 101>;
FactorTable factorTable(double number);

// The i up to 100 whose entries in both tables are i, ascending.
std::vector<int32_t> commonFactors(const FactorTable& first, const FactorTable& second);

} // namespace factors
