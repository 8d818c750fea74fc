/*
 * Keeps integer counters by key and tells a key's listeners the new total after each addition.
 * Counts and listeners live in separate maps, so a key can have listeners before it has a count
 * and keeps them when the count is removed. For storage, OnBeforeWrite fills the public lists and
 * OnAfterRead takes them back.
 */
#include "economy/counters/EventCollector.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tindrel {

namespace {

// Counts wrap around at 32 bits instead of overflowing.
int32_t WrappingSum(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, so the sum is made unsigned: 2147483647 plus 1 becomes
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void EventCollector::Add(const std::string& key, int32_t value) {
    int32_t& count = _events[key];
    count = WrappingSum(count, value);
    const int32_t current = count;
    if (const auto listener = _listeners.find(key); listener != _listeners.end()) listener->second.Invoke(key, current);
}

int32_t EventCollector::Get(const std::string& key) const {
    const auto found = _events.find(key);
    return found == _events.end() ? 0 : found->second;
}

// Listeners are not told; Get returns 0 for the key from here on.
void EventCollector::Remove(const std::string& key) { _events.erase(key); }

void EventCollector::Subscribe(const std::string& key, EventCallback callback) {
    _listeners[key].Add(std::move(callback));
}

void EventCollector::Unsubscribe(const std::string& key, const EventCallback& callback) {
    if (const auto listener = _listeners.find(key); listener != _listeners.end()) listener->second.Remove(callback);
}

void EventCollector::Clear() {
    _events.clear();
    // A listener may subscribe another key while it hears of the clear.
    std::vector<std::pair<std::string, EventListener>> listeners(_listeners.begin(), _listeners.end());
    // Keys that never had a count hear the 0 too.
    for (const auto& [key, listener] : listeners) listener.Invoke(key, 0);
}

void EventCollector::OnBeforeWrite() {
    Keys.clear();
    Values.clear();
    for (const auto& [key, count] : _events) {
        Keys.push_back(key);
        Values.push_back(count);
    }
}

void EventCollector::OnAfterRead() {
    const std::size_t pairs = std::min(Keys.size(), Values.size());
    // Merges into the live counters without clearing them first; for a repeated key the last value
    // wins.
    for (std::size_t i = 0; i < pairs; ++i) _events[Keys[i]] = Values[i];
}

}  // namespace tindrel
