#pragma once

#include "platform/rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tindrel::rx {

// Main-thread timers on virtual time. Nothing here reads a clock or sleeps: the
// frame loop calls Update once per frame with the frame's scaled and unscaled
// durations, and due work runs inside that call, in this order: timers on scaled
// time, frame-count timers, timers on real (unscaled) time, then value watchers.
//
// Rules shared by every kind:
// - Work created during an Update (inside a callback) is first considered in
//   the next frame, whatever its delay.
// - A repeating timer fires at most once per frame; when a long frame covers
//   several periods it fires once and its next due time is one period after
//   that frame.
// - Disposing the returned handle stops the work, also from inside its own or
//   another callback. Handles outliving the scheduler do nothing.
// - A callback that throws is logged and the frame goes on; a repeating timer
//   stays scheduled.
// - A non-positive (or not-a-number) period is refused: logged, and the handle
//   returned is inactive, so the work never runs instead of running every frame.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One frame. Negative or not-a-number durations count as 0.
    void Update(float scaledDeltaSeconds, float unscaledDeltaSeconds);

    // Frames run so far (the frame being updated counts from its Update on).
    int64_t FrameCount() const;
    // Seconds of scaled and of unscaled time run so far.
    double Time() const;
    double RealTime() const;
    // Timers and watchers still scheduled.
    size_t PendingCount() const;

    // Once, `delaySeconds` of scaled time from now; a delay of 0 or less means
    // the next frame.
    Disposable Timer(float delaySeconds, std::function<void()> action);
    // Every `periodSeconds` of scaled time, the first time one period from now.
    Disposable Interval(float periodSeconds, std::function<void()> action);
    // The same on unscaled time: these run while the game's time scale is 0.
    Disposable RealTimeTimer(float delaySeconds, std::function<void()> action);
    Disposable RealTimeInterval(float periodSeconds, std::function<void()> action);
    // Once, in the `frames`-th frame from now (0 or less: the next frame).
    Disposable TimerFrame(int frames, std::function<void()> action);
    // Every `frames` frames, the first time `frames` frames from now.
    Disposable IntervalFrame(int frames, std::function<void()> action);

    // Hands the getter's current value to `onChange` at once, then reads it once
    // a frame and hands it on whenever it differs from the last value handed on.
    template <class Getter>
    Disposable EveryValueChanged(Getter getter,
                                 std::function<void(const std::decay_t<std::invoke_result_t<Getter&>>&)> onChange) {
        using Value = std::decay_t<std::invoke_result_t<Getter&>>;
        RequireAction(static_cast<bool>(onChange), "onChange");
        Value first = getter();
        onChange(first);
        // A getter that returns a reference is read in place, and the kept value
        // is assigned into, so a steady watch allocates nothing per frame.
        return AddWatcher([getter = std::move(getter), onChange = std::move(onChange),
                           last = std::move(first)]() mutable {
            decltype(auto) current = getter();
            if (current == last) return;
            last = current;
            onChange(last);
        });
    }

private:
    struct Entry;
    struct State;

    enum class Clock { Scaled, Real, Frame, Watch };

    Disposable AddTimer(std::string_view name, Clock clock, double delay, bool repeating,
                        std::function<void()> action);
    Disposable AddWatcher(std::function<void()> poll);
    static void RequireAction(bool present, const char* name);

    std::shared_ptr<State> _state;
};

}  // namespace tindrel::rx
