#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/ui/anim/AnimatorController.h"

namespace tindrel::ui {

// An animation state machine as state: the current state and how far its clip
// has played, the parameters, and transitions taken as time passes. Nothing is
// drawn here; code reads the state, waits for clips (GetClipLength, or the exit
// of a state) and sets parameters.
//
// - Update(dt) plays the current state at Speed() times its own speed, then
//   takes the first transition whose conditions hold (any-state transitions
//   first); a transition with an exit time waits for that point of the clip, and
//   the time played past it goes on in the next state. A trigger stays set until
//   a transition uses it. At most MaximumTransitionsPerUpdate per update.
// - Play(state) enters a state at once, from the given normalized time; playing
//   the current state again restarts it without leaving it.
// - Leaving a state runs its exit listeners, then the next state's enter listeners.
// - A name the controller lacks (state or parameter) is logged once and ignored.
class Animator {
public:
    static constexpr int MaximumTransitionsPerUpdate = 8;

    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    ~Animator();

    // The id of a state or parameter name, for the overloads taking one.
    static int StringToHash(std::string_view name);

    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);

    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    const AnimatorController& Controller() const { return *_controller; }

    float Speed() const { return _speed; }
    // Negative or not-a-number speeds are refused (logged).
    void SetSpeed(float speed);

    void Update(float deltaTime);

    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const;
    // Clip time played in the current state over the clip's length (1 and more
    // once it has played through; 1 at once for a state of no length).
    float NormalizedTime() const;
    // The length in seconds of the first clip of that name, or 0 when there is none.
    float GetClipLength(std::string_view clip) const;
    // Length of the clip the state plays, or 0.
    float GetStateLength(std::string_view state) const;

    // Listeners of one state, called when the machine leaves or enters it.
    [[nodiscard]] rx::Disposable OnStateExit(std::string_view state, std::function<void()> listener);
    [[nodiscard]] rx::Disposable OnStateEnter(std::string_view state, std::function<void()> listener);

private:
    struct Listeners;

    int StateIndex(int hash) const;
    int ParameterIndex(int hash) const;
    int RequireParameter(int hash, std::string_view name) const;
    void SetParameter(int hash, std::string_view name, float value);
    float Length(int state) const;
    void Enter(int state, float normalizedTime);
    bool Holds(const AnimatorCondition& condition) const;
    const AnimatorTransition* NextTransition() const;
    void WarnOnce(std::string_view what, std::string_view name) const;
    [[nodiscard]] rx::Disposable Listen(std::string_view state, bool exit, std::function<void()> listener);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<int> _stateHashes;
    std::vector<int> _parameterHashes;
    std::vector<float> _parameters;
    std::shared_ptr<Listeners> _listeners;
    mutable std::set<std::string, std::less<>> _warned;
    int _state = -1;
    float _time = 0.0f;  // seconds of clip time played in the current state
    float _speed = 1.0f;
};

}  // namespace tindrel::ui
