/*
 * Runs an animation state machine over a shared, read-only controller: one current state, the clip
 * seconds played in it and one float per parameter. Names become hashes and then indices into the
 * controller's lists, which the constructor mirrors in the same order; a negative index means an
 * unknown name. Update moves the time on, asks NextTransition what to take, clears the triggers
 * used and goes through Enter, as Play does. After construction the state changes only in Enter,
 * which also runs the listeners.
 */
#include "platform/ui/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/ui/common/NameHash.h"

namespace tindrel::ui {
namespace {

constexpr std::string_view Tag = "Animator";

std::string HashName(int hash) { return "#" + std::to_string(hash); }

}  // namespace

struct Animator::Listeners {
    struct Entry {
        int Id;
        int State;
        bool Exit;
        // Shared, so a listener that goes while it runs is not destroyed mid-call.
        std::shared_ptr<const std::function<void()>> Call;
    };
    std::vector<Entry> Entries;
    int NextId = 0;
    // The listeners each firing calls, one list per nesting depth (a listener
    // may enter a state itself), kept so that firing allocates nothing once grown.
    std::deque<std::vector<int>> Snapshots;
    size_t Depth = 0;

    void Fire(int state, bool exit) {
        if (Snapshots.size() <= Depth) Snapshots.emplace_back();
        // A nested Fire may append to Snapshots while this reference is in use; a deque keeps
        // references valid when it grows at the end, a vector would not. A listener at depth 0
        // that plays another state fires at depth 1, leaving this list alone.
        std::vector<int>& ids = Snapshots[Depth];
        ids.clear();
        for (const auto& entry : Entries)
            if (entry.State == state && entry.Exit == exit) ids.push_back(entry.Id);
        struct Nested {
            size_t& Depth;
            explicit Nested(size_t& depth) : Depth(depth) { ++Depth; }
            ~Nested() { --Depth; }
        } nested(Depth);
        // Listeners may come and go while these run.
        for (const int id : ids) {
            // Looked up afresh by id: an entry removed by an earlier listener is skipped, and one
            // added meanwhile is not in the list and waits for a later firing.
            auto found = std::find_if(Entries.begin(), Entries.end(), [id](const Entry& e) { return e.Id == id; });
            if (found == Entries.end()) continue;
            const auto call = found->Call;
            (*call)();
        }
    }
};

int Animator::StringToHash(std::string_view name) { return static_cast<int>(StableNameHash(name)); }

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)), _listeners(std::make_shared<Listeners>()) {
    if (!_controller) core::ThrowArgumentNullException("controller");
    for (const auto& state : _controller->States) _stateHashes.push_back(StringToHash(state.Name));
    for (const auto& parameter : _controller->Parameters) {
        _parameterHashes.push_back(StringToHash(parameter.Name));
        // A trigger starts unset whatever its Default says.
        _parameters.push_back(parameter.Type == AnimatorParameterType::Trigger ? 0.0f : parameter.Default);
    }
    if (!_controller->States.empty()) {
        // An unknown default falls back to state 0; with no states at all _state stays -1 and
        // Update does nothing. The state is set without Enter, since no listener can be registered
        // yet.
        const int initial =
            _controller->DefaultState.empty() ? 0 : StateIndex(StringToHash(_controller->DefaultState));
        _state = initial < 0 ? 0 : initial;
    }
}

Animator::~Animator() = default;

int Animator::StateIndex(int hash) const {
    const auto found = std::find(_stateHashes.begin(), _stateHashes.end(), hash);
    return found == _stateHashes.end() ? -1 : static_cast<int>(found - _stateHashes.begin());
}

int Animator::ParameterIndex(int hash) const {
    const auto found = std::find(_parameterHashes.begin(), _parameterHashes.end(), hash);
    return found == _parameterHashes.end() ? -1 : static_cast<int>(found - _parameterHashes.begin());
}

// The key joins kind and name, so a state and a parameter of the same name are logged separately.
void Animator::WarnOnce(std::string_view what, std::string_view name) const {
    std::string key = std::string(what) + " " + std::string(name);
    if (!_warned.insert(key).second) return;
    core::Log::Warning(Tag, std::string(what) + " '" + std::string(name) + "' does not exist");
}

int Animator::RequireParameter(int hash, std::string_view name) const {
    const int index = ParameterIndex(hash);
    if (index < 0) WarnOnce("Parameter", name.empty() ? HashName(hash) : std::string(name));
    return index;
}

