#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/tutorial/TutorialFingerView.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/tutorial/ITutorialViewElementController.h"

namespace tindrel {

// The tutorial overlay: hands the tutorial's drag and select signals, and the
// idle hints', to the finger and the ring, in that order. One object per
// scene, shared by every window that runs tutorial steps.
class TutorialViewController final : public UiController<TutorialFingerView>,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<TutorialFingerView, di::SignalBus, di::All<ITutorialViewElementController>>;

    TutorialViewController(std::shared_ptr<TutorialFingerView> view, std::shared_ptr<di::SignalBus> signalBus,
                           std::vector<std::shared_ptr<ITutorialViewElementController>> elementControllers);

    int Order() const override { return 0; }
    void Initialize() override;
    void Dispose() override;

private:
    // Each part in turn; one that fails is logged and the next still runs.
    void ForEach(const char* what, const std::function<void(ITutorialViewElementController&)>& call);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::vector<std::shared_ptr<ITutorialViewElementController>> _elementControllers;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
