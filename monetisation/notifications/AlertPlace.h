#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace tindrel {

// The name of a notification kind in its callback data.
struct AlertPlace {
    std::string Place;

    static const AlertPlace FreeSpins;
    static const AlertPlace DailyQuests;
    static const AlertPlace OfflineEarning;
    static const AlertPlace TournamentClosing;

    bool operator==(const AlertPlace& other) const { return Place == other.Place; }
    std::size_t Hash() const;

    // The analytics form: the place split at '.', empty pieces dropped; one
    // piece is the text itself, two the map {first: second}; more throw.
    std::variant<std::string, std::map<std::string, std::string>> GetEvent() const;
};

}  // namespace tindrel
