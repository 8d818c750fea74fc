/*
 * Removes and calls plain function listeners; one added twice needs two Unlisten calls to go.
 */
#include "startup/installers/ViewEvents.h"

namespace tindrel::ViewEvents {

void Event::Unlisten(Listener listener) {
    if (auto it = std::find(_listeners.begin(), _listeners.end(), listener); it != _listeners.end()) _listeners.erase(it);
}

void Event::Set() {
    for (std::size_t i = 0; i < _listeners.size(); ++i) _listeners[i]();
}

}  // namespace tindrel::ViewEvents
