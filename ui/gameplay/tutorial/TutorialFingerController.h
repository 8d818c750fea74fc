#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "ui/gameplay/tutorial/ITutorialViewElementController.h"

namespace tindrel {

class IUiElement;
class TutorialFingerView;
class UiMapperManager;

// The overlay's finger: taps the element a step selects, drags from one
// element to another; an element the focused window lacks is logged and skipped.
class TutorialFingerController final : public ITutorialViewElementController {
public:
    using Interfaces = di::Types<ITutorialViewElementController>;
    using Deps = di::Inject<TutorialFingerView, UiMapperManager>;

    TutorialFingerController(std::shared_ptr<TutorialFingerView> view, std::shared_ptr<UiMapperManager> mapper);

    void Initialize() override {}
    void OnDrag(const SignalTutorialDrag& signal) override;
    void OnSelect(ElementState state, const std::string& name, bool flippable, bool withCircle) override;
    void OnHelpFingerDrag(const SignalHelpFingerDrag& signal) override;

private:
    void Drag(ElementState state, const std::string& start, const std::string& end);

    std::shared_ptr<TutorialFingerView> _view;
    std::shared_ptr<UiMapperManager> _mapper;
};

// The element of the focused window by that name; none (logged under the tag) when it has none.
std::shared_ptr<IUiElement> FindTutorialElement(const UiMapperManager& mapper, const std::string& name,
                                                const char* tag);

}  // namespace tindrel
