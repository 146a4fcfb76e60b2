/*
 * Works out the file-organisation examples. indexedLocation places a key in the disk pack by
 * integer division. The three hash helpers pad a key, square it and cut the address from the text
 * of the square. locateRecord finds a record's bucket and position. The functions share no state
 * and can be called in any order.
 */
#include "topics/data/FileOrganisation.h"

#include "platform/vbrt.h"

#include <algorithm>
#include <cmath>

IndexedLocation indexedLocation(float key)
{
    const double lastKey = double(IndexedCylinders) * KeysPerCylinder;
    const int k = int(std::floor(std::clamp(double(key), 1.0, lastKey)));
    IndexedLocation at;
    at.cylinder = (k - 1) / KeysPerCylinder;
    at.cylinderFirstKey = KeysPerCylinder * at.cylinder + 1;
    // Key 437: cylinder 436 / 200 = 2, starting at key 401; surface 36 / 20 = 1, starting at key
    // 421; sector 6 (zero-based), which holds keys 437 and 438.
    at.surface = (k - at.cylinderFirstKey) / KeysPerSurface;
    at.surfaceFirstKey = at.cylinderFirstKey + KeysPerSurface * at.surface;
    int first = at.surfaceFirstKey;
    for (int t = 0; t < IndexedSectors; ++t) {
        const int keys = t < IndexedSectors / 2 ? 3 : 2;
        at.sectors[size_t(t)] = { first, first + keys - 1 };
        if (k >= first && k <= first + keys - 1)
            at.sector = t;
        first += keys;
    }
    return at;
}

QString hashKeyText(const QString& piece1, const QString& piece2, const QString& piece3)
{
    return (QStringLiteral("000000") + piece1 + piece2 + piece3).right(6);
}

QString squareText(const QString& key)
{
    const double value = vb::Val(key);
    return vb::Str(value * value);
}

QString hashAddress(const QString& squareText)
{
    return (QStringLiteral("000000") + squareText).right(6);
}

std::optional<RecordLocation> locateRecord(float searchKey, float firstKey, float recordsPerBucket, float bucket)
{
    if (recordsPerBucket == 0)
        return std::nullopt;
    RecordLocation at;
    at.location = (double(searchKey) - double(firstKey)) / double(recordsPerBucket) + double(bucket);
    at.rounded = float(vb::Val(vb::Format(at.location, QStringLiteral("0.##"))));
    at.bucket = std::floor(at.location);
    at.fraction = double(float(at.location)) - at.bucket;
    // Adding 0.5 before flooring takes up the Single's error. S 12764, F 1425, R 10 and B 1200
    // give L 2333.9, bucket 2333, a fraction of about 0.8999, offset 9 and position 10.
    at.offset = std::floor(at.fraction * double(recordsPerBucket) + 0.5);
    at.position = at.offset + 1;
    return at;
}
