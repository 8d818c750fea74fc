/*
 * Moves the player along a fixed chain of tutorials, one start signal at a time. A completion
 * signal leads to Continue, which looks up the next link and either fires its start or parks the
 * chain in _wait until a window focus or a level-up releases it. Initialize must run first: the
 * chain begins at the first window focus after it, from the last completed tutorial in the save.
 */
#include "ui/gameplay/tutorial/TutorialController.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/persistence/ITutorialSaveService.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "TutorialController";

struct ChainLink {
    const char* Previous;
    const char* Next;
};

// The chain in the order a new player meets it.
constexpr ChainLink Chain[] = {
    {"", "Intro"},
    {"Intro", "BuyUnits"},
    {"BuyUnits", "Merge"},
    {"Merge", "Income"},
    {"Income", "LevelUp"},
    {"LevelUp", "MergeLevelUp"},
    {"MergeLevelUp", "LastIncome"},
    {"LastIncome", "SpeedBoost"},
};

}  // namespace

TutorialController::TutorialController(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile,
                                       std::shared_ptr<ITutorialSaveService> saves,
                                       std::shared_ptr<WindowState> windowState,
                                       std::shared_ptr<IGameSettingsDatabase> settings,
                                       std::shared_ptr<ITutorialInfoManager> steps)
    : _signalBus(std::move(signalBus)),
      _profile(std::move(profile)),
      _saves(std::move(saves)),
      _windowState(std::move(windowState)),
      _settings(std::move(settings)),
      _steps(std::move(steps)) {}

// Compares the text and takes the first match, so "Merge" gives "Income". "SpeedBoost" is no
// link's Previous and gives an empty string, as does a name outside the chain; Continue takes both
// as the end.
std::string TutorialController::Next(const std::string& previous) {
    for (const ChainLink& link : Chain) {
        if (previous == link.Previous) return link.Next;
    }
    return {};
}

// Only arms the first wait and subscribes; no tutorial starts here. The completion listener stays
// out of _disposable because it is dropped and renewed while the object lives.
void TutorialController::Initialize() {
    _wait = Wait::FirstFocus;
    _disposable.Add(SubscribeTotal<SignalWindowFocus>(
        *_signalBus, Tag, [this](const SignalWindowFocus& signal) { OnWindowFocus(signal.Name); }));
    _disposable.Add(SubscribeTotal<SignalLevelUp>(*_signalBus, Tag, [this] { OnLevelUp(); }));
}

void TutorialController::Dispose() {
    _disposable.Dispose();
    _completeListener.Dispose();
}

bool TutorialController::StartTutorial(const std::string& name) {
    if (const auto running = _steps->CurrentTutorial()) {
        core::Log::Warning(Tag, "Can't start tutorial '" + name + "' Current tutorial '" + running->Tutorial +
                                    "' not completed");
        return false;
    }
    // Listening and lowering the flag come before the signal, so whatever reacts to the start
    // finds both in place. The listener may be gone by now, since the end of the chain drops it.
    Listen();
    _isTutorialComplete = false;
    _signalBus->Fire(SignalTutorialStart(name));
    return true;
}

void TutorialController::OnWindowFocus(const std::string& windowName) {
    switch (_wait) {
        case Wait::FirstFocus:
            // Cleared before Continue, which may set a new wait: with "MergeLevelUp" saved and a
            // window other than the HUD focused, clearing it afterwards would wipe
            // GameplayHudBeforeLastIncome and stall the chain.
            _wait = Wait::None;
            Listen();
            Continue(_saves->GetLastCompletedTutorial());
            return;
        case Wait::GameplayHudBeforeLastIncome:
            if (windowName != WindowState::GameplayHud) return;
            _wait = Wait::None;
            _signalBus->Fire(SignalTutorialStart("LastIncome"));
            return;
        case Wait::GameplayHudBeforeSpeedBoost:
            if (windowName != WindowState::GameplayHud) return;
            _wait = Wait::None;
            StartSpeedBoost();
            return;
        case Wait::None:
        case Wait::LevelBeforeSpeedBoost:
            return;
    }
}

void TutorialController::OnLevelUp() {
    // The level comes from the profile, not from the signal, so the profile must already hold the
    // new level when the signal fires.
    if (_wait != Wait::LevelBeforeSpeedBoost || IsBelowSpeedBoostLevel()) return;
    if (IsHudFocused()) {
        _wait = Wait::None;
        StartSpeedBoost();
    } else {
        // The level is reached but another window has the focus; the next focus of the HUD starts
        // the tutorial without checking the level again.
        _wait = Wait::GameplayHudBeforeSpeedBoost;
    }
}

void TutorialController::OnTutorialComplete(const std::string& name) {
    core::Log::Info("WindowsManager", "Complete tutorial: " + name);
    Continue(name);
}

void TutorialController::Continue(const std::string& previous) {
    const std::string next = Next(previous);
    // _wait is left alone here, so a tutorial outside the chain that ends while a level-up is
    // awaited does not cancel that wait.
    if (next.empty()) {
        Unlisten();
        _isTutorialComplete = true;
        return;
    }
    if (previous == "MergeLevelUp" && !IsHudFocused()) {
        _wait = Wait::GameplayHudBeforeLastIncome;
        return;
    }
    if (previous == "LastIncome" && (!IsHudFocused() || IsBelowSpeedBoostLevel())) {
        // Pop-ups and saves resume while the player levels up to the speed boost.
        _isTutorialComplete = true;
        _wait = Wait::LevelBeforeSpeedBoost;
        return;
    }
    _signalBus->Fire(SignalTutorialStart(next));
}

void TutorialController::StartSpeedBoost() {
    // Refused while another tutorial runs: the next visit of the HUD tries again.
    if (!StartTutorial("SpeedBoost")) _wait = Wait::GameplayHudBeforeSpeedBoost;
}

void TutorialController::Listen() {
    // A repeated call keeps the subscription it finds, so one completion does not move the chain
    // on twice.
    if (_completeListener.IsActive()) return;
    _completeListener = SubscribeTotal<SignalTutorialComplete>(
        *_signalBus, Tag, [this](const SignalTutorialComplete& signal) { OnTutorialComplete(signal.Name); });
}

void TutorialController::Unlisten() { _completeListener.Dispose(); }

bool TutorialController::IsHudFocused() const { return _windowState->Name == WindowState::GameplayHud; }

bool TutorialController::IsBelowSpeedBoostLevel() const {
    // Strictly below: with a required level of 5, level 4 still waits and level 5 passes.
    return _profile->Level < _settings->GameSetting().NeedLvlProfileForStartSpeedTutorial;
}

}  // namespace tindrel
