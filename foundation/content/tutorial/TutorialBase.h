#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Fields.h"

namespace tindrel {

// The game-event counter that ends a step: the step ends when the session
// total of Key reaches Count.
struct GameEventVo {
    std::string Key;
    int32_t Count = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &GameEventVo::Key), json::Field("Count", &GameEventVo::Count));
    }
};

// One step of a tutorial. Window: the window the step needs open (empty: any);
// ElementHighlight: the element it points at (empty: none); Filter: the
// elements that stay touchable (empty: all); WithCircle: whether the ring is
// drawn round the highlighted element.
struct StepVo {
    std::string Window;
    std::string Name;
    std::string ElementHighlight;
    std::vector<std::string> Filter;
    GameEventVo Event;
    bool WithCircle = false;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Window", &StepVo::Window), json::Field("Name", &StepVo::Name),
                            json::Field("ElementHighlight", &StepVo::ElementHighlight),
                            json::Field("Filter", &StepVo::Filter), json::Field("Event", &StepVo::Event),
                            json::Field("WithCircle", &StepVo::WithCircle));
    }
};

// The board steps write the hangars they find into their Filter entries by
// position, so a step with fewer entries than this could never run; 0 for
// every other step.
std::size_t FilterEntriesNeeded(std::string_view step);

struct TutorialDataVo {
    std::string Name;
    std::vector<StepVo> Steps;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Name", &TutorialDataVo::Name), json::Field("Steps", &TutorialDataVo::Steps));
    }
};

// The tutorials' authored content: every tutorial with its steps in order.
class TutorialBase {
public:
    static constexpr std::string_view TableName = "tutorial_config";
    static std::shared_ptr<TutorialBase> ReadJson(std::string_view text);

    // The first tutorial of that name; none fails naming it.
    const TutorialDataVo& Get(std::string_view name) const;
    // Whether the first step of that name, in the first tutorial of that name,
    // draws the ring; a tutorial or step it does not hold fails naming the tutorial.
    bool HasCircle(std::string_view tutorial, std::string_view step) const;

    std::vector<TutorialDataVo> Tutorials;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Tutorials", &TutorialBase::Tutorials)); }
};

}  // namespace tindrel
