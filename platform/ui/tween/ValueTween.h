#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/ui/tween/Tween.h"

namespace tindrel::ui {

// How a tween blends two values of T at eased progress t (outside 0..1 for
// overshooting eases and incremental loops). The default needs T + T, T - T and
// T * float; a value type without them gets a specialisation beside it.
template <class T>
struct TweenTraits {
    static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
};

// A tween of one value of type T between a start and an end, through a setter.
// Without an explicit start, the getter gives it when the tween starts.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration, DefaultTweenEase), _getter(std::move(getter)), _setter(std::move(setter)),
          _end(std::move(end)) {}
    ValueTween(T start, T end, float duration, Setter setter)
        : Tween(duration, DefaultTweenEase), _setter(std::move(setter)), _start(std::move(start)),
          _end(std::move(end)) {}

    const T& End() const { return _end; }

protected:
    void Startup() override {
        if (!_start && _getter) _start = _getter();
    }

    void Render(int loop, double passTime) override {
        if (!_setter || !_start) return;
        _setter(TweenTraits<T>::Lerp(*_start, _end, EasedProgress(loop, passTime)));
    }

    void ReleaseTargets() override {
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    Getter _getter;
    Setter _setter;
    std::optional<T> _start;
    T _end;
};

}  // namespace tindrel::ui
