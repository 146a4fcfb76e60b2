#pragma once
// The notes the statistics editor shows for each chart kind.

#include <QStringList>

constexpr int StatsNoteKinds = 7;

// The kind's four paragraphs; none for a kind out of range.
QStringList statsNotes(int kind);
