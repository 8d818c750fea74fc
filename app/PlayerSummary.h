#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tindrel::di {
class Container;
}

namespace tindrel::app {

// The player's state as a run leaves it, for scripts and tests that check what a
// run did: balances as decimal text, the board slot by slot, the track and the
// completed tutorials.
struct PlayerSummary {
    // A busy board slot: the level of its unit, or of the unit its box opens into.
    struct Slot {
        bool IsBox = false;
        int32_t Level = 0;

        bool operator==(const Slot&) const = default;
    };

    std::string Soft = "0";
    // The lowest soft balance of the run in the game scene (the balance after
    // its purchases); the end's balance above it means the track paid.
    std::string SoftLowest = "0";
    std::string Hard = "0";
    std::string Science = "0";
    int32_t Level = 0;
    // One entry per hangar in slot order; none: the slot is free.
    std::vector<std::optional<Slot>> Hangars;
    // The levels of the units on the track, in track order.
    std::vector<int32_t> Track;
    // In completion order.
    std::vector<std::string> Tutorials;

    bool operator==(const PlayerSummary&) const = default;

    // {"soft": "1250", "softLowest": "900", "hard": "0", "science": "0", "level": 1,
    //  "hangars": [{"unit": 2}, {"box": 1}, null], "track": [2], "tutorials": ["Intro"]}
    json::Json ToJson() const;
};

// Reads the summary from the game scene's container (the profile, balances and
// tutorial record come from its parent, the project container).
PlayerSummary ReadPlayerSummary(di::Container& game);

// Writes the summary's JSON to `file` through a temporary file beside it, so a
// reader never sees half a file; false (logged) when it cannot be written.
bool WritePlayerSummary(const PlayerSummary& summary, const std::filesystem::path& file);

}  // namespace tindrel::app
