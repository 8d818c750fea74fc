/*
 * Splits a dotted place key into the form that analytics log, hashes places by their key, and ties
 * a grant to the debits of one place.
 */
#include "ui/shop/shop/HardPlaces.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

HardPlaceEvent GetEvent(const HardPlace& place) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : place.Place) {
        if (c != '.') {
            piece += c;
            continue;
        }
        // Empty runs between dots add nothing, so ".shop..cat." gives shop and cat and ends as the
        // one-entry map {shop: cat}.
        if (!piece.empty()) pieces.push_back(std::move(piece));
        // A moved-from string has no promised content, so it is emptied before the next piece is
        // gathered.
        piece.clear();
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    if (pieces.size() > 2) throw std::invalid_argument("[HardPlace] Event keys more 2! Event: " + place.Place);
    if (pieces.size() == 2) return std::map<std::string, std::string>{{pieces[0], pieces[1]}};
    return pieces.empty() ? std::string() : pieces[0];
}

std::size_t HardPlaceHash::operator()(const HardPlace& place) const {
    return place.Place.empty() ? 0 : std::hash<std::string>()(place.Place);
}

rx::Disposable OnDebitHardPlace(di::SignalBus& bus, const HardPlace& place, std::string_view tag,
                                std::function<void()> grant) {
    // The lambda holds its own copy of the place, so the subscription does not depend on the
    // caller's reference.
    return SubscribeTotal<SignalDebitHardPlace>(bus, tag,
                                                [place, grant = std::move(grant)](const SignalDebitHardPlace& signal) {
                                                    if (signal.Place == place && grant) grant();
                                                });
}

}  // namespace tindrel
