#pragma once
// The arithmetic of the file-organisation examples, free of widgets: where a
// key lies in the indexed sequential disk pack, a key hashed to a disk
// address by squaring, and the bucket and position of a record.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The disk pack holds the keys 1 to 2000: 200 to a cylinder, 20 to a surface,
// and a surface's 20 keys over 8 sectors, the first four sectors holding three
// keys and the last four two.
struct SectorKeys {
    int first = 0;
    int last = 0;
};

struct IndexedLocation {
    int cylinder = 0;
    int surface = 0;
    int sector = 0;
    int cylinderFirstKey = 0; // F
    int surfaceFirstKey = 0; // G
    std::array<SectorKeys, 8> sectors {}; // the sector rows of the key's surface
};

constexpr int IndexedCylinders = 10;
constexpr int IndexedSurfaces = 10;
constexpr int IndexedSectors = 8;
constexpr int KeysPerCylinder = 200;
constexpr int KeysPerSurface = 20;

// The location of a key of 1 to 2000 (a key outside is taken at the nearer end,
// a part key by its whole part).
IndexedLocation indexedLocation(float key);

// A record key of three pieces joined and filled to six digits on the left
// ("7", "05", "3" gives "007053"); longer joins keep their last six.
QString hashKeyText(const QString& piece1, const QString& piece2, const QString& piece3);
// The square of the key's value, in double precision, as its signed text
// (" 203159335824").
QString squareText(const QString& key);
// The disk address: the last six characters of the square text, filled with zeros.
QString hashAddress(const QString& squareText);

// Where a record lies, from its key S, the first key F of bucket B and R
// records to a bucket. The bucket is the whole part of the location itself, so
// a location just below a whole number stays in its bucket.
struct RecordLocation {
    double location = 0; // L = (S - F) / R + B
    float rounded = 0; // L to two decimals, as a Single
    double bucket = 0; // the whole part of L
    double fraction = 0; // L as a Single less the whole part of L
    double offset = 0; // records before it in its bucket
    double position = 0; // offset + 1
};

// None when a bucket holds no records (the location cannot be worked out).
std::optional<RecordLocation> locateRecord(float searchKey, float firstKey, float recordsPerBucket, float bucket);
