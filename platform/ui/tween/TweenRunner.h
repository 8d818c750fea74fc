#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/ITime.h"
#include "platform/ui/tween/Sequence.h"
#include "platform/ui/tween/ValueTween.h"

namespace tindrel::ui {

// Runs the tweens on the frame loop. Bound with its tick hook, it advances every
// tween once a frame by the frame's game time (or real time, for unscaled
// tweens) times the tween's own time scale; without a clock it is driven by hand
// through Update.
//
// A tween made during an update first moves in the next one. A tween whose
// callback or setter throws is logged and killed; the others go on.
class TweenRunner final : public di::ITickable {
public:
    using Deps = di::Inject<engine::ITime>;

    TweenRunner() = default;
    explicit TweenRunner(std::shared_ptr<engine::ITime> time) : _time(std::move(time)) {}
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner() override;

    void Tick() override;
    void Update(float deltaTime, float unscaledDeltaTime);

    // A generic property: from the getter's value at the start to `end`.
    template <class T>
    std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                      std::type_identity_t<std::function<void(const T&)>> setter, T end,
                                      float duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end), duration));
    }

    // A property of a target held weakly: the tween stops, untouched, once the
    // target is gone, and the getter and setter only ever see a live target.
    template <class Target, class T>
    std::shared_ptr<ValueTween<T>> To(const std::shared_ptr<Target>& target,
                                      std::type_identity_t<std::function<T(Target&)>> getter,
                                      std::type_identity_t<std::function<void(Target&, const T&)>> setter, T end,
                                      float duration) {
        std::weak_ptr<Target> weak = target;
        auto tween = To<T>(
            [weak, getter = std::move(getter)]() -> T {
                auto live = weak.lock();
                return live ? getter(*live) : T{};
            },
            [weak, setter = std::move(setter)](const T& value) {
                if (auto live = weak.lock()) setter(*live, value);
            },
            std::move(end), duration);
        tween->SetTarget(std::weak_ptr<const void>(weak));
        return tween;
    }

    // A plain value from `start` to `end`, handed to `onValue` every frame.
    template <class T>
    std::shared_ptr<ValueTween<T>> Value(T start, T end, float duration,
                                         std::type_identity_t<std::function<void(const T&)>> onValue) {
        return Add(std::make_shared<ValueTween<T>>(std::move(start), std::move(end), duration, std::move(onValue)));
    }

    std::shared_ptr<Sequence> CreateSequence() { return Add(std::make_shared<Sequence>()); }

    // Puts a tween made elsewhere (a path tween, say) on this runner.
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        Enlist(tween);
        return tween;
    }

    // Plays a kept tween of this runner again from its beginning: one that ended
    // or was killed rejoins the runner, one still running starts over where it
    // is. For tweens that keep their own targets (see Tween::Restart); playing
    // one again costs no allocation once the runner's lists have grown.
    void Replay(const std::shared_ptr<Tween>& tween);

    // Room for `count` tweens at once, so that a runner of a known set of
    // tweens never grows its lists in play.
    void Reserve(size_t count);

    // Tweens on this runner that are still alive (not nested, not killed).
    size_t ActiveCount() const;
    void KillAll(bool complete = false);

private:
    void Enlist(std::shared_ptr<Tween> tween);

    std::shared_ptr<engine::ITime> _time;
    std::vector<std::shared_ptr<Tween>> _active;
    std::vector<std::shared_ptr<Tween>> _pending;
};

}  // namespace tindrel::ui
