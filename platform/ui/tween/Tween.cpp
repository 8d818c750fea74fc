/*
 * Moves a tween along its timeline, turning the playhead into a pass number and a time within that
 * pass. Advance adds up frame time and hands the sum to MoveTo, which checks the target, starts
 * the tween once its delay is over, renders, then runs the callbacks. A setter or callback may
 * kill the tween during any of this, so _killed is tested again before going on. Stop ends a tween
 * silently, while Kill can take it to its end values first.
 */
#include "platform/ui/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace tindrel::ui {
namespace {

constexpr std::string_view Tag = "Tween";

// Runs a callback that may kill the tween it belongs to: the callback is moved
// out while it runs, so the kill cannot destroy it mid-call.
void Fire(std::function<void()>& slot, const bool& killed) {
    if (!slot) return;
    auto callback = std::move(slot);
    callback();
    if (!killed) slot = std::move(callback);
}

}  // namespace

Tween::Tween(float duration, Ease defaultEase)
    : _duration(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f), _ease(defaultEase) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
    _loopType = type;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // The negated comparison also refuses not-a-number, since NaN >= 0 is false; infinity passes
    // it and needs the second test.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        core::Log::Warning(Tag, "Time scale " + std::to_string(scale) + " refused; it stays " +
                                    std::to_string(_timeScale));
        return *this;
    }
    _timeScale = scale;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(std::weak_ptr<const void> target) {
    _targetAlive = [target = std::move(target)] { return !target.expired(); };
    return *this;
}

Tween& Tween::SetTarget(std::function<bool()> alive) {
    _targetAlive = std::move(alive);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (!_killed) _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (!_killed) _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (!_killed) _onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete && !_complete) {
        const double span = Span();
        if (std::isfinite(span)) {
            MoveTo(_delay + span);
        } else {
            // An endless tween shows the end of the pass it is in.
            if (!_started) MoveTo(_delay);
            if (!_killed && _duration > 0.0f) {
                // With no delay, passes of 2 s and the playhead at 5 s, floor(2.5) gives pass 2,
                // which is then shown at its full 2 s.
                const int loop = static_cast<int>(std::floor(std::max(0.0, _position - _delay) / _duration));
                RenderGuarded(loop, _duration);
            }
            if (!_killed) {
                _complete = true;
                Fire(_onComplete, _killed);
            }
        }
    }
    Stop();
}

void Tween::Stop() {
    if (_killed) return;
    _killed = true;
    _onStart = nullptr;
    _onUpdate = nullptr;
    _onComplete = nullptr;
    _targetAlive = nullptr;
    // A setter that kills its own tween is still running: it is let go after.
    if (!_rendering) ReleaseTargets();
}

void Tween::Restart() {
    _elapsed = 0.0;
    _position = -1.0;
    _started = false;
    _complete = false;
    _killed = false;
}

void Tween::RenderGuarded(int loop, double passTime) {
    // While this is set, Stop leaves the setter in place, as it may still be running; a kill made
    // during Render releases it below instead.
    _rendering = true;
    Render(loop, passTime);
    _rendering = false;
    if (_killed) ReleaseTargets();
}

void Tween::Rewind() {
    if (_started && !_killed && (!_targetAlive || _targetAlive())) RenderGuarded(0, 0.0);
    // _started stays true, so the next play reuses the start values and does not run OnStart
    // again, while a position of -1 lets OnComplete run again.
    _position = -1.0;
    _complete = false;
}

double Tween::PassProgress(int loop, double passTime) const {
    // A tween of no length is at its end even in a reversed pass, and the division below never
    // sees a zero.
    if (_duration <= 0.0f) return 1.0;
    double progress = passTime / _duration;
    // Pass 1 is the first reversed one: a quarter of the way into it, 0.25 becomes 0.75.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0 - progress;
    return progress;
}

float Tween::EasedProgress(int loop, double passTime) const {
    float eased = Evaluate(_ease, static_cast<float>(PassProgress(loop, passTime)));
    // An eased 0.5 in pass 2 gives 2.5, so a value going from 0 to 10 stands at 25.
    if (_loopType == LoopType::Incremental) eased += static_cast<float>(loop);
    return eased;
}

int Tween::EffectiveLoops() const {
    if (_loops >= 0) return _loops;
    // An endless tween of no length would loop without end inside one frame.
    return _nested || _duration <= 0.0f ? 1 : -1;
}

double Tween::Span() const {
    const int loops = EffectiveLoops();
    // Infinity keeps MoveTo from ever finding an endless tween finished.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(_duration) * loops;
}

void Tween::Advance(double seconds) {
    _elapsed += seconds;
    MoveTo(_elapsed);
}

void Tween::MoveTo(double position) {
    if (_killed) return;
    const double previous = _position;
    _position = position;
    if (_targetAlive && !_targetAlive()) {
        Stop();
        return;
    }
    if (position < _delay) {
        // Played back past its start (a yoyo sequence): it shows its start values.
        if (_started && previous >= _delay) {
            RenderGuarded(0, 0.0);
            _complete = false;
        }
        return;
    }
    if (!_started) {
        _started = true;
        Startup();
        Fire(_onStart, _killed);
        if (_killed) return;
    }

    const double span = Span();
    const double time = position - _delay;
    const bool finished = time >= span;
    // OnComplete runs on the step that reaches the end, not on later steps that stay past it.
    const bool wasFinished = previous >= 0.0 && previous - _delay >= span;
    int loop = 0;
    double passTime = 0.0;
    if (finished) {
        // With three passes of 2 s, the end at 6 s would divide out to pass 3, one too many; it is
        // shown as pass 2 at 2 s.
        loop = EffectiveLoops() - 1;
        passTime = _duration;
    } else if (_duration > 0.0f) {
        // At 3.5 s with passes of 2 s, this is pass 1 at 1.5 s.
        loop = static_cast<int>(std::floor(time / _duration));
        passTime = time - static_cast<double>(loop) * _duration;
    }

    RenderGuarded(loop, passTime);
    if (_killed) return;
    Fire(_onUpdate, _killed);
    if (_killed) return;

    _complete = finished;
    if (finished && !wasFinished) {
        Fire(_onComplete, _killed);
        // A nested tween keeps its callbacks and setter after completing, so it can be played
        // again.
        if (!_nested) Stop();
    }
}

}  // namespace tindrel::ui
