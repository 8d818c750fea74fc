/*
 * Hands each executed parameter to one observer list, which direct subscriptions and those made
 * through AsObservable both join; the command keeps no last value to replay.
 */
#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"
#include "platform/rx/detail/ObserverList.h"

#include <memory>
#include <type_traits>

namespace tindrel::rx {

// An action others can trigger and observe: each Execute reaches every current
// subscriber (a button's click, a recalculated value pushed to views).
template <class T = Unit>
class ReactiveCommand final : public IObservable<T> {
public:
    ReactiveCommand() : _observers(std::make_shared<detail::ObserverList<T>>()) {}
    // Declaring these also suppresses the implicit moves, so a command can be neither copied nor
    // moved.
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    void Execute(const T& parameter) { _observers->Next(parameter); }
    // Exists only when T is Unit; a command of int must be given a value.
    void Execute()
        requires std::is_same_v<T, Unit>
    {
        _observers->Next(Unit{});
    }

    bool HasObservers() const { return _observers->Count() > 0; }

    Observable<T> AsObservable() const override {
        // Held weakly, so a stored stream does not keep the list alive; subscribing after it is
        // gone returns a default Disposable.
        return Observable<T>([weak = std::weak_ptr<detail::ObserverList<T>>(_observers)](Observer<T> observer) {
            auto observers = weak.lock();
            return observers ? observers->Add(std::move(observer)) : Disposable();
        });
    }

protected:
    Disposable SubscribeCore(Observer<T> observer) const override { return _observers->Add(std::move(observer)); }

private:
    std::shared_ptr<detail::ObserverList<T>> _observers;
};

}  // namespace tindrel::rx
