#pragma once
// The notes of the five supply-and-demand diagrams, paragraph by paragraph.

#include <QStringList>

// The paragraphs of diagram `diagram` (0 to 4); none for any other number.
QStringList supplyDemandNotes(int diagram);
