#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tindrel {

using EventCallbackFunction = std::function<void(const std::string& key, int32_t value)>;
// A counter callback with an identity, so that its owner can take it off again:
// two handles are the same callback when they share the function object.
using EventCallback = std::shared_ptr<const EventCallbackFunction>;

inline EventCallback MakeEventCallback(EventCallbackFunction function) {
    return std::make_shared<const EventCallbackFunction>(std::move(function));
}

// The callbacks of one counter key. A callback added twice is called twice;
// removing it takes off its last addition.
class EventListener {
public:
    void Add(EventCallback callback);
    void Remove(const EventCallback& callback);
    // Calls every callback present when the call began.
    void Invoke(const std::string& key, int32_t value) const;
    bool Empty() const { return Listener.empty(); }

    std::vector<EventCallback> Listener;
};

}  // namespace tindrel
