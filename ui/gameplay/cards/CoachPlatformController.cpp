/*
 * Connects the platform in the scene with the card rules, the tutorial and the content unlocks.
 * LinkView and UnlinkView fill and empty the platform as the coach changes; once linked, the view
 * follows the card's activity itself through its listeners. Taps on the platform pass the tutorial
 * check first and the unlock check second. The scene's nodes can be destroyed before this object
 * is disposed, so the methods that touch them ask IsGone first.
 */
#include "ui/gameplay/cards/CoachPlatformController.h"

#include <string>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/services/ICardService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/gameplay/cards/CardScreens.h"
#include "ui/gameplay/cards/CoachPlatformView.h"
#include "ui/gameplay/track/SceneComponents.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "CoachPlatformController";
// Long past: the card rules' next tick ends a timer that ends here.
constexpr int64_t EndedTimer = 1;
}  // namespace

CoachPlatformController::CoachPlatformController(std::shared_ptr<CoachPlatformView> view,
                                                 std::shared_ptr<ICardService> cardService,
                                                 std::shared_ptr<ITutorialInfoManager> tutorialInfo,
                                                 std::shared_ptr<IIconsDatabase> icons,
                                                 std::shared_ptr<ICardStyleDatabase> cardStyles,
                                                 std::shared_ptr<IGameContentDatabase> gameContent,
                                                 std::shared_ptr<di::SignalBus> signalBus)
    : _view(std::move(view)),
      _cardService(std::move(cardService)),
      _tutorialInfo(std::move(tutorialInfo)),
      _icons(std::move(icons)),
      _cardStyles(std::move(cardStyles)),
      _gameContent(std::move(gameContent)),
      _signalBus(std::move(signalBus)) {}

void CoachPlatformController::Initialize() {
    // The view's Id is read at the tap, so the one subscription serves whichever coach was linked
    // last.
    _disposable += _view->ActivationButton.Subscribe([this] { _cardService->ActivateCoach(_view->Id); });
    _disposable += _view->OutlineButton.Subscribe([this] { OnPlatformTap(); });
    // Held outside _disposable because OnTutorialStart ends this subscription alone while the two
    // buttons stay live.
    _tutorialStart = SubscribeTotal<SignalTutorialStart>(
        *_signalBus, Tag, [this](const SignalTutorialStart& signal) { OnTutorialStart(signal); });
}

// Unlink runs without asking IsGone: the view's listeners have to come off the card even when its
// nodes are destroyed, and the redraw in Unlisten checks for that itself.
void CoachPlatformController::Dispose() {
    _disposable.Dispose();
    _tutorialStart.Dispose();
    _view->Unlink();
}

// Two contents open the platform in two steps: CoachIntro makes it visible, Coach lets a tap open
// the selection. The flag is set even if the nodes are gone, as it touches none of them.
void CoachPlatformController::ContentUnlock(const SignalContentUnlocked& signal) {
    if (signal.GameContent.Key == GameContentType::CoachIntro && !_view->IsGone()) _view->Root().SetActive(true);
    if (signal.GameContent.Key == GameContentType::Coach) _isContentUnlocked = true;
}

bool CoachPlatformController::CoachTutorialRuns() const {
    const auto current = _tutorialInfo->CurrentTutorial();
    return current && current->Tutorial == CoachTutorial;
}

void CoachPlatformController::OnPlatformTap() {
    const auto current = _tutorialInfo->CurrentTutorial();
    // Blocks only the other steps of the coach tutorial. With no tutorial running, or a different
    // one, the tap goes on to the unlock check.
    if (current && current->Tutorial == CoachTutorial && current->Step != OpenCoachSelectionStep) return;
    if (_isContentUnlocked) {
        _signalBus->Fire(SignalWindowOpen("CoachSelectionWindow"));
        return;
    }
    // The profile level is looked up only if the content database has an entry for coaches;
    // without one the tap does nothing.
    if (_gameContent->Contains(GameContentType::Coach)) {
        _signalBus->Fire(SignalGameplayNotification("Ui.GameplayNotifications.UnlockedOn.Profile",
                                                    {core::FormatArg(_gameContent->GetContentProfileLevel(GameContentType::Coach))}));
    }
}

void CoachPlatformController::LinkView(CardEntity& card, CardContext& context) {
    if (_view->IsGone()) return;
    // Taken before the tutorial may change the flags below. That change turns an active coach into
    // one on cooldown, which is busy as well, so the button and timer set from this value stay
    // right.
    const bool busy = card.isActive() || card.isCooldown();
    _view->ActivationButtonObject().SetActive(!busy);
    _view->Timer.SetEnabled(busy);
    if (busy && card.hasTimerTimeLeft()) {
        if (CoachTutorialRuns()) {
            card.ReplaceTimer(EndedTimer);
            // Cooldown is set before active is cleared, so at no moment does the card carry
            // neither flag, which the view would read as a free coach.
            card.isCooldown(true);
            card.isActive(false);
        }
        _view->SetTimer(card.timerTimeLeft()->Seconds);
    }
    const CardStyleVo& style = _cardStyles->GetByCardId(card.id()->Value);
    _view->CoachIcon.Sprite = CardScreens::Icon(*_icons, style.PlatformImage, Tag);
    _view->SkillIcon.Sprite = CardScreens::Icon(*_icons, style.SkillStyle.Image, Tag);
    _view->Id = card.id()->Value;
    // The old link is ended before the new one so that the previous card stops reporting to this
    // view. Linking comes last, when the icons and Id already belong to the new card.
    _view->Unlink();
    _view->Link(card, context);
}

void CoachPlatformController::UnlinkView() {
    if (_view->IsGone()) return;
    _view->ActivationButtonObject().SetActive(false);
    _view->Timer.SetEnabled(false);
    _view->CoachIcon.Sprite = CardScreens::Icon(*_icons, "CoachOutline", Tag);
    _view->Unlink();
}

void CoachPlatformController::OnTutorialStart(const SignalTutorialStart& signal) {
    // Other tutorials are ignored and leave the subscription in place. For the coach tutorial the
    // platform is emptied first, then the service is told to drop the coach.
    if (signal.Name != CoachTutorial) return;
    UnlinkView();
    _cardService->UnselectCoach();
    // Once per game scene.
    _tutorialStart.Dispose();
}

}  // namespace tindrel
