#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/ObserverList.h"

#include <exception>
#include <memory>
#include <type_traits>

namespace tindrel::rx {

// A hot stream the owner pushes values into. Subscribers hear only values sent
// after they subscribed. After completion or an error nothing more is sent, and
// late subscribers hear that ending at once.
template <class T>
class Subject final : public IObservable<T> {
public:
    Subject() : _observers(std::make_shared<detail::ObserverList<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { _observers->Next(value); }
    void OnNext()
        requires std::is_same_v<T, Unit>
    {
        _observers->Next(Unit{});
    }
    void OnError(std::exception_ptr error) { _observers->Error(error); }
    void OnCompleted() { _observers->Completed(); }

    bool HasObservers() const { return _observers->Count() > 0; }

    Observable<T> AsObservable() const override {
        return Observable<T>([weak = std::weak_ptr<detail::ObserverList<T>>(_observers)](Observer<T> observer) {
            auto observers = weak.lock();
            return observers ? SubscribeTo(*observers, std::move(observer)) : Disposable();
        });
    }

protected:
    Disposable SubscribeCore(Observer<T> observer) const override { return SubscribeTo(*_observers, std::move(observer)); }

private:
    static Disposable SubscribeTo(detail::ObserverList<T>& observers, Observer<T> observer) {
        if (observers.IsStopped()) {
            if (auto error = observers.StoppedError()) {
                observer.Error(error);
            } else {
                observer.Completed();
            }
            return Disposable();
        }
        return observers.Add(std::move(observer));
    }

    std::shared_ptr<detail::ObserverList<T>> _observers;
};

}  // namespace tindrel::rx
