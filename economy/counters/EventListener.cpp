#include "economy/counters/EventListener.h"

#include <algorithm>
#include <utility>

namespace tindrel {

void EventListener::Add(EventCallback callback) {
    if (callback) Listener.push_back(std::move(callback));
}

void EventListener::Remove(const EventCallback& callback) {
    const auto last = std::find(Listener.rbegin(), Listener.rend(), callback);
    if (last != Listener.rend()) Listener.erase(std::next(last).base());
}

// A callback may subscribe or unsubscribe while it runs: the snapshot keeps the
// walk valid.
void EventListener::Invoke(const std::string& key, int32_t value) const {
    const std::vector<EventCallback> snapshot = Listener;
    for (const EventCallback& callback : snapshot) (*callback)(key, value);
}

}  // namespace tindrel
