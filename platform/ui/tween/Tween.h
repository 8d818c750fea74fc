#pragma once

#include <functional>
#include <memory>

#include "platform/ui/tween/Ease.h"

namespace tindrel::ui {

class Sequence;
class TweenRunner;

// Loop kinds, numbered as the tween system numbers them: Restart jumps back to
// the start after each pass, Yoyo plays every second pass backwards, Incremental
// starts each pass where the last one ended.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// One animation over time: a delay, then passes of Duration() seconds, eased.
//
// A tween is made by a TweenRunner (or a Sequence's owner) and advances on the
// frame loop from the frame after it was made. Setters return the tween for
// chaining; they take effect at once and are meant to be called before the
// first frame. Nothing is applied before the first frame: a tween reads its
// start value when it starts (after its delay).
//
// A tween that completes is killed. Killing stops it for good and drops its
// callbacks; killing again, or calling anything on a killed tween, is harmless.
// A tween whose target (SetTarget) has gone stops at its next frame without
// calling its setter or any callback.
class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` passes (-1: endless; 0 counts as 1). Inside a sequence an endless
    // tween plays one pass.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Plays this many times as fast (negative or not-a-number: refused, logged).
    Tween& SetTimeScale(float scale);
    // Runs on real time, also while the game's time scale is 0.
    Tween& SetUnscaledTime(bool unscaled = true);
    // The tween lives only as long as the target: once `alive` answers false it
    // stops without touching anything. Any earlier target test is replaced.
    Tween& SetTarget(std::weak_ptr<const void> target);
    Tween& SetTarget(std::function<bool()> alive);

    // Once, when the tween starts (after its delay).
    Tween& OnStart(std::function<void()> callback);
    // After the values were applied, every frame the tween moves.
    Tween& OnUpdate(std::function<void()> callback);
    // Once, when the last pass ends (also on Kill(true)).
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween. With `complete`, it first jumps to its end values and
    // runs its completion (an endless tween shows the end of the pass it is in).
    void Kill(bool complete = false);

    bool IsActive() const { return !_killed; }
    bool IsComplete() const { return _complete; }
    bool IsStarted() const { return _started; }
    bool IsNested() const { return _nested; }

    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    Ease GetEase() const { return _ease; }
    float TimeScale() const { return _timeScale; }
    bool IsUnscaledTime() const { return _unscaled; }
    // Seconds since the tween began, delay included.
    double Elapsed() const { return _elapsed; }

protected:
    Tween(float duration, Ease defaultEase);

    // Reads the start values; called once, when the tween starts.
    virtual void Startup() {}
    // Applies the values of pass `loop` at `passTime` seconds into the pass
    // (0..Duration()); yoyo reversal is the override's to apply (PassProgress).
    virtual void Render(int loop, double passTime) = 0;
    // Lets go of the setters and whatever they hold.
    virtual void ReleaseTargets() {}
    // Nested tweens go back to before their start, showing their start values.
    virtual void Rewind();

    // Linear progress of the pass, 0..1, with yoyo reversal applied.
    double PassProgress(int loop, double passTime) const;
    // That progress through the ease; an incremental pass adds the passes
    // before it, so that each starts where the last one ended.
    float EasedProgress(int loop, double passTime) const;
    int EffectiveLoops() const;
    // Length of all passes, without the delay (infinity when endless).
    double Span() const;
    // Marks the tween killed without any callback.
    void Stop();
    // Back to before its beginning, alive again, with the same settings; its
    // start values are read again when it starts. A kill drops the callbacks
    // and what ReleaseTargets lets go of, so only a tween that keeps its own
    // targets through a kill plays anything after this.
    void Restart();

private:
    friend class Sequence;
    friend class TweenRunner;

    // Moves the playhead to `position` seconds since the tween began (delay
    // included; below 0 means before the beginning) and applies the values there.
    void MoveTo(double position);
    void Advance(double seconds);
    void RenderGuarded(int loop, double passTime);

    float _duration;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    float _timeScale = 1.0f;
    bool _unscaled = false;

    std::function<bool()> _targetAlive;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;

    double _elapsed = 0.0;
    double _position = -1.0;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _nested = false;
    bool _rendering = false;
};

}  // namespace tindrel::ui
