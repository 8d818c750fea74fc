#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace tindrel::rx::detail {

// The subscriber list behind every hot stream. Delivery walks the subscribers
// present when it began: those removed meanwhile are skipped, those added
// meanwhile start with the next value. Removal during a delivery only marks the
// entry, so neither the list nor a running callback is destroyed under the walk,
// and nested deliveries (a subscriber that sends again) are safe.
template <class T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
public:
    Disposable Add(Observer<T> observer) {
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        _entries.push_back(entry);
        return Disposable([list = this->weak_from_this(), weakEntry = std::weak_ptr<Entry>(entry)] {
            auto self = list.lock();
            auto target = weakEntry.lock();
            if (self && target) self->Remove(target);
        });
    }

    // Delivers to each subscriber in order; `stop` is asked after each call and
    // ends the walk when it returns true (a newer value already went out).
    template <class Stop>
    void Next(const T& value, Stop stop) {
        if (_stopped) return;
        auto keepAlive = this->shared_from_this();
        DeliveryScope scope(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            auto entry = _entries[i];
            if (!entry->Active) continue;
            entry->Target.Next(value);
            if (stop()) break;
        }
    }

    void Next(const T& value) {
        Next(value, [] { return false; });
    }

    void Error(std::exception_ptr error) {
        if (_stopped) return;
        _stopped = true;
        _error = error;
        Finish([&](const Observer<T>& target) { target.Error(error); });
    }

    void Completed() {
        if (_stopped) return;
        _stopped = true;
        Finish([](const Observer<T>& target) { target.Completed(); });
    }

    bool IsStopped() const { return _stopped; }
    std::exception_ptr StoppedError() const { return _error; }

    size_t Count() const {
        return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                 [](const auto& entry) { return entry->Active; }));
    }

private:
    struct Entry {
        Observer<T> Target;
        bool Active;
    };

    class DeliveryScope {
    public:
        explicit DeliveryScope(ObserverList& list) : _list(list) { ++_list._delivering; }
        ~DeliveryScope() {
            if (--_list._delivering == 0 && _list._dirty) _list.Compact();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        ObserverList& _list;
    };

    template <class Send>
    void Finish(Send send) {
        auto keepAlive = this->shared_from_this();
        {
            DeliveryScope scope(*this);
            const size_t count = _entries.size();
            for (size_t i = 0; i < count; ++i) {
                auto entry = _entries[i];
                if (!entry->Active) continue;
                entry->Active = false;
                _dirty = true;
                send(entry->Target);
            }
        }
        // Nobody hears a stopped stream again.
        for (auto& entry : _entries) entry->Active = false;
        _dirty = true;
        if (_delivering == 0) Compact();
    }

    void Remove(const std::shared_ptr<Entry>& entry) {
        if (!entry->Active) return;
        entry->Active = false;
        if (_delivering > 0) {
            _dirty = true;
            return;
        }
        std::erase(_entries, entry);
    }

    void Compact() {
        _dirty = false;
        // Destroying the callbacks may run arbitrary code (their captures), so
        // take them out of the list first.
        std::vector<std::shared_ptr<Entry>> removed;
        auto keep = std::stable_partition(_entries.begin(), _entries.end(),
                                          [](const auto& entry) { return entry->Active; });
        removed.assign(std::make_move_iterator(keep), std::make_move_iterator(_entries.end()));
        _entries.erase(keep, _entries.end());
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _delivering = 0;
    bool _dirty = false;
    bool _stopped = false;
    std::exception_ptr _error;
};

}  // namespace tindrel::rx::detail
