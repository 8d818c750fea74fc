/*
 * Runs the confirmation of a move to the next location as a chain of separate callbacks. A tap on
 * Next plays the exit clip, a timer as long as the clip then opens the waiting window and calls
 * the backend, and SignalAdventureMapLevelUp finally closes the pop-up and confirms the move. The
 * location is therefore not changed by the tap itself but only once that signal arrives. Sharing
 * is a side branch that leaves the chain untouched.
 */
#include "ui/shop/locations/LevelLocationConfirmController.h"

#include <string>
#include <utility>

#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/locations/ILevelLocationsService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalAdventureMapLevelUp.h"
#include "foundation/signals/SignalShareInSocialNetwork.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/anim/Animator.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LevelLocationConfirmController";

}  // namespace

LevelLocationConfirmController::LevelLocationConfirmController(
    std::shared_ptr<LevelLocationConfirmView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<ILevelLocationsService> levelLocationsService,
    std::shared_ptr<ILevelLocationSettingsDatabase> levelLocationSettingsDatabase,
    std::shared_ptr<ICurrentLocationHolder> currentLocationHolder, std::shared_ptr<rx::Scheduler> scheduler)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _levelLocationsService(std::move(levelLocationsService)),
      _levelLocationSettingsDatabase(std::move(levelLocationSettingsDatabase)),
      _currentLocationHolder(std::move(currentLocationHolder)),
      _scheduler(std::move(scheduler)) {}

// The callbacks hold a bare this, so each subscription goes into _disposable and must be released
// before the controller dies.
void LevelLocationConfirmController::Initialize() {
    _disposable += SubscribeClick(View->NextButton, [this] { OnNextClick(); });
    _disposable += SubscribeClick(View->ShareButton, [this] { OnShareClick(); });
    _disposable +=
        SubscribeTotal<SignalAdventureMapLevelUp>(*_signalBus, Tag, [this] { OnNextLocation(); });
}

void LevelLocationConfirmController::Dispose() {
    _disposable.Dispose();
    // An exit clip may still be running here; without this its timer would call into the
    // controller after disposal and send the request.
    _timerDisposable.Dispose();
}

void LevelLocationConfirmController::Show() {
    // The level serves directly as the location id, and the picture is that of the location
    // current at this moment, not of the next one. It is set before the view appears, so no
    // earlier picture shows.
    const int32_t current = _currentLocationHolder->Level().Value();
    View->SetCurrentLevel(_levelLocationSettingsDatabase->GetLocationSettingById(current).LocationSprite.Name);
    View->Show();
}

void LevelLocationConfirmController::OnNextClick() {
    View->Animator.Play(LevelLocationConfirmView::EndClip, -1, 0.0f);
    // A second tap during the clip drops the first wait and starts a new one, so several quick
    // taps still end in one request.
    _timerDisposable.Dispose();
    // The wait takes its length from the clip itself, so a longer or shorter clip needs no change
    // here.
    _timerDisposable = _scheduler->Timer(View->Animator.GetClipLength(LevelLocationConfirmView::EndClip),
                                         [this] { OnExitAnimationFinished(); });
}

void LevelLocationConfirmController::OnExitAnimationFinished() {
    _timerDisposable.Dispose();
    // The waiting window is requested before the backend call, so it is already asked for if the
    // answer comes quickly.
    _signalBus->Fire(SignalWindowOpen(std::string("WaitingWindow")));
    _valtorApiManager->LocationLevelUp();
}

void LevelLocationConfirmController::OnShareClick() {
    _signalBus->Fire(SignalShareInSocialNetwork(SocialNetworkType::Facebook, ContentType::ReferralLink));
}

// Runs on the level-up signal, not on the end of the exit clip. A level change that follows
// reaches the map through its own subscription to the holder.
void LevelLocationConfirmController::OnNextLocation() {
    _signalBus->Fire(SignalWindowBack());
    _levelLocationsService->ConfirmLevelUpLocation();
}

}  // namespace tindrel
