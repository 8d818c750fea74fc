#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Throw.h"

namespace tindrel::ecs {

// The listeners of one event on one entity, in registration order (a listener may
// be there twice). Safe against changes during delivery: a listener removed
// meanwhile is not called any more, one added meanwhile is first called by the next
// delivery. Removed slots are only blanked while a delivery runs and swept after it.
template <class TListener>
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList& other) : _items(other.ToVector()), _count(other._count) {}
    ListenerList& operator=(const ListenerList& other) {
        if (this == &other) return *this;
        const std::vector<TListener*> items = other.ToVector();
        Clear();  // blanks, so a delivery running over this list stays in bounds
        for (TListener* listener : items) Add(listener);
        return *this;
    }

    void Add(TListener* listener) {
        if (listener == nullptr) core::ThrowArgumentNullException("listener");
        _items.push_back(listener);
        ++_count;
    }

    // Removes the first occurrence; false (and nothing changes) when the list does not hold it.
    bool Remove(TListener* listener) {
        auto it = std::find(_items.begin(), _items.end(), listener);
        if (listener == nullptr || it == _items.end()) return false;
        *it = nullptr;
        --_count;
        Sweep();
        return true;
    }

    void Clear() {
        std::fill(_items.begin(), _items.end(), nullptr);
        _count = 0;
        Sweep();
    }

    bool Contains(const TListener* listener) const {
        return listener != nullptr && std::find(_items.begin(), _items.end(), listener) != _items.end();
    }
    std::size_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }

    std::vector<TListener*> ToVector() const {
        std::vector<TListener*> items;
        for (TListener* listener : _items) {
            if (listener != nullptr) items.push_back(listener);
        }
        return items;
    }

    // Calls deliver(listener&) for each listener present when the delivery starts and still present.
    template <class Deliver>
    void ForEach(Deliver&& deliver) {
        const std::size_t end = _items.size();
        ++_depth;
        struct Leave {
            ListenerList* self;
            ~Leave() {
                --self->_depth;
                self->Sweep();
            }
        } leave{this};
        for (std::size_t i = 0; i < end && i < _items.size(); ++i) {
            if (TListener* listener = _items[i]) deliver(*listener);
        }
    }

private:
    void Sweep() {
        if (_depth != 0 || _count == _items.size()) return;
        _items.erase(std::remove(_items.begin(), _items.end(), nullptr), _items.end());
    }

    std::vector<TListener*> _items;
    std::size_t _count = 0;
    int _depth = 0;
};

}  // namespace tindrel::ecs
