/*
 * Draws two disk-file pictures for the DataFiles window. DrawHashTable builds seven three-piece
 * invoice keys, hashes the first four by squaring and breaks the first address into cylinder,
 * surface and sector. For a duplicate key it pushes that address onto the overflow table, then
 * works three address methods for the first key in the calculation box. DrawLocatingRecords draws
 * a bucket on a track and sets out locateRecord's result from the window's four values, in the
 * picture and in the calculation box. The calculation box's line may break when it runs long.
 */
#include "common/BrokenResultLine.h"
#include "common/CheckedTexts.h"
#include "common/DrawCommands.h"
#include "common/Drawing.h"
#include "common/DrawingTarget.h"
#include "common/FormulaText.h"
#include "common/GuardedDrawing.h"
#include "common/SharedState.h"
#include "common/Signs.h"
#include "common/TextPrimitives.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/vbrt.h"
#include "topics/data/DataFiles.h"
#include "topics/data/DataFilesDrawings.h"
#include "topics/data/FileOrganisation.h"

#include <cmath>

namespace {

constexpr int HashRecords = 7;
// Only the first four keys are squared and listed with their addresses; all seven appear on the
// record strip.
constexpr int HashRowsListed = 4;
constexpr int OverflowShown = 4;
// The offset's hook: from 5 before the located value's end, 30 across, the
// offset 5 after it.
constexpr double LocatedHookReach = -5 + 30 + 5;
constexpr int LocatedBrokenStep = 25; // the row below the stacked fraction
constexpr int LocatedBrokenIndent = 20;

constexpr PlacedText HashPackLabels[] = {
    { 100, 25, "Sectors", 1, 8 },
    { 40, 80, "Surfaces", 2, 8 },
    { 270, 30, "Cylinders", 4, 8 },
    { 150, 140, "Hard Disk Pack", 0, 8 },
};

constexpr PlacedText HashTitles[] = {
    { 470, 20, "Vehicle Invoice Records.", 0, 8 },
    { 335, 20, "Key (Invoice No.)", 1, 8 },
};

constexpr PlacedText HashHeadings[] = {
    { 280, 170, "Record keys.", 1, 8, false, true },
    { 400, 170, "Disk Addresses.", 6, 8, false, true },
    { 540, 170, "Overflow Table.", 4, 8, false, true },
};

// The methods stand 4 units above their first placing: the square root sign's
// tail, last, would reach past the picture's bottom edge.
constexpr int16_t HashRootY = 296;
constexpr PlacedText HashMethods[] = {
    { 20, 226, "Methods of creating addresses.", 8, 8, false, true },
    { 20, 246, "Squaring:  Record key \u00B2", 6, 8 },
    { 20, 271, "Prime number division:", 5, 8, false, false, "Record Key", "Any Prime Number" },
};

// Where a record key's pieces sit on the record strip.
constexpr PlacedText HashRecordFields[] = {
    { 440, 0, "Vehicle Type", 11, 7 },
    { 530, 0, "Reg. No", 14, 7 },
    { 600, 0, "Work done etc.", 9, 7 },
};

constexpr PlacedText LocatingExample[] = {
    { 450, 60, "Example.", 0, 7 },
    { 450, 75, "Search for Record No. 12764", 0, 7 },
    { 450, 90, "From Bucket No. 1200 onward.", 0, 7 },
    { 450, 105, "No Records in a Bucket = 10", 0, 7 },
    { 450, 120, "1st key in Bucket = 1425", 0, 7 },
};

constexpr PlacedText LocatingTrackTexts[] = {
    { 240, 163, "Exploded view of Disk Cylinder (track).", 1, 8 },
    { 455, 185, "... Record n.", 1, 8 },
    { 180, 230, "Block of records on sector track (Bucket).", 6, 8 },
};

const char* const NoRecordsInBucket = "A bucket must hold at least one record.";

// Pieces 1 and 3 are 1 to 98 and piece 2 is "01" to "09", so a joined key has four to six digits
// before padding; index 0 is left unused.
void newKeyPieces(DataFiles& window)
{
    for (size_t i = 1; i <= HashRecords; ++i) {
        window.KeyPart1[i] = QString::number(int(std::floor(98 * vb::Rnd())) + 1);
        window.KeyPart2[i] = QStringLiteral("0") + QString::number(int(std::floor(9 * vb::Rnd())) + 1);
        window.KeyPart3[i] = QString::number(int(std::floor(98 * vb::Rnd())) + 1);
    }
}

QString zeroOneText(double value)
{
    return vb::Format(value, QStringLiteral("0.0"));
}

// The picture's current x as the texts after a stroke take it: without the offset.
double strokeEndX()
{
    return double(drawingPicture().CurrentX()) - Shared.DrawOffsetX;
}

} // namespace

