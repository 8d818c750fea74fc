/*
 * Checks a controller's names by exact text; FindUndefinedName goes through the default state, the
 * states' clips and the transitions in that order and stops at the first name with no definition.
 */
#include "platform/ui/anim/AnimatorController.h"

#include <algorithm>

namespace tindrel::ui {

namespace {

template <class T>
bool Defines(const std::vector<T>& items, const std::string& name) {
    return std::any_of(items.begin(), items.end(), [&name](const T& item) { return item.Name == name; });
}

}  // namespace

bool HasState(const AnimatorController& controller, std::string_view state) {
    for (const AnimatorState& defined : controller.States) {
        if (defined.Name == state) return true;
    }
    return false;
}

std::string FindUndefinedName(const AnimatorController& controller) {
    const auto& states = controller.States;
    // An empty default is accepted, since Animator then starts in the first state.
    if (!controller.DefaultState.empty() && !Defines(states, controller.DefaultState)) {
        return "the default state \"" + controller.DefaultState + "\" is not a state";
    }
    for (const AnimatorState& state : states) {
        // A state may go without a clip, but one it names must exist: Animator would read a
        // missing clip as length 0 and let a default exit time pass at once.
        if (!state.Clip.empty() && !Defines(controller.Clips, state.Clip)) {
            return "the state \"" + state.Name + "\" plays the clip \"" + state.Clip + "\", which is not a clip";
        }
    }
    for (const AnimatorTransition& transition : controller.Transitions) {
        // An empty From stands for any state and passes, whereas To gets no such exception: a
        // transition must name its target.
        if (!transition.From.empty() && !Defines(states, transition.From)) {
            return "a transition leaves the state \"" + transition.From + "\", which is not a state";
        }
        if (!Defines(states, transition.To)) {
            return "a transition goes to the state \"" + transition.To + "\", which is not a state";
        }
        for (const AnimatorCondition& condition : transition.Conditions) {
            if (!Defines(controller.Parameters, condition.Parameter)) {
                return "a transition to \"" + transition.To + "\" reads the parameter \"" + condition.Parameter +
                       "\", which is not a parameter";
            }
        }
    }
    return {};
}

}  // namespace tindrel::ui
