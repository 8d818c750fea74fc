#pragma once

#include <cstdint>
#include <memory>

#include "economy/hints/IHelperFingerInfo.h"
#include "economy/hints/ITouchInput.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/settings/HelpersFingerType.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Shows a hint once the player has not touched the screen for the configured
// interval of server time, and takes it back at the next touch.
class HelperFingerManager final : public di::IInitializable, public di::ITickable {
public:
    using Deps = di::Inject<ITimeProvider, IGameSettingsDatabase, ISettingsService, ITutorialController,
                            IHelperFingerInfo, di::SignalBus, ITouchInput>;

    // Merge, trash-bin and track hints are drags: a touch takes them back with a drag reset.
    static constexpr HelpersFingerType _playerTouchReset = static_cast<HelpersFingerType>(14);

    HelperFingerManager(std::shared_ptr<ITimeProvider> timeProvider,
                        std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                        std::shared_ptr<ISettingsService> settingsService,
                        std::shared_ptr<ITutorialController> tutorialController,
                        std::shared_ptr<IHelperFingerInfo> helperFingerInfo, std::shared_ptr<di::SignalBus> signalBus,
                        std::shared_ptr<ITouchInput> touchInput);

    void Initialize() override;
    void Tick() override;

private:
    void OnTouch();
    void Show();

    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<ISettingsService> _settingsService;
    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<IHelperFingerInfo> _helperFingerInfo;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ITouchInput> _touchInput;
    int64_t _lastTouchData = 0;
    bool _isHelpFingerActive = false;
    HelpersFingerType _helperFingerType = HelpersFingerType::None;
};

}  // namespace tindrel