void DrawHashTable(DataFiles& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    // A duplicate-key draw keeps the previous pieces, so the first address repeats and can be
    // pushed onto the overflow table below.
    if (!window.DuplicateKey)
        newKeyPieces(window);
    DrawDiskPack(200, 50, HashPackLabels);
    printPlacedTexts(HashTitles);
    vb::Randomize();

    // One larger than the count, so keys are indexed 1 to 7 like the window's piece arrays.
    QString keys[HashRecords + 1];
    for (int i = 1; i <= HashRecords; ++i) {
        const size_t at = size_t(i);
        keys[i] = hashKeyText(window.KeyPart1[at], window.KeyPart2[at], window.KeyPart3[at]);
        // Strip rows are 15 units apart, from y 34 for key 1 to y 124 for key 7.
        const int y = 15 * i + 19;
        boxAt(350, float(y), 340, 12, 12, "BF");
        printTextAt(365, y, keys[i], 15, 7);
        for (const PlacedText& field : HashRecordFields)
            printTextAt(field.x, y, QString::fromUtf8(field.text), field.colour, field.size);
    }
    printPlacedTexts(HashHeadings);
    QString squares[HashRowsListed + 1];
    QString addresses[HashRowsListed + 1];
    for (int i = 1; i <= HashRowsListed; ++i) {
        squares[i] = squareText(keys[i]);
        addresses[i] = hashAddress(squares[i]);
        printTextAt(280, 12 * i + 180, keys[i], 1, 8);
        printTextAt(420, 12 * i + 180, addresses[i], 6, 8);
    }

    // Only the first key's address is broken down. For key 007053 the square 49744809 gives
    // address 744809: cylinder 744, surface 8 (the fourth character) and sector 09.
    const QString& address = addresses[1];
    vb::skip(PrintTextRight, 534, 260, QStringLiteral("Record address ") + address, 8, 10, vb::True);
    printTextAt(560, 275, QStringLiteral("Sector.  ") + address.right(2), 9, 8);
    printTextAt(560, 289, QStringLiteral("Surface.  ") + address.mid(3, 1), 2, 8);
    printTextAt(560, 303, QStringLiteral("Cylinder or track.  ") + address.left(3), 4, 8);
    vb::skip(DrawCommands, 475.0f, 280.0f,
        QStringLiteral("c4 f3 r23 e3 bl14 bd3 d30 r68 bu14 c2 l48 u16 bu3 br7 c9 f3 r15 e4 bl10 bd4 d3 r25"));

    // Each entry moves down one slot and the last one drops off. The repeated address then takes
    // slot 1, and clearing the flag lets the next draw make new keys.
    if (window.DuplicateKey) {
        for (size_t i = window.OverflowTable.size() - 1; i >= 1; --i)
            window.OverflowTable[i] = window.OverflowTable[i - 1];
        window.OverflowTable[1] = address;
        window.DuplicateKey = false;
    }
    for (int i = 1; i <= OverflowShown; ++i)
        printTextAt(560, 12 * i + 180, window.OverflowTable[size_t(i)], 4, 8);

    printPlacedTexts(HashMethods);
    vb::skip(PrintSquareRoot, 20, HashRootY, 8, QStringLiteral("Square Root:"), 3, vb::False,
        QStringLiteral("Record key"), vb::False);
    printTextAt(int(afterCurrentX(0)), HashRootY, QStringLiteral(" + 1"), 3, 8);

    useFilesCalcbox(window);
    const QString& key = keys[1];
    // The key's value is passed through a Single and floored, so every method works on a whole
    // number. For 007053 the product is 49744809, and the bracket shows the last six characters of
    // the squared text.
    const double k = std::floor(double(float(vb::Val(key))));
    printTextAt(10, 25,
        QStringLiteral("Hash address = ") + key + Symbol::TimesBetween + key + QStringLiteral(" = ") + vb::Str(k * k)
            + QStringLiteral(" = (") + squares[1].right(6) + QStringLiteral(")"),
        9, 8);
    vb::skip(PrintStackedFraction, 10, 60, 8, QStringLiteral("Hash address "), 9, vb::True, key, QStringLiteral("569"),
        vb::False);
    // Prime division by 569: 7053 / 569 is about 12.4, which prints as 12.
    printTextAt(int(afterCurrentX(10)), 60, QStringLiteral(" = ") + vb::Str(std::floor(double(float(k) / 569))), 9, 8);
    vb::skip(PrintSquareRoot, 10, 95, 8, QStringLiteral("Hash address"), 9, vb::True, key, vb::False);
    // The square root method: floor(sqrt(7053)) + 1 = 83 + 1 = 84.
    printTextAt(int(afterCurrentX(5)), 95, QStringLiteral(" + 1 = ") + vb::Str(std::floor(std::sqrt(k)) + 1), 9, 8);
}

