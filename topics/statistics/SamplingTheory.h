#pragma once
// Sampling theory: the sales of N shops with their mean and standard
// deviation, a tolerance turned into z and looked up in a table of the normal
// curve's upper tail, the probability that a sample lies within the tolerance
// and a normal curve shaded to match.

#include <QString>

class DataAnalysis;

void ShowSamplingTheory(DataAnalysis& window);

// The tail row that z, as its result text reads, takes: ten times z kept as
// a Single, its whole part the row (z = 1.96 takes the row for 1.9); any z
// beyond the table takes its last row, z = 3.0.
struct NormalTailLookup {
    float z10 = 0; // ten times z
    float tail = 0; // the area above the row's z
    QString percent; // the probability within the tolerance, "68.26%"
};
NormalTailLookup lookUpNormalTail(const QString& zText);
