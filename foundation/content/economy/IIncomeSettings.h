#pragma once

#include <cstdint>

namespace tindrel {

// The track's income settings.
class IIncomeSettings {
public:
    virtual ~IIncomeSettings() = default;

    // The most track places there can be.
    virtual int32_t MaxPlaces() const = 0;
    // The length of one lap in track units.
    virtual int32_t LapDistance() const = 0;
    // The places available at a player level: every earlier level's places plus its own.
    virtual int32_t GetPlaces(int32_t level) const = 0;
    // The places the level itself adds.
    virtual int32_t GetPlaceByLevel(int32_t level) const = 0;
};

}  // namespace tindrel
