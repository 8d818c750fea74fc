#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace tindrel::ecs {

using SubscriptionId = std::uint64_t;

// Handlers called in subscription order. A handler may subscribe or unsubscribe
// (itself or others) while the event is raised: an unsubscribed handler is not
// called again, even later in the same raise; a new one is first called by the
// next raise. Entries are only marked during a raise and swept afterwards, so a
// handler is never destroyed while it runs.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) {
        const SubscriptionId id = ++_nextId;
        _entries.push_back(Entry{id, std::move(handler), true});
        ++_count;
        return id;
    }

    // False when the id is not (or no longer) subscribed.
    bool Unsubscribe(SubscriptionId id) {
        for (auto& entry : _entries) {
            if (entry.Id == id && entry.Alive) {
                entry.Alive = false;
                --_count;
                Sweep();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& entry : _entries) entry.Alive = false;
        _count = 0;
        Sweep();
    }

    std::size_t Count() const { return _count; }

    void Raise(Args... args) {
        if (_count == 0) return;
        const std::size_t end = _entries.size();
        ++_depth;
        struct Leave {
            Event* self;
            ~Leave() {
                --self->_depth;
                self->Sweep();
            }
        } leave{this};
        // A deque keeps element references valid while handlers append.
        for (std::size_t i = 0; i < end; ++i) {
            Entry& entry = _entries[i];
            if (entry.Alive) entry.Call(args...);
        }
    }

private:
    struct Entry {
        SubscriptionId Id;
        Handler Call;
        bool Alive;
    };

    void Sweep() {
        if (_depth != 0 || _count == _entries.size()) return;
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.Alive; }),
                       _entries.end());
    }

    std::deque<Entry> _entries;
    std::size_t _count = 0;
    int _depth = 0;
    SubscriptionId _nextId = 0;
};

}  // namespace tindrel::ecs
