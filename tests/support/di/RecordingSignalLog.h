#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"

namespace tindrel::testing {

// Writes one line per heard signal, in the order the bus delivered them, so a
// test can compare a whole sequence at once, and keeps a copy of each signal so
// a test can also act on what one carried (a confirmation callback).
class RecordingSignalLog {
public:
    explicit RecordingSignalLog(di::SignalBus& bus) : _bus(bus) {}

    // Lines read "name", or "name(details)" when details are given.
    template <class T>
    RecordingSignalLog& Record(std::string name, std::function<std::string(const T&)> details = {}) {
        _subscriptions.Add(_bus.Subscribe<T>([this, name = std::move(name), details](const T& signal) {
            Lines.push_back(details ? name + "(" + details(signal) + ")" : name);
            _signals.emplace_back(signal);
        }));
        return *this;
    }

    // The last heard signal of that type, or null.
    template <class T>
    const T* Last() const {
        for (auto it = _signals.rbegin(); it != _signals.rend(); ++it) {
            if (const T* signal = std::any_cast<T>(&*it)) return signal;
        }
        return nullptr;
    }

    // Every heard signal of that type, oldest first.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> heard;
        for (const auto& any : _signals) {
            if (const T* signal = std::any_cast<T>(&any)) heard.push_back(signal);
        }
        return heard;
    }

    void Clear() {
        Lines.clear();
        _signals.clear();
    }

    std::vector<std::string> Lines;

private:
    di::SignalBus& _bus;
    std::vector<std::any> _signals;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace tindrel::testing
