/*
 * Builds the first count terms by adding the difference again and again, summing them as it goes,
 * in Single precision.
 */
#include "topics/number/SequenceTerms.h"

ArithmeticSequence arithmeticSequence(float first, float difference, int count)
{
    ArithmeticSequence sequence;
    float term = first;
    for (int i = 1; i <= count; ++i) {
        sequence.terms.push_back(term);
        sequence.sum += term;
        term += difference;
    }
    return sequence;
}
