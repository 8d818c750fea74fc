/*
 * Declares the controller of the tutorial's message window, which sets the text when it is shown
 * and holds its click subscription between Initialize and Dispose.
 */
#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/tutorial/TutorialGitView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Declarations are enough here because the class holds these types only through shared_ptr; the
// source file includes their full definitions.
class IGameContentDatabase;
class ILocalizationProvider;
class ITutorialInfoManager;

// The tutorial's message pop-up: the localized text of the running step
// (the key is the tutorial's name, ".", the step's name).
class TutorialGuideController final : public UiController<TutorialGitView>,
                                      public di::IInitializable,
                                      public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<TutorialGitView, di::SignalBus, ITutorialInfoManager, ILocalizationProvider,
                            IGameContentDatabase>;

    // The parameters stand in the same order as the types in Deps, so keep the two in step. The
    // view goes to the base class, which is why it has no field here.
    TutorialGuideController(std::shared_ptr<TutorialGitView> view, std::shared_ptr<di::SignalBus> signalBus,
                            std::shared_ptr<ITutorialInfoManager> tutorialInfo,
                            std::shared_ptr<ILocalizationProvider> localizationProvider,
                            std::shared_ptr<IGameContentDatabase> gameContentDatabase);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

protected:
    void Show() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ITutorialInfoManager> _tutorialInfo;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<IGameContentDatabase> _gameContentDatabase;
    // Holds the close button's subscription, whose callback captures this; Dispose has to release
    // it before the controller goes away.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
