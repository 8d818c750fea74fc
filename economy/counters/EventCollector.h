#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/counters/EventListener.h"
#include "economy/counters/IEventCollector.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Counters stored as two parallel lists: the i-th value is the count of the
// i-th key. The lists are rebuilt from the live counters before writing and read
// back into them after reading; listeners are never stored.
class EventCollector final : public IEventCollector {
public:
    std::vector<std::string> Keys;
    std::vector<int32_t> Values;

    void Add(const std::string& key, int32_t value) override;
    int32_t Get(const std::string& key) const override;
    void Remove(const std::string& key) override;
    void Subscribe(const std::string& key, EventCallback callback) override;
    void Unsubscribe(const std::string& key, const EventCallback& callback) override;
    void Clear() override;

    void OnBeforeWrite();
    // Pairs the lists up to the shorter one: a value without a key (or the
    // reverse) has nothing to count.
    void OnAfterRead();

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Keys", &EventCollector::Keys), json::Field("Values", &EventCollector::Values));
    }

private:
    std::map<std::string, EventListener> _listeners;
    std::map<std::string, int32_t> _events;
};

}  // namespace tindrel
