/*
 * Finds divisors by trial division and builds what the factor examples print from them.
 * distinctPrimes turns a divisor list into ascending primes through smallestDivisor.
 * productOfPrimes then divides the number by those primes, largest first, to list its prime
 * product. enteredNumberBlock and multipleBlock differ in how many divisors they take and how they
 * round the number. factorTable and commonFactors mark the divisors up to 100 for the highest
 * common factor.
 */
#include "topics/number/FactorArithmetic.h"

#include "platform/vbrt.h"

namespace factors {

std::vector<int32_t> factorsOf(int32_t n)
{
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= n; ++i)
        if (n % i == 0)
            out.push_back(i);
    return out;
}

int32_t smallestDivisor(int32_t n)
{
    for (int32_t j = 2; j <= n; ++j)
        if (n % j == 0)
            return j;
    return n;
}

std::vector<int32_t> distinctPrimes(const std::vector<int32_t>& divisors, int lastPlace)
{
    std::vector<int32_t> out;
    int32_t last = 0;
    // Example for 12: the divisors are 1, 2, 3, 4, 6, 12, and places 2 to 6 give smallest divisors
    // 2, 3, 2, 2, 2, so 2 and then 3 are kept. The smallest divisor above 1 of any number above 1
    // is prime, so every kept value is a prime.
    for (int place = 2; place <= lastPlace && place <= int(divisors.size()); ++place) {
        const int32_t p = smallestDivisor(divisors[size_t(place - 1)]);
        if (p > last) {
            last = p;
            out.push_back(p);
        }
    }
    return out;
}

namespace {

// Divides the number by the largest prime that goes into what is left, then
// by the next smaller once it no longer does, until the product reaches the
// number or the primes run out.
std::vector<int32_t> productOfPrimes(double number, const std::vector<int32_t>& primes)
{
    std::vector<int32_t> out;
    double remainder = number;
    double product = 1;
    size_t index = primes.size();
    // Example for 12 with primes {2, 3}: 3 divides 12, leaving 4 (product 3). 3 does not divide 4,
    // so the step moves to 2, leaving 2 (product 6) and then 1 (product 12). The result is 3, 2,
    // 2. The product is compared in double with the number as given.
    while (product != number && index > 0) {
        const int32_t p = primes[index - 1];
        if (vb::CLng(remainder) % p == 0) {
            remainder = vb::Int(remainder / p);
            out.push_back(p);
            product *= p;
        } else {
            --index;
        }
    }
    return out;
}

} // namespace

std::optional<PrimeFactorBlock> enteredNumberBlock(double number)
{
    // The loop bound is a 16-bit CInt, while the divisibility test uses the 32-bit CLng of the
    // same number.
    const int16_t bound = vb::CInt(number);
    const int32_t whole = vb::CLng(number);
    std::vector<int32_t> divisors;
    for (int32_t i = 1; i <= bound; ++i)
        if (whole % i == 0)
            divisors.push_back(i);
    // A number with more than 24 divisors is rejected before any primes are collected.
    if (int(divisors.size()) > BlockTablePlaces)
        return std::nullopt;
    PrimeFactorBlock block;
    block.primes = distinctPrimes(divisors, BlockPrimePlaces);
    block.product = productOfPrimes(number, block.primes);
    return block;
}

PrimeFactorBlock multipleBlock(int32_t number)
{
    const std::vector<int32_t> divisors = factorsOf(number);
    PrimeFactorBlock block;
    block.primes = distinctPrimes(divisors, int(divisors.size()));
    block.product = productOfPrimes(number, block.primes);
    return block;
}

FactorTable factorTable(double number)
{
    // Entries that are never set stay 0 from the value-initialisation. Entry 0 is never used, and
    // i stops at 100 because the table holds 101 entries.
    FactorTable table {};
    const int16_t bound = vb::CInt(number);
    const int32_t whole = vb::CLng(number);
    for (int32_t i = 1; i <= bound && i < int32_t(table.size()); ++i)
        if (whole % i == 0)
            table[size_t(i)] = int16_t(i);
    return table;
}

std::vector<int32_t> commonFactors(const FactorTable& first, const FactorTable& second)
{
    std::vector<int32_t> out;
    for (int32_t i = 1; i < int32_t(first.size()); ++i)
        if (first[size_t(i)] == i && second[size_t(i)] == i)
            out.push_back(i);
    return out;
}

} // namespace factors
