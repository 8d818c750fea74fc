#pragma once

#include <memory>
#include <string>

#include "foundation/interfaces/ITutorialController.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IGameSettingsDatabase;
class ITutorialInfoManager;
class ITutorialSaveService;
class PlayerProfile;
class WindowState;

// The tutorial chain: which tutorial comes after the last one finished, when
// it may start, and the flag the rest of the game reads to hold back pop-ups,
// saves and free drops while a tutorial runs.
class TutorialController final : public ITutorialController, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<ITutorialController>;
    using Deps = di::Inject<di::SignalBus, PlayerProfile, ITutorialSaveService, WindowState, IGameSettingsDatabase,
                            ITutorialInfoManager>;
    static constexpr int ExecutionOrder = 5;

    TutorialController(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile,
                       std::shared_ptr<ITutorialSaveService> saves, std::shared_ptr<WindowState> windowState,
                       std::shared_ptr<IGameSettingsDatabase> settings, std::shared_ptr<ITutorialInfoManager> steps);

    // The chain's next tutorial after `previous`; empty when the chain is over.
    static std::string Next(const std::string& previous);

    bool IsTutorialComplete() const override { return _isTutorialComplete; }
    bool StartTutorial(const std::string& name) override;

    void Initialize() override;
    void Dispose() override;

private:
    enum class Wait { None, FirstFocus, GameplayHudBeforeLastIncome, LevelBeforeSpeedBoost, GameplayHudBeforeSpeedBoost };

    void OnWindowFocus(const std::string& windowName);
    void OnLevelUp();
    void OnTutorialComplete(const std::string& name);
    void Continue(const std::string& previous);
    void StartSpeedBoost();
    void Listen();
    void Unlisten();
    bool IsHudFocused() const;
    bool IsBelowSpeedBoostLevel() const;

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ITutorialSaveService> _saves;
    std::shared_ptr<WindowState> _windowState;
    std::shared_ptr<IGameSettingsDatabase> _settings;
    std::shared_ptr<ITutorialInfoManager> _steps;
    bool _isTutorialComplete = false;
    Wait _wait = Wait::None;
    rx::CompositeDisposable _disposable;
    rx::Disposable _completeListener;
};

}  // namespace tindrel
