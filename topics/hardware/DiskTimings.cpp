/*
 * Computes the delay and access time only when the speed is non-zero and leaves both empty
 * otherwise; the rate and capacity are always computed, from partial products.
 */
#include "topics/hardware/DiskTimings.h"

DiskResults diskResults(const DiskValues& disk)
{
    DiskResults out {};
    if (disk.rotationSpeed != 0) {
        out.delay = 0.5f * 60.0f / disk.rotationSpeed;
        out.access = 0.5f * 60.0f / disk.rotationSpeed + disk.seekTime;
    }
    const float sectorBytes = disk.bytesPerSector * disk.sectors;
    out.rate = (disk.rotationSpeed / 60.0f) * sectorBytes;
    const float surfaceSectors = disk.surfaces * disk.sectors;
    out.capacity = surfaceSectors * disk.tracks * disk.bytesPerSector;
    return out;
}