void DrawLocatingRecords(DataFiles& window)
{
    vb::skip([&] { window.setCalcboxHeight(148); });
    printPlacedTexts(LocatingExample);
    DrawDiskPack(200, 50, HashPackLabels);

    const float s = window.SearchRecordKey;
    const float f = window.FirstBucketKey;
    const float r = window.RecordsPerBucket;
    const float b = window.BucketNumber;

    printPlacedTexts({ LocatingTrackTexts[0] });
    boxAt(20, 180, 520, 20, 11, "BF");
    for (int i = 1; i <= 5; ++i) {
        lineBy(float(85 * i + 20), 180, 0, 20, 1);
        // The dividers stand at x 105 to 445, 85 apart. Each cell's label, from F up to F + 4,
        // sits 12 units past the cell's left edge.
        printTextAt(85 * i - 53, 185, QStringLiteral("Key ") + vb::Str(f + float(i - 1)), 1, 8);
    }
    printPlacedTexts({ LocatingTrackTexts[1] });
    boxAt(20, 180, 520, 20, 1, "B");
    vb::skip(DrawCommands, 20.0f, 205.0f, QStringLiteral("c6 f10 r240 f10 e10 r240,e10"));
    printPlacedTexts({ LocatingTrackTexts[2] });

    printTextAt(20, 163, QStringLiteral("Bucket number ") + vb::Str(b), 5, 8);
    printTextAt(20, 220, QStringLiteral("No records in bucket ") + vb::Str(r), 9, 8);
    printTextAt(350, 30, QStringLiteral("Search for Record.") + vb::Str(s), 12, 8);

    // Worked out once for both panels. It is empty when records per bucket is 0, and each panel
    // then prints the message in place of its working.
    const std::optional<RecordLocation> at = locateRecord(s, f, r, b);
    vb::skip(PrintStackedFraction, 20, 255, 8, QStringLiteral("Record location"), 12, vb::True,
        QStringLiteral("Record key - First key in Bucket"), QStringLiteral("No Records in Bucket"), vb::False);
    if (at) {
        printTextAt(
            int(afterCurrentX(10)), 255, QStringLiteral("+ Bucket number = ") + zeroOneText(at->rounded), 12, 8);
        vb::skip(DrawCommands, float(afterCurrentX(-5)), 275.0f, QStringLiteral("c3 d10 r30"));
        // The offset starts 5 units past the end of the hook's stroke, rounded half to even to a
        // whole x.
        printTextAt(int(vb::roundHalfEven(strokeEndX() + 5)), 275,
            QString(Symbol::Times) + vb::Str(r) + QStringLiteral(" = ") + vb::Str(at->offset), 3, 8);
        printTextAt(20, 278,
            QStringLiteral("Record position in bucket = (fraction ") + QString(Symbol::Times) + vb::Str(r)
                + QStringLiteral(") + 1 = ") + vb::Str(at->position),
            3, 8);
        printTextAt(20, 301,
            QStringLiteral("Record is No. ") + checked::unspacedText(at->position) + QStringLiteral(" in Bucket ")
                + vb::Str(at->bucket),
            5, 8);
    } else {
        printTextAt(20, 301, QString::fromLatin1(NoRecordsInBucket), 5, 8);
    }

    useFilesCalcbox(window);
    vb::skip(PrintStackedFraction, 10, 30, 8, QStringLiteral("Record location"), 9, vb::True,
        vb::Str(s) + QStringLiteral(" - ") + vb::Str(f), vb::Str(r), vb::False);
    if (!at) {
        printTextAt(10, 60, QString::fromLatin1(NoRecordsInBucket), 9, 8);
        return;
    }
    // The offset follows a hook from the located value's end. Where long
    // values would carry it past the panel's edge, the line breaks before
    // that value's " = ", which starts the row below the fraction with the
    // hook and offset after it; the rows below move down with it.
    const QString bucket = QStringLiteral("+ ") + vb::Str(b);
    const QString located = QStringLiteral(" = ") + zeroOneText(at->rounded);
    const QString offset = QString(Symbol::Times) + vb::Str(r) + QStringLiteral(" = ") + vb::Str(at->offset);
    // For the example values the texts are the bucket, the located value 2333.9 and the offset 9.
    // The offset is tested for fit at the point where the hook would end.
    const int bucketX = int(afterCurrentX(10));
    const double hookEnd = bucketX + PrintedLineWidth(bucket + located, 8, false) + LocatedHookReach;
    // below is either 0 or 25, and every later y adds it, so the hook (45), the offset (47) and
    // the position row (60) move down together.
    const int below = FitsOnPicture(hookEnd, offset, 8, false) ? 0 : LocatedBrokenStep;
    if (below == 0) {
        printTextAt(bucketX, 30, bucket + located, 9, 8);
    } else {
        printTextAt(bucketX, 30, bucket, 9, 8);
        // On the broken line the located value starts at x 30 on the row below, without its
        // leading space.
        printTextAt(10 + LocatedBrokenIndent, 30 + below, located.trimmed(), 9, 8);
    }
    vb::skip(DrawCommands, float(afterCurrentX(-5)), float(45 + below), QStringLiteral("c9 d10 r30"));
    printTextAt(int(afterCurrentX(5)), 47 + below, offset, 9, 8);
    // The fraction is shown as offset / R (9 / 10 gives 0.9), not as the raw fraction of L.
    printTextAt(10, 60 + below,
        QStringLiteral("Record position in Bucket = (") + vb::Str(float(at->offset) / r) + QStringLiteral(" ")
            + QString(Symbol::Times) + vb::Str(r) + QStringLiteral(") + 1 = ") + vb::Str(at->position),
        9, 8);
}
