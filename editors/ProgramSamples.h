#pragma once
// The sample programs of the programming window's sample list.

#include <QString>
#include <QStringList>

constexpr int ProgramSampleCount = 13;

// The list's fourteen entries: the heading "Sample Code." and the thirteen
// samples, in list order.
const QStringList& ProgramSampleList();

// The text of the sample at list entry k (1 to ProgramSampleCount), its lines
// separated by CR LF; empty for the heading and for any other k.
QString ProgramSample(int k);
