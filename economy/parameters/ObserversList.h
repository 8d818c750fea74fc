#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/rx/Disposable.h"

// A small self-contained publish/subscribe list of the bonus code: observers are
// called in subscription order, and one may leave during a call without stopping
// the walk.
namespace tindrel::Bonus {

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void Invoke(const std::any& argument) = 0;
};

class BonusObserverNode;

class IObserverList {
public:
    virtual ~IObserverList() = default;
    virtual void Unsubscribe(BonusObserverNode& node) = 0;
};

// Calls the action with the argument as a T; an argument of another type is the
// platform's invalid-cast error, and no argument passes on as an empty T.
template <class T>
class BonusObserver final : public IObserver {
public:
    explicit BonusObserver(std::function<void(const T&)> action) : _action(std::move(action)) {}

    void Invoke(const std::any& argument) override {
        if (!argument.has_value()) {
            if constexpr (std::is_default_constructible_v<T>) {
                _action(T{});
                return;
            } else {
                core::ThrowInvalidCastException("[BonusObserver] No argument for a value type");
            }
        }
        const T* value = std::any_cast<T>(&argument);
        if (value == nullptr) core::ThrowInvalidCastException("[BonusObserver] The argument is of another type");
        _action(*value);
    }

private:
    std::function<void(const T&)> _action;
};

class BonusObserverNode final : public IObserver {
public:
    BonusObserverNode(std::shared_ptr<IObserver> observer, IObserverList* list)
        : _observer(std::move(observer)), _list(list) {}

    void Invoke(const std::any& argument) override { _observer->Invoke(argument); }
    // Leaves the list; later calls do nothing.
    void Dispose();

    std::weak_ptr<BonusObserverNode> Previous;
    std::shared_ptr<BonusObserverNode> Next;

private:
    friend class ObserversList;
    std::shared_ptr<IObserver> _observer;
    IObserverList* _list;
};

class ObserversList final : public IObserver, public IObserverList {
public:
    ObserversList() = default;
    ~ObserversList() override;
    ObserversList(const ObserversList&) = delete;
    ObserversList& operator=(const ObserversList&) = delete;

    // Appends the observer; disposing the handle takes it out again. After the
    // list is disposed it keeps nothing and the handle is empty.
    rx::Disposable Subscribe(std::shared_ptr<IObserver> observer);
    // Unlinks the node; the node keeps its own links, so a walk standing on it goes on.
    void Unsubscribe(BonusObserverNode& node) override;
    void Invoke(const std::any& argument) override;
    // Drops every node; idempotent.
    void Dispose();

private:
    std::shared_ptr<BonusObserverNode> _root;
    std::shared_ptr<BonusObserverNode> _last;
    bool _isDisposed = false;
};

}  // namespace tindrel::Bonus
