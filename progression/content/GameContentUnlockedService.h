/*
 * Declares the service that ties level progress to content announcements and tutorials. One
 * interface offers the start-up announcement, and two hooks open and close the signal
 * subscriptions. The level handlers feed Unlock, which adds to _tutorials, and the focus handler
 * leads to StartWindowTutorial, which takes entries out again.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/persistence/ITutorialSaveService.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/WindowState.h"
#include "progression/content/IGameContentUnlockedService.h"
#include "progression/content/TutorialWindowStartVo.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Announces every feature the profile level and the highest unit level open,
// at game start and as new levels are reached, and keeps the queue of tutorials
// that start when their window next gets focus (one per focus).
class GameContentUnlockedService final : public IGameContentUnlockedService,
                                         public di::IInitializable,
                                         public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IGameContentDatabase, PlayerProfile, ITutorialSaveService,
                            ITutorialController, IPopUpQueueService, WindowState>;

    GameContentUnlockedService(std::shared_ptr<di::SignalBus> signalBus,
                               std::shared_ptr<IGameContentDatabase> gameContentDatabase,
                               std::shared_ptr<PlayerProfile> playerProfile,
                               std::shared_ptr<ITutorialSaveService> tutorialSaveService,
                               std::shared_ptr<ITutorialController> tutorialController,
                               std::shared_ptr<IPopUpQueueService> popUpQueueService,
                               std::shared_ptr<WindowState> windowState);

    void UnlockContent() override;

    void Initialize() override;
    void Dispose() override;

    // Gives the live list, not a copy, so an iterator kept across a signal or a tutorial start may
    // become invalid.
    const std::vector<TutorialWindowStartVo>& Tutorials() const { return _tutorials; }

private:
    void OnNewProfileLevel(int32_t level);
    void OnNewUnitLevel(int32_t level);
    // Expects entries already looked up for the new level; it compares no levels itself.
    void Unlock(const std::vector<GameContentVo>& contents);
    void SubscribeWindowFocus();
    void OnWindowFocus(const std::string& windowName);
    // Starts at most one tutorial for the window, and its entry leaves the list only if the start
    // succeeds.
    void StartWindowTutorial(const std::string& windowName);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IGameContentDatabase> _gameContentDatabase;
    std::shared_ptr<PlayerProfile> _playerProfile;
    std::shared_ptr<ITutorialSaveService> _tutorialSaveService;
    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<IPopUpQueueService> _popUpQueueService;
    std::shared_ptr<WindowState> _windowState;
    // Waiting tutorials in the order they were added, so the earliest entry for a window goes
    // first.
    std::vector<TutorialWindowStartVo> _tutorials;
    // The two level subscriptions, added in Initialize and ended in Dispose.
    rx::CompositeDisposable _disposable;
    // The focus subscription, needed only while _tutorials has entries; a separate handle lets it
    // end while the level subscriptions go on.
    rx::Disposable _windowFocus;
};

}  // namespace tindrel
