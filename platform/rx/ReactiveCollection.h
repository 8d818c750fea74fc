#pragma once

#include "platform/core/Throw.h"
#include "platform/rx/CollectionEvents.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"
#include "platform/rx/detail/ObserverList.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace tindrel::rx {

// An ordered list that reports its changes. Events go out after the change is
// made, in this order: the change itself, then the new count when it changed.
// Handlers may change the collection again; their changes are reported at once
// (nested), and the outer handlers still get the event they were sent.
//
// Walking it with begin()/end() while it changes fails with the
// collection-modified error instead of reading freed memory.
template <class T>
class ReactiveCollection {
    struct State;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;

        reference operator*() const {
            Check();
            return _state->Items[_index];
        }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            Check();
            ++_index;
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a._state == b._state && a._index == b._index;
        }

    private:
        friend class ReactiveCollection;
        const_iterator(const State* state, size_t index) : _state(state), _index(index), _version(state->Version) {}
        void Check() const {
            if (_state->Version != _version) core::ThrowCollectionModifiedException();
        }

        const State* _state = nullptr;
        size_t _index = 0;
        uint64_t _version = 0;
    };

    ReactiveCollection() : _state(std::make_shared<State>()) {}
    explicit ReactiveCollection(std::vector<T> items) : _state(std::make_shared<State>()) {
        _state->Items = std::move(items);
    }
    ReactiveCollection(std::initializer_list<T> items) : ReactiveCollection(std::vector<T>(items)) {}

    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;
    // Subscriptions follow the moved items; the source is left empty and usable.
    ReactiveCollection(ReactiveCollection&& other)
        : _state(std::exchange(other._state, std::make_shared<State>())) {}
    ReactiveCollection& operator=(ReactiveCollection&& other) {
        if (this != &other) _state = std::exchange(other._state, std::make_shared<State>());
        return *this;
    }

    int Count() const { return static_cast<int>(_state->Items.size()); }
    bool Empty() const { return _state->Items.empty(); }

    const T& operator[](int index) const {
        CheckIndex(index, Count());
        return _state->Items[static_cast<size_t>(index)];
    }

    const_iterator begin() const { return const_iterator(_state.get(), 0); }
    const_iterator end() const { return const_iterator(_state.get(), _state->Items.size()); }

    int IndexOf(const T& item) const {
        const auto& items = _state->Items;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i] == item) return static_cast<int>(i);
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item) {
        auto state = _state;  // a handler may destroy this collection
        CheckIndex(index, Count() + 1);
        state->Items.insert(state->Items.begin() + index, item);
        ++state->Version;
        Send(state->Add, CollectionAddEvent<T>{index, std::move(item)});
        SendCount(state);
    }

    // Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        auto state = _state;
        CheckIndex(index, Count());
        T removed = std::move(state->Items[static_cast<size_t>(index)]);
        state->Items.erase(state->Items.begin() + index);
        ++state->Version;
        Send(state->Remove, CollectionRemoveEvent<T>{index, std::move(removed)});
        SendCount(state);
    }

    // Reports a reset even when already empty; the count only when it changed.
    void Clear() {
        auto state = _state;
        const bool hadItems = !state->Items.empty();
        state->Items.clear();
        ++state->Version;
        Send(state->Reset, Unit{});
        if (hadItems) SendCount(state);
    }

    // The indexer's set: always reported as a replace, also for an equal value,
    // so writing an item back to its own index tells observers it changed.
    void Set(int index, T item) {
        auto state = _state;
        CheckIndex(index, Count());
        T old = std::exchange(state->Items[static_cast<size_t>(index)], item);
        ++state->Version;
        Send(state->Replace, CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
    }

    void Move(int oldIndex, int newIndex) {
        auto state = _state;
        CheckIndex(oldIndex, Count());
        CheckIndex(newIndex, Count());
        auto& items = state->Items;
        T item = std::move(items[static_cast<size_t>(oldIndex)]);
        items.erase(items.begin() + oldIndex);
        items.insert(items.begin() + newIndex, item);
        ++state->Version;
        Send(state->Move, CollectionMoveEvent<T>{oldIndex, newIndex, std::move(item)});
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return Stream(&State::Add); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return Stream(&State::Remove); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return Stream(&State::Replace); }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return Stream(&State::Move); }
    Observable<Unit> ObserveReset() const { return Stream(&State::Reset); }

    // Every change of the count; with notifyCurrentCount the current count is
    // also sent on subscribing.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        return Observable<int>([weak = std::weak_ptr<State>(_state), notifyCurrentCount](Observer<int> observer) {
            auto state = weak.lock();
            if (!state) return Disposable();
            auto push = observer;
            Disposable subscription = Ensure(state->CountChanged).Add(std::move(observer));
            if (notifyCurrentCount) push.Next(static_cast<int>(state->Items.size()));
            return subscription;
        });
    }

private:
    template <class E>
    using ListPtr = std::shared_ptr<detail::ObserverList<E>>;

    // Streams are made on first subscription: most collections are never observed.
    struct State {
        std::vector<T> Items;
        uint64_t Version = 0;
        ListPtr<CollectionAddEvent<T>> Add;
        ListPtr<CollectionRemoveEvent<T>> Remove;
        ListPtr<CollectionReplaceEvent<T>> Replace;
        ListPtr<CollectionMoveEvent<T>> Move;
        ListPtr<Unit> Reset;
        ListPtr<int> CountChanged;
    };

    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit) {
            core::ThrowArgumentOutOfRangeException(
                "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
    }

    template <class E>
    static detail::ObserverList<E>& Ensure(ListPtr<E>& list) {
        if (!list) list = std::make_shared<detail::ObserverList<E>>();
        return *list;
    }

    template <class E>
    static void Send(const ListPtr<E>& list, const E& event) {
        if (auto observers = list) observers->Next(event);
    }

    static void SendCount(const std::shared_ptr<State>& state) {
        Send(state->CountChanged, static_cast<int>(state->Items.size()));
    }

    template <class E>
    Observable<E> Stream(ListPtr<E> State::*member) const {
        return Observable<E>([weak = std::weak_ptr<State>(_state), member](Observer<E> observer) {
            auto state = weak.lock();
            return state ? Ensure((*state).*member).Add(std::move(observer)) : Disposable();
        });
    }

    std::shared_ptr<State> _state;
};

}  // namespace tindrel::rx
