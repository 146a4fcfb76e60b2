#pragma once
// The drawings of the data-files sub-topics, one file for the file
// organisations, one for hashing and locating records, one for the error
// checks, and the pieces they share.

#include "common/PlacedTexts.h"

#include <QString>
#include <cstdint>
#include <span>

class DataFiles;

// Records and file organisation.
void DrawFixedLengthRecord(DataFiles& window);
void DrawRecordField(int16_t x, int16_t y, const QString& label, int16_t width, int32_t colour);
void DrawSequentialFile(DataFiles& window);
void DrawSearchKey(DataFiles& window);
// The file strip of the sequential search, slot 1 showing `firstKey` (0 is
// the beginning of the file); the set-up's strip has a shadow.
void DrawSearchStrip(int firstKey, bool shadowed);
// "Start Search" clears the line of an earlier result.
void ClearSearchResult();
// One step of the search: the next record compared, the result when found.
void DrawSearchStep(DataFiles& window);
void DrawIndexedSequentialFile(DataFiles& window);

// The disk pack of six platters around (centreX, topY + 10) to (centreX,
// topY + 60), with the caller's labels.
void DrawDiskPack(int centreX, int topY, std::span<const PlacedText> labels);

// Hashing and locating records.
void DrawHashTable(DataFiles& window);
void DrawLocatingRecords(DataFiles& window);

// Error checks.
void DrawCheckDigits(DataFiles& window);
void DrawParityCheck(DataFiles& window);
void DrawCyclicRedundancyCheck(DataFiles& window);

// The calculations panel current and sized, unscaled, at offset 0.
void useFilesCalcbox(DataFiles& window);
