/*
 * Defines the four notification places and turns a place into a hash or its analytics form.
 */
#include "monetisation/notifications/AlertPlace.h"

#include <functional>
#include <vector>

#include "platform/core/Exceptions.h"

namespace tindrel {

const AlertPlace AlertPlace::FreeSpins{"freespins"};
const AlertPlace AlertPlace::DailyQuests{"dailyquests"};
const AlertPlace AlertPlace::OfflineEarning{"offlineearning"};
const AlertPlace AlertPlace::TournamentClosing{"tournamentclosing"};

// Looks at Place alone, as operator== does, so equal places hash alike.
std::size_t AlertPlace::Hash() const { return Place.empty() ? 0 : std::hash<std::string>{}(Place); }

std::variant<std::string, std::map<std::string, std::string>> AlertPlace::GetEvent() const {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : Place) {
        if (c != '.') {
            piece.push_back(c);
            continue;
        }
        if (!piece.empty()) pieces.push_back(std::move(piece));
        // A moved-from string holds an unspecified value, so it is cleared before the next piece
        // is gathered.
        piece.clear();
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    if (pieces.size() > 2) throw core::Exception("[NotificationPlace] Event keys more 2! Event: " + Place);
    if (pieces.size() == 2) return std::map<std::string, std::string>{{pieces[0], pieces[1]}};
    // Gives back Place as written, dots included: "a." has one piece but returns "a.", not "a".
    return Place;
}

}  // namespace tindrel
