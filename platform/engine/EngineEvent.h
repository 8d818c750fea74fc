#pragma once

#include "platform/engine/Guard.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/Subject.h"

#include <memory>
#include <string>
#include <utility>

namespace tindrel::engine {

// An event the engine raises (focus, pause, quit, a scene operation's end). Each
// handler runs guarded: one that throws is logged under the event's tag and the
// others still hear the event.
template <class T>
class EngineEvent final : public rx::IObservable<T> {
public:
    explicit EngineEvent(std::string tag)
        : _tag(std::make_shared<const std::string>(std::move(tag))), _subject(std::make_shared<rx::Subject<T>>()) {}
    EngineEvent(const EngineEvent&) = delete;
    EngineEvent& operator=(const EngineEvent&) = delete;

    void Fire(const T& value) {
        // Kept alive through the delivery: a handler may drop the event's owner.
        auto subject = _subject;
        subject->OnNext(value);
    }

    bool HasObservers() const { return _subject->HasObservers(); }

    rx::Observable<T> AsObservable() const override {
        return rx::Observable<T>([weak = std::weak_ptr<rx::Subject<T>>(_subject), tag = _tag](rx::Observer<T> observer) {
            auto subject = weak.lock();
            return subject ? subject->Subscribe(Wrap(tag, std::move(observer))) : rx::Disposable();
        });
    }

    const std::string& Tag() const { return *_tag; }

protected:
    rx::Disposable SubscribeCore(rx::Observer<T> observer) const override {
        return _subject->Subscribe(Wrap(_tag, std::move(observer)));
    }

private:
    static rx::Observer<T> Wrap(const std::shared_ptr<const std::string>& tag, rx::Observer<T> observer) {
        if (observer.OnNext) {
            observer.OnNext = [tag, next = std::move(observer.OnNext)](const T& value) {
                Guarded(*tag, [&] { next(value); });
            };
        }
        return observer;
    }

    std::shared_ptr<const std::string> _tag;
    std::shared_ptr<rx::Subject<T>> _subject;
};

}  // namespace tindrel::engine
