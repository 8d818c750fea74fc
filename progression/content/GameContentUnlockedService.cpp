/*
 * Announces content as levels open it and starts the tutorials attached to it. At start-up the
 * entries are measured against the saved levels; later, level signals look up the entries for the
 * new level. Both paths add to one list of window and tutorial pairs, and a window-focus
 * subscription serves that list while it has entries. Initialize has to run before UnlockContent,
 * because it empties the list.
 */
#include "progression/content/GameContentUnlockedService.h"

#include <algorithm>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "platform/core/Log.h"
#include "progression/windows/ProgressionWindowTypes.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "GameContentUnlockedService";

}  // namespace

GameContentUnlockedService::GameContentUnlockedService(std::shared_ptr<di::SignalBus> signalBus,
                                                       std::shared_ptr<IGameContentDatabase> gameContentDatabase,
                                                       std::shared_ptr<PlayerProfile> playerProfile,
                                                       std::shared_ptr<ITutorialSaveService> tutorialSaveService,
                                                       std::shared_ptr<ITutorialController> tutorialController,
                                                       std::shared_ptr<IPopUpQueueService> popUpQueueService,
                                                       std::shared_ptr<WindowState> windowState)
    : _signalBus(std::move(signalBus)),
      _gameContentDatabase(std::move(gameContentDatabase)),
      _playerProfile(std::move(playerProfile)),
      _tutorialSaveService(std::move(tutorialSaveService)),
      _tutorialController(std::move(tutorialController)),
      _popUpQueueService(std::move(popUpQueueService)),
      _windowState(std::move(windowState)) {}

void GameContentUnlockedService::Initialize() {
    _tutorials.clear();
    _disposable.Add(SubscribeTotal<SignalNewUnitLevel>(
        *_signalBus, Tag, [this](const SignalNewUnitLevel& signal) { OnNewUnitLevel(signal.Item->Model->Level); }));
    _disposable.Add(SubscribeTotal<SignalLevelUp>(
        *_signalBus, Tag, [this](const SignalLevelUp& signal) { OnNewProfileLevel(signal.LevelModel.Level); }));
}

void GameContentUnlockedService::Dispose() {
    _disposable.Dispose();
    // Not part of _disposable, so it needs its own release.
    _windowFocus.Dispose();
}

// No pop-up at start-up: these features were open before this session.
void GameContentUnlockedService::UnlockContent() {
    const int32_t level = _playerProfile->Level;
    const int32_t unitLevel = _playerProfile->MaxUnitLevel;
    for (const GameContentVo& content : _gameContentDatabase->Contents()) {
        // Both minimums must be met, and an equal level is enough: with minimums of unit 3 and
        // profile 5, a player at unit 4 and profile 4 is skipped, since 4 < 5.
        if (unitLevel < content.UnitLevel || level < content.ProfileLevel) continue;
        _signalBus->Fire(SignalContentUnlocked(content));
        if (!content.TutorialName.empty() && content.Saveable &&
            !_tutorialSaveService->IsCompleted(content.TutorialName)) {
            _tutorials.push_back({content.WindowsName, content.TutorialName});
        }
    }
    if (_tutorials.empty()) return;
    // Subscribed before the start below, because that start may empty the list and end the
    // subscription. In the other order the subscription would outlive the last entry.
    SubscribeWindowFocus();
    // The current window may have received its focus before the subscription existed, so it is
    // tried directly.
    if (_popUpQueueService->Count() == 0) StartWindowTutorial(_windowState->Name);
}

void GameContentUnlockedService::OnNewProfileLevel(int32_t level) {
    if (_gameContentDatabase->HasWithProfileLevel(level)) Unlock(_gameContentDatabase->GetGameContentsByProfileLevel(level));
}

void GameContentUnlockedService::OnNewUnitLevel(int32_t level) {
    if (_gameContentDatabase->HasWithUnitLevel(level)) Unlock(_gameContentDatabase->GetGameContentsByUnitLevel(level));
}

void GameContentUnlockedService::Unlock(const std::vector<GameContentVo>& contents) {
    // Read before the loop adds entries: only the step from empty to filled needs a new
    // subscription, as a filled list already has one.
    const bool wasEmpty = _tutorials.empty();
    for (const GameContentVo& content : contents) {
        _signalBus->Fire(SignalContentUnlocked(content));
        // A queued pop-up also holds tutorials back, since OnWindowFocus does nothing until the
        // queue count is 0.
        if (content.UnlockedShow) _popUpQueueService->AddPopUp(std::string(ProgressionWindowTypes::ContentUnlockedWindow));
        if (!content.TutorialName.empty()) _tutorials.push_back({content.WindowsName, content.TutorialName});
    }
    if (wasEmpty && !_tutorials.empty()) SubscribeWindowFocus();
}

void GameContentUnlockedService::SubscribeWindowFocus() {
    _windowFocus = _signalBus->Subscribe<SignalWindowFocus>(
        [this](const SignalWindowFocus& signal) { OnWindowFocus(signal.Name); });
}

void GameContentUnlockedService::OnWindowFocus(const std::string& windowName) {
    if (_tutorialController->IsTutorialComplete() && _popUpQueueService->Count() == 0) StartWindowTutorial(windowName);
}

void GameContentUnlockedService::StartWindowTutorial(const std::string& windowName) {
    // The first match wins: if A and then B wait for the same window, this call tries A, and B is
    // left for a later focus.
    const auto found = std::find_if(_tutorials.begin(), _tutorials.end(),
                                    [&](const TutorialWindowStartVo& entry) { return entry.Window == windowName; });
    if (found != _tutorials.end()) {
        // Copied, because handlers run by StartTutorial may add or erase entries and leave the
        // iterator invalid.
        const TutorialWindowStartVo entry = *found;
        if (!_tutorialController->StartTutorial(entry.Tutorial)) {
            // Another tutorial runs: the entry stays for the window's next focus.
            core::Log::Info("GameContentUnlockedService",
                            "The tutorial '" + entry.Tutorial + "' waits for the next focus of " + entry.Window);
            return;
        }
        // The start ran other handlers: the list is searched again.
        const auto started = std::find_if(_tutorials.begin(), _tutorials.end(), [&](const TutorialWindowStartVo& e) {
            return e.Window == entry.Window && e.Tutorial == entry.Tutorial;
        });
        // Erased only after the start, so a level reached during it still finds the list filled
        // and does not subscribe again. The entry may already be gone, hence the check.
        if (started != _tutorials.end()) _tutorials.erase(started);
    }
    // Also reached when no entry matched the window. With nothing waiting, focus changes need no
    // handler until Unlock adds an entry.
    if (_tutorials.empty()) _windowFocus.Dispose();
}

}  // namespace tindrel
