#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tindrel::ui {

// The data of an animation state machine, as a screen asset describes it: the
// clips with their lengths, the states that play them, the parameters, and the
// transitions between states. Animator runs one.

struct AnimationClip {
    std::string Name;
    float Length = 0.0f;  // seconds
    bool Loop = false;
};

struct AnimatorState {
    std::string Name;
    std::string Clip;  // a clip of the controller; none: a state of no length
    float Speed = 1.0f;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    float Default = 0.0f;  // bools and ints too (non-zero is true)
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;  // If for bools and triggers
    float Threshold = 0.0f;
};

struct AnimatorTransition {
    std::string From;  // empty: from any state (such transitions are tried first)
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    // With an exit time, the transition waits until the state has played that
    // fraction of its clip (1: to its end).
    bool HasExitTime = false;
    float ExitTime = 1.0f;
};

struct AnimatorController {
    std::vector<AnimationClip> Clips;
    std::vector<AnimatorState> States;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorTransition> Transitions;
    std::string DefaultState;  // empty: the first state
};

// The first name the controller uses without defining it (a state a transition
// or the default names, a clip a state plays, a parameter a condition reads),
// as a sentence; empty when every name is defined. A machine told to go to a
// state it lacks would stay where it is, and whatever waits for that state
// would wait for ever, so asset readers refuse such a controller.
std::string FindUndefinedName(const AnimatorController& controller);

bool HasState(const AnimatorController& controller, std::string_view state);

}  // namespace tindrel::ui
