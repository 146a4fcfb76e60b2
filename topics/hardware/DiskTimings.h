#pragma once
// What the disk pack works out from its six values, in single precision and
// in the order the working shows: half a revolution's delay, the access time,
// the transfer rate and the capacity. A disk that does not turn has no delay
// and no access time (nothing is divided by a zero speed) and a rate of 0.

#include <optional>

struct DiskValues {
    float rotationSpeed; // revolutions per minute
    float seekTime; // seconds
    float surfaces, sectors, tracks, bytesPerSector;
};

struct DiskResults {
    std::optional<float> delay; // seconds
    std::optional<float> access; // seconds
    float rate; // bytes per second
    float capacity; // bytes
};

DiskResults diskResults(const DiskValues& disk);
