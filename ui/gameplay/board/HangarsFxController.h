/*
 * Declares the state and entry points behind the merge effect. The six shared services listed in
 * Deps arrive through the constructor, work is started and stopped through the two container
 * hooks, and finding the avatar and starting a flight are private steps.
 */
#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class HangarsView;
class IExperienceFxPool;
class IFxAnimation;
class IUiElement;
class UiMapperManager;
class WindowState;

// After every merge, flies an experience effect from the merged hangar to the
// player's avatar in the HUD and tells the experience bar when it lands.
class HangarsFxController final : public di::IInitializable, public di::IDisposeHook {
public:
    static constexpr const char* AvatarElement = "GameplayHudAvatar";

    using Deps = di::Inject<HangarsView, UiMapperManager, IFxAnimation, WindowState, IExperienceFxPool, di::SignalBus>;

    // Takes the dependencies in the same order as Deps lists them, so a change to one list goes
    // with a change to the other.
    HangarsFxController(std::shared_ptr<HangarsView> view, std::shared_ptr<UiMapperManager> uiMapper,
                        std::shared_ptr<IFxAnimation> fxAnimation, std::shared_ptr<WindowState> windowState,
                        std::shared_ptr<IExperienceFxPool> experiencePool, std::shared_ptr<di::SignalBus> signalBus);

    void Initialize() override;
    void Dispose() override;

private:
    void FindAvatar();
    void Fly(int upgradedHangar);

    std::shared_ptr<HangarsView> _view;
    std::shared_ptr<UiMapperManager> _uiMapper;
    std::shared_ptr<IFxAnimation> _fxAnimation;
    std::shared_ptr<WindowState> _windowState;
    std::shared_ptr<IExperienceFxPool> _experiencePool;
    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
    // Kept apart from the composite so that this one subscription can be released or replaced
    // without ending the others.
    rx::Disposable _focus;
    // Null until an avatar has been found, so code that uses it has to allow for that.
    std::shared_ptr<IUiElement> _avatar;
};

}  // namespace tindrel