// The parameter's declared type is not checked: all setters end here as a float, so SetTrigger
// stores 1 in a parameter of another type too.
void Animator::SetParameter(int hash, std::string_view name, float value) {
    const int index = RequireParameter(hash, name);
    if (index >= 0) _parameters[static_cast<size_t>(index)] = value;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int index = StateIndex(StringToHash(state));
    if (index < 0) {
        WarnOnce("State", state);
        return;
    }
    (void)layer;
    Enter(index, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int index = StateIndex(stateHash);
    if (index < 0) {
        WarnOnce("State", HashName(stateHash));
        return;
    }
    (void)layer;
    Enter(index, normalizedTime);
}

void Animator::SetTrigger(std::string_view name) { SetParameter(StringToHash(name), name, 1.0f); }
void Animator::SetTrigger(int hash) { SetParameter(hash, {}, 1.0f); }
void Animator::ResetTrigger(std::string_view name) { SetParameter(StringToHash(name), name, 0.0f); }
void Animator::ResetTrigger(int hash) { SetParameter(hash, {}, 0.0f); }
void Animator::SetBool(std::string_view name, bool value) { SetParameter(StringToHash(name), name, value ? 1.0f : 0.0f); }
void Animator::SetBool(int hash, bool value) { SetParameter(hash, {}, value ? 1.0f : 0.0f); }
void Animator::SetInteger(std::string_view name, int value) {
    SetParameter(StringToHash(name), name, static_cast<float>(value));
}
void Animator::SetInteger(int hash, int value) { SetParameter(hash, {}, static_cast<float>(value)); }
void Animator::SetFloat(std::string_view name, float value) { SetParameter(StringToHash(name), name, value); }

bool Animator::GetBool(std::string_view name) const {
    const int index = RequireParameter(StringToHash(name), name);
    return index >= 0 && _parameters[static_cast<size_t>(index)] != 0.0f;
}
bool Animator::GetBool(int hash) const {
    const int index = RequireParameter(hash, {});
    return index >= 0 && _parameters[static_cast<size_t>(index)] != 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const int index = RequireParameter(StringToHash(name), name);
    return index >= 0 ? static_cast<int>(_parameters[static_cast<size_t>(index)]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const int index = RequireParameter(StringToHash(name), name);
    return index >= 0 ? _parameters[static_cast<size_t>(index)] : 0.0f;
}

void Animator::SetSpeed(float speed) {
    // The negated test also refuses not-a-number, for which >= is false. Zero is accepted: the
    // clip time stands still, yet Update still takes transitions whose conditions hold.
    if (!(speed >= 0.0f) || !std::isfinite(speed)) {
        core::Log::Warning(Tag, "Speed " + std::to_string(speed) + " refused");
        return;
    }
    _speed = speed;
}

float Animator::Length(int state) const {
    if (state < 0) return 0.0f;
    return GetClipLength(_controller->States[static_cast<size_t>(state)].Clip);
}

float Animator::GetClipLength(std::string_view clip) const {
    for (const auto& candidate : _controller->Clips)
        if (candidate.Name == clip) return std::max(candidate.Length, 0.0f);
    return 0.0f;
}

float Animator::GetStateLength(std::string_view state) const { return Length(StateIndex(StringToHash(state))); }

const std::string& Animator::CurrentState() const {
    static const std::string None;
    return _state < 0 ? None : _controller->States[static_cast<size_t>(_state)].Name;
}

bool Animator::IsInState(std::string_view state) const { return _state >= 0 && CurrentState() == state; }

// Not wrapped or capped, and the clip's Loop flag plays no part: 3 seconds played of a 2 second
// clip give 1.5. A length of 0 gives 1, which avoids the division.
float Animator::NormalizedTime() const {
    const float length = Length(_state);
    return length > 0.0f ? _time / length : 1.0f;
}

void Animator::Enter(int state, float normalizedTime) {
    // Negative, infinite and not-a-number starts become 0, while finite starts above 1 are kept. A
    // start of 0.5 in a 2 second clip gives 1 second.
    const float start = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
    if (state == _state) {
        _time = start * Length(state);
        return;
    }
    const int left = _state;
    _state = state;
    _time = start * Length(state);
    // Listeners see the machine already in its new state.
    if (left >= 0) _listeners->Fire(left, true);
    _listeners->Fire(state, false);
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const int index = ParameterIndex(StringToHash(condition.Parameter));
    // A condition on an unknown parameter fails in every mode, IfNot and NotEqual included, so its
    // transition is not taken.
    if (index < 0) return false;
    const float value = _parameters[static_cast<size_t>(index)];
    switch (condition.Mode) {
        case AnimatorConditionMode::If: return value != 0.0f;
        case AnimatorConditionMode::IfNot: return value == 0.0f;
        case AnimatorConditionMode::Greater: return value > condition.Threshold;
        case AnimatorConditionMode::Less: return value < condition.Threshold;
        case AnimatorConditionMode::Equals: return value == condition.Threshold;
        case AnimatorConditionMode::NotEqual: return value != condition.Threshold;
    }
    return false;
}

const AnimatorTransition* Animator::NextTransition() const {
    if (_state < 0) return nullptr;
    const auto& current = _controller->States[static_cast<size_t>(_state)].Name;
    const auto ready = [&](const AnimatorTransition& transition) {
        // A transition with neither conditions nor exit time would fire at once for ever.
        const bool exitTime = transition.HasExitTime || transition.Conditions.empty();
        // With a 2 second clip and an ExitTime of 0.5 this holds the transition back until 1
        // second has been played. One without conditions gets this wait even when HasExitTime is
        // false.
        if (exitTime && NormalizedTime() < transition.ExitTime) return false;
        return std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
                           [&](const AnimatorCondition& c) { return Holds(c); });
    };
    // Any-state transitions to the current state are left out; otherwise a bool condition that
    // stays true would restart the state at every update. A transition that names its From may
    // still lead back to the same state.
    for (const auto& transition : _controller->Transitions)
        if (transition.From.empty() && transition.To != current && ready(transition)) return &transition;
    for (const auto& transition : _controller->Transitions)
        if (transition.From == current && ready(transition)) return &transition;
    return nullptr;
}

void Animator::Update(float deltaTime) {
    // The negated test turns away zero, negative and not-a-number steps, so a parameter set now
    // acts at the next update with a positive step.
    if (_state < 0 || !(deltaTime > 0.0f)) return;
    _time += deltaTime * _speed * _controller->States[static_cast<size_t>(_state)].Speed;
    // The cap ends the loop when states without length lead to one another in a ring; the rest is
    // taken up at the next update.
    for (int taken = 0; taken < MaximumTransitionsPerUpdate; ++taken) {
        const AnimatorTransition* transition = NextTransition();
        if (!transition) return;
        const int target = StateIndex(StringToHash(transition->To));
        if (target < 0) {
            WarnOnce("State", transition->To);
            return;
        }
        // Only triggers named by the taken transition are cleared. This comes before Enter so that
        // a trigger set again by a listener survives for a later transition.
        for (const auto& condition : transition->Conditions) {
            const int index = ParameterIndex(StringToHash(condition.Parameter));
            if (index >= 0 && _controller->Parameters[static_cast<size_t>(index)].Type == AnimatorParameterType::Trigger)
                _parameters[static_cast<size_t>(index)] = 0.0f;
        }
        const bool exitTime = transition->HasExitTime || transition->Conditions.empty();
        // Measured before Enter changes _state. With a 1 second clip, ExitTime 1 and 1.25 seconds
        // played, the next state begins 0.25 seconds in. A state of length 0 left by exit time
        // passes on all its time; a transition without exit time passes on none.
        const float past = exitTime ? std::max(0.0f, _time - transition->ExitTime * Length(_state)) : 0.0f;
        if (target == _state) {
            _time = past;
            continue;
        }
        Enter(target, 0.0f);
        // Enter has set the time to 0, so the carried time goes in after it. The next pass tests
        // the new state with it, which lets one long step cross several short states.
        _time = past;
    }
}

rx::Disposable Animator::OnStateExit(std::string_view state, std::function<void()> listener) {
    return Listen(state, true, std::move(listener));
}

rx::Disposable Animator::OnStateEnter(std::string_view state, std::function<void()> listener) {
    return Listen(state, false, std::move(listener));
}

rx::Disposable Animator::Listen(std::string_view state, bool exit, std::function<void()> listener) {
    const int index = StateIndex(StringToHash(state));
    if (index < 0) {
        WarnOnce("State", state);
        return {};
    }
    const int id = _listeners->NextId++;
    _listeners->Entries.push_back(
        {id, index, exit, std::make_shared<const std::function<void()>>(std::move(listener))});
    // Captures the listener list weakly instead of the machine, so disposing after the machine is
    // gone does nothing.
    return rx::Disposable([weak = std::weak_ptr<Listeners>(_listeners), id] {
        if (auto listeners = weak.lock())
            std::erase_if(listeners->Entries, [id](const Listeners::Entry& e) { return e.Id == id; });
    });
}

}  // namespace tindrel::ui
