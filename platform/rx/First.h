#pragma once

#include "platform/rx/IObservable.h"

#include <exception>
#include <memory>
#include <utility>

namespace tindrel::rx {

// For each subscriber: the source's first value, then completion, and the
// subscription to the source ends. A source that ends without a value passes
// its error on, but a plain completion passes nothing: the subscriber simply
// never hears from it (waits on a signal that never came stay silent).
template <class T>
Observable<T> First(const IObservable<T>& source) {
    return Observable<T>([source = source.AsObservable()](Observer<T> observer) {
        struct Link {
            Observer<T> Downstream;
            Disposable Upstream;
            bool Done = false;
        };
        auto link = std::make_shared<Link>();
        link->Downstream = std::move(observer);

        Disposable upstream = source.Subscribe(Observer<T>{
            [link](const T& value) {
                auto self = link;  // ending the upstream may destroy this callback
                if (self->Done) return;
                self->Done = true;
                Disposable upstreamNow = std::move(self->Upstream);
                upstreamNow.Dispose();
                self->Downstream.Next(value);
                self->Downstream.Completed();
            },
            [link](std::exception_ptr error) {
                auto self = link;
                if (self->Done) return;
                self->Done = true;
                Disposable upstreamNow = std::move(self->Upstream);
                upstreamNow.Dispose();
                self->Downstream.Error(error);
            },
            nullptr});
        // A source that answers while subscribing (a reactive property) is done already.
        if (link->Done) {
            upstream.Dispose();
            return Disposable();
        }
        link->Upstream = std::move(upstream);
        return Disposable([weak = std::weak_ptr<Link>(link)] {
            if (auto self = weak.lock()) {
                self->Done = true;
                Disposable upstreamNow = std::move(self->Upstream);
                upstreamNow.Dispose();
            }
        });
    });
}

}  // namespace tindrel::rx
