/*
 * Drives two chest windows from signals: one shows a reward and credits it on a tap, the other
 * shows the range a chest may pay. In the first, the opening signal only stores the amount, Show
 * starts the entry clip, and a timer of the clip's length unlocks the button. The tap credits the
 * reward and starts the exit clip, whose timer changes windows.
 */
#include "ui/gameplay/lootbox/ChestControllers.h"

#include <string>
#include <utility>

#include "economy/boxes/ChestService.h"
#include "economy/rewards/ITrivialRewardService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/signals/SignalChestOpened.h"
#include "foundation/signals/SignalChestPreviewRequest.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

namespace {
constexpr const char* OpenTag = "ChestOpenController";
constexpr const char* PreviewTag = "ChestPreviewController";
}  // namespace

ChestOpenController::ChestOpenController(std::shared_ptr<ChestOpenView> view, std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<ITrivialRewardService> rewardService,
                                         std::shared_ptr<rx::Scheduler> scheduler)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _rewardService(std::move(rewardService)),
      _scheduler(std::move(scheduler)) {}

void ChestOpenController::Initialize() {
    _disposable += SubscribeTotal<SignalChestOpened>(*_signalBus, OpenTag,
                                                     [this](const SignalChestOpened& signal) { OnChestOpened(signal); });
    _disposable += SubscribeClick(View->ForegroundButton, [this] { OnForeground(); });
    // The button stays locked until the entry timer set in Show has run out.
    View->ForegroundButton.Interactable = false;
}

void ChestOpenController::Dispose() {
    _animation.Dispose();
    _disposable.Dispose();
}

// Nothing is credited here; the amount is kept for the tap in OnForeground.
void ChestOpenController::OnChestOpened(const SignalChestOpened& signal) {
    _reward = signal.Reward;
    View->SetChestRewardValue(SIUtils::GetValueWithSuffix(_reward));
}

void ChestOpenController::Show() {
    View->Show();
    View->Animator.Play(ChestOpenView::StartClip, -1, 0.0f);
    // The entry and exit timers share one member, so Hide and Dispose can cancel whichever is
    // pending.
    _animation = _scheduler->Timer(View->Animator.GetClipLength(ChestOpenView::StartClip),
                                   [this] { View->ForegroundButton.Interactable = true; });
}

void ChestOpenController::Hide() {
    View->Hide();
    // Cancelling the timer keeps a window hidden during its entry from unlocking the button, and
    // one hidden during its exit from firing the window signals.
    _animation.Dispose();
    View->ForegroundButton.Interactable = false;
}

void ChestOpenController::OnForeground() {
    // The button takes one tap: a second one during the exit finds it disabled.
    if (!View->ForegroundButton.Interactable) return;
    View->ForegroundButton.Interactable = false;
    // The credit is given at the tap and not after the exit clip, so hiding the window during that
    // clip does not lose the reward.
    _rewardService->CreditChestReward(_reward);
    View->Animator.Play(ChestOpenView::FinishClip, -1, 0.0f);
    _animation = _scheduler->Timer(View->Animator.GetClipLength(ChestOpenView::FinishClip), [this] {
        // The back signal goes first so that it is fired before the new window is requested.
        _signalBus->Fire(SignalWindowBack());
        _signalBus->Fire(SignalWindowOpen(std::string("MultiplierUpdateWindow")));
    });
}

ChestPreviewController::ChestPreviewController(std::shared_ptr<ChestPreviewView> view,
                                               std::shared_ptr<di::SignalBus> signalBus,
                                               std::shared_ptr<IChestsService> chestsService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _chestsService(std::move(chestsService)) {}

void ChestPreviewController::Initialize() {
    _disposable += SubscribeTotal<SignalChestPreviewRequest>(
        *_signalBus, PreviewTag, [this](const SignalChestPreviewRequest& signal) { OnPreviewRequest(signal); });
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
}

void ChestPreviewController::Dispose() { _disposable.Dispose(); }

// The chest is looked up anew for each request, and both bounds are formatted separately into one
// text, lower bound first.
void ChestPreviewController::OnPreviewRequest(const SignalChestPreviewRequest& signal) {
    const ChestVo chest = _chestsService->GetByLevel(signal.ChestLevel);
    View->RewardValue->SetText(SIUtils::GetValueWithSuffix(chest.RewardLowerBound) + " - " +
                               SIUtils::GetValueWithSuffix(chest.RewardUpperBound));
}

}  // namespace tindrel
