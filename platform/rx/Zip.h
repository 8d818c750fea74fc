#pragma once

#include "platform/rx/IObservable.h"

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tindrel::rx {

// Pairs the n-th value of `a` with the n-th value of `b` through `selector`.
// It completes once either side has completed and has no unpaired value left,
// and then ends both subscriptions; an error of either side is passed on and
// ends both. Zipping two First() streams waits for one value of each.
template <class A, class B, class Selector,
          class R = std::decay_t<std::invoke_result_t<Selector&, const A&, const B&>>>
Observable<R> Zip(const IObservable<A>& a, const IObservable<B>& b, Selector selector) {
    return Observable<R>([sourceA = a.AsObservable(), sourceB = b.AsObservable(),
                          selector = std::move(selector)](Observer<R> observer) {
        struct Link {
            explicit Link(Selector s) : Select(std::move(s)) {}
            Selector Select;
            Observer<R> Downstream;
            std::deque<A> QueueA;
            std::deque<B> QueueB;
            bool CompletedA = false;
            bool CompletedB = false;
            bool Done = false;
            Disposable UpstreamA;
            Disposable UpstreamB;

            void End() {
                Done = true;
                Disposable first = std::move(UpstreamA);
                Disposable second = std::move(UpstreamB);
                first.Dispose();
                second.Dispose();
            }
            void Drain(const std::shared_ptr<Link>& self) {
                while (!Done && !QueueA.empty() && !QueueB.empty()) {
                    A left = std::move(QueueA.front());
                    QueueA.pop_front();
                    B right = std::move(QueueB.front());
                    QueueB.pop_front();
                    R result = Select(left, right);
                    Downstream.Next(result);
                }
                if (!Done && ((CompletedA && QueueA.empty()) || (CompletedB && QueueB.empty()))) {
                    self->End();
                    Downstream.Completed();
                }
            }
            void Fail(std::exception_ptr error) {
                if (Done) return;
                End();
                Downstream.Error(error);
            }
        };
        auto link = std::make_shared<Link>(selector);
        link->Downstream = std::move(observer);

        Disposable upstreamA = sourceA.Subscribe(Observer<A>{
            [link](const A& value) {
                auto self = link;  // ending the upstream may destroy this callback
                if (self->Done) return;
                self->QueueA.push_back(value);
                self->Drain(self);
            },
            [link](std::exception_ptr error) {
                auto self = link;
                self->Fail(error);
            },
            [link] {
                auto self = link;
                if (self->Done) return;
                self->CompletedA = true;
                self->Drain(self);
            }});
        if (link->Done) {
            upstreamA.Dispose();
            return Disposable();
        }
        link->UpstreamA = std::move(upstreamA);

        Disposable upstreamB = sourceB.Subscribe(Observer<B>{
            [link](const B& value) {
                auto self = link;
                if (self->Done) return;
                self->QueueB.push_back(value);
                self->Drain(self);
            },
            [link](std::exception_ptr error) {
                auto self = link;
                self->Fail(error);
            },
            [link] {
                auto self = link;
                if (self->Done) return;
                self->CompletedB = true;
                self->Drain(self);
            }});
        if (link->Done) {
            upstreamB.Dispose();
            return Disposable();
        }
        link->UpstreamB = std::move(upstreamB);

        return Disposable([weak = std::weak_ptr<Link>(link)] {
            if (auto self = weak.lock()) self->End();
        });
    });
}

// The pair form: each result holds the n-th value of both sides.
template <class A, class B>
Observable<std::pair<A, B>> Zip(const IObservable<A>& a, const IObservable<B>& b) {
    return Zip(a, b, [](const A& left, const B& right) { return std::pair<A, B>(left, right); });
}

}  // namespace tindrel::rx
