#pragma once

#include <cstdint>
#include <string>

#include "economy/counters/EventListener.h"

namespace tindrel {

// One set of string-keyed counters with per-key listeners.
class IEventCollector {
public:
    virtual ~IEventCollector() = default;
    // Adds to the count (0 when absent), then tells the key's listeners the new count.
    virtual void Add(const std::string& key, int32_t value) = 0;
    virtual int32_t Get(const std::string& key) const = 0;
    // Forgets the count; the key's listeners stay.
    virtual void Remove(const std::string& key) = 0;
    // No call is made at subscription.
    virtual void Subscribe(const std::string& key, EventCallback callback) = 0;
    virtual void Unsubscribe(const std::string& key, const EventCallback& callback) = 0;
    // Empties every count, then tells every key's listeners 0.
    virtual void Clear() = 0;
};

}  // namespace tindrel
