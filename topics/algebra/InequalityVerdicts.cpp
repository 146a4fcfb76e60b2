/*
 * Picks the four inequality statements and their truth from how v1 compares with v2.
 */
#include "topics/algebra/InequalityVerdicts.h"

std::array<InequalityStatement, 4> inequalityStatements(float v1, float v2)
{
    if (v1 < v2)
        return { { { " < ", true }, { " > ", false }, { " <= ", true }, { " >= ", false } } };
    if (v1 > v2)
        return { { { " > ", true }, { " < ", false }, { " >= ", true }, { " <= ", false } } };
    // With equal values, only the non-strict pair holds.
    return { { { " > ", false }, { " < ", false }, { " >= ", true }, { " <= ", true } } };
}
