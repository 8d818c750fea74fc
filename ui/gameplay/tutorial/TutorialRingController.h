#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "ui/gameplay/tutorial/ITutorialViewElementController.h"

namespace tindrel {

class ICanvasUtility;
class ITutorialInfoManager;
class TutorialBase;
class TutorialFingerView;
class UiMapperManager;

// The overlay's ring: drawn only on the tutorial steps that ask for it, never
// for the idle hints.
class TutorialRingController final : public ITutorialViewElementController {
public:
    using Interfaces = di::Types<ITutorialViewElementController>;
    using Deps = di::Inject<TutorialFingerView, UiMapperManager, ITutorialInfoManager, TutorialBase, ICanvasUtility>;

    TutorialRingController(std::shared_ptr<TutorialFingerView> view, std::shared_ptr<UiMapperManager> mapper,
                           std::shared_ptr<ITutorialInfoManager> tutorialInfo, std::shared_ptr<TutorialBase> tutorialBase,
                           std::shared_ptr<ICanvasUtility> canvasUtility);

    void Initialize() override;
    void OnDrag(const SignalTutorialDrag& signal) override;
    void OnSelect(ElementState state, const std::string& name, bool flippable, bool withCircle) override;
    void OnHelpFingerDrag(const SignalHelpFingerDrag&) override {}

private:
    // Whether the running step draws the ring; none runs: no ring.
    bool HasCircle() const;

    std::shared_ptr<TutorialFingerView> _view;
    std::shared_ptr<UiMapperManager> _mapper;
    std::shared_ptr<ITutorialInfoManager> _tutorialInfo;
    std::shared_ptr<TutorialBase> _tutorialBase;
    std::shared_ptr<ICanvasUtility> _canvasUtility;
};

}  // namespace tindrel
