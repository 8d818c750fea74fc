/*
 * Shows a reward's text and picture and plays a sound on opening. Content and opening arrive
 * separately: SignalRewardClaim writes into the view whenever it is fired, and Show later displays
 * what is there. The last signal before opening therefore decides what the player sees.
 */
#include "ui/gameplay/popups/CongratulationController.h"

#include <utility>

#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/signals/SignalRewardClaim.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "ui/gameplay/popups/PopUpIcons.h"

namespace tindrel {

CongratulationController::CongratulationController(std::shared_ptr<CongratulationView> view,
                                                   std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<IIconsDatabase> icons,
                                                   std::shared_ptr<ISoundsPoolManager> sounds)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _icons(std::move(icons)),
      _sounds(std::move(sounds)) {}

void CongratulationController::Initialize() {
    // Claim pays nothing itself; it just fires the back signal.
    _disposable += SubscribeClick(View->Claim, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable +=
        _signalBus->Subscribe<SignalRewardClaim>([this](const SignalRewardClaim& signal) { OnRewardClaim(signal); });
}

void CongratulationController::Dispose() { _disposable.Dispose(); }

// Replaces the inherited Show, so it has to show the view itself before it plays the sound.
void CongratulationController::Show() {
    View->Show();
    _sounds->PlaySound("Reward");
}

void CongratulationController::OnRewardClaim(const SignalRewardClaim& signal) {
    View->RewardText->SetText(signal.Text);
    SetIcon(View->RewardImage, *_icons, signal.Image, "CongratulationController");
}

}  // namespace tindrel
