#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace tindrel::ViewEvents {

// A tiny listener list for views. Listeners are compared by their target
// (function pointers), so Unlisten finds the one Listen was given.
class Event {
public:
    using Listener = void (*)();

    void Listen(Listener listener) { _listeners.push_back(listener); }
    // Removes the first equal entry.
    void Unlisten(Listener listener);
    // Calls every listener by index to the current end: one added during Set is called in the same pass.
    void Set();
    void Dispose() { _listeners.clear(); }

private:
    std::vector<Listener> _listeners;
};

// The same with a value: Set stores it, then calls every listener with it.
template <class T>
class ValueEvent {
public:
    using Listener = void (*)(const T&);

    const T& Value() const { return _value; }
    void Listen(Listener listener) { _listeners.push_back(listener); }
    void Unlisten(Listener listener) {
        if (auto it = std::find(_listeners.begin(), _listeners.end(), listener); it != _listeners.end()) _listeners.erase(it);
    }
    void Set(const T& value) {
        _value = value;
        for (std::size_t i = 0; i < _listeners.size(); ++i) _listeners[i](_value);
    }
    void Dispose() { _listeners.clear(); }

private:
    T _value{};
    std::vector<Listener> _listeners;
};

}  // namespace tindrel::ViewEvents
