#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"

namespace tindrel::testing {

// Writes one line per heard signal, in the order the bus delivered them, so a
// test can compare a whole sequence at once.
class RecordingSignalLog {
public:
    explicit RecordingSignalLog(di::SignalBus& bus) : _bus(bus) {}

    template <class T>
    RecordingSignalLog& Record(std::string name, std::function<std::string(const T&)> details = {}) {
        _subscriptions.Add(_bus.Subscribe<T>([this, name = std::move(name), details](const T& signal) {
            Lines.push_back(details ? name + "(" + details(signal) + ")" : name);
        }));
        return *this;
    }

    void Clear() { Lines.clear(); }

    std::vector<std::string> Lines;

private:
    di::SignalBus& _bus;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace tindrel::testing
