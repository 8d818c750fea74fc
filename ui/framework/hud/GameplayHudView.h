#pragma once

#include <memory>
#include <vector>

#include "platform/di/Inject.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/board/DropTargetViews.h"
#include "ui/framework/screens/ScoreViews.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel::di {
class SignalBus;
}

namespace tindrel {

class UiStage;

// The gameplay HUD around the board: the side columns of buttons with their
// badges, the income line, the soft-currency amount, the bottom bar (shop,
// fast buy, trash bin) and the two coach markers. Its root covers the screen
// but takes no touches, so the board and the score bar below it stay
// reachable. The animators and the smoke effect play on the stage's runner;
// the HUD animator's bool "Trashbin" shows the trash bin.
class GameplayHudView final : public CurrencyScreenView {
public:
    using Deps = di::Inject<engine::IApplication, ScoreCounterRunner, UiStage>;

    GameplayHudView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                    std::shared_ptr<ScoreCounterRunner> runner, std::shared_ptr<UiStage> stage);

    // Sets up every HUD button's tutorial select element with the bus, in array order.
    void InitializeElements(const std::shared_ptr<di::SignalBus>& signalBus);

    ui::Image& CoinScoreImage;
    ui::Button& Spin;
    ui::Button& Member;
    ui::Button& Login;
    ui::Button& Pollfish;
    ui::Button& Surveys;
    ui::Button& Lootbox;
    ui::Button& Rank;
    ui::Button& Tournament;
    ui::Button& StatusMember;
    ui::Button& Speed;
    ui::Button& FastBuy;
    ui::Button& Shop;
    ui::Button& InApp;
    ui::Button& Quests;
    ui::Button& Referrals;
    ui::Button& Withdraw;
    ui::Button& Status;
    ui::Button& ActiveBonuses;
    ui::Button& Map;
    ui::Button& Cards;
    const std::shared_ptr<LocalizedText> LeaderRank;
    const std::shared_ptr<LocalizedText> TournamentRank;
    const std::shared_ptr<LocalizedText> CoinsPerSecond;
    const std::unique_ptr<CurrencyObserverView> TotalSoftCurrency;
    ui::Image& FastBuyUnitImage;
    const std::shared_ptr<LocalizedText> FastBuyUnitPrice;
    const std::shared_ptr<LocalizedText> QuestsSignature;
    const std::shared_ptr<LocalizedText> SpeedBostSignature;
    const std::shared_ptr<LocalizedText> TournamentSignature;
    const std::shared_ptr<LocalizedText> LeaderboardButtonText;
    const std::shared_ptr<LocalizedText> TournamentButtonText;
    // The saucer's animator; its button is on screen in the shown states.
    static constexpr const char* UfoHiddenState = "Idle";
    static constexpr const char* UfoShownStates[] = {"Fly", "Tutorial"};
    const std::shared_ptr<ui::Animator> MewUfo;
    ui::Button& MewBonusButton;
    ui::Node& NewQuest;
    ui::Node& NewShop;
    ui::Node& NewSpin;
    ui::Node& NewCard;
    ui::Image& StatusImage;
    const std::shared_ptr<LocalizedText> StatusName;
    const std::shared_ptr<ui::Animator> GameplayHudAnimator;
    const std::shared_ptr<ui::Animator> ScoreAnimator;
    const std::shared_ptr<ui::ParticleSystem> SmokeExplode;
    // The HUD buttons' select elements, "GameplayHud" followed by the button's name.
    const std::vector<SelectElementView*> ButtonElementView;
    ui::Node& FxContainer;
    CustomPositionFlippableElementView& CoachPlatform;
    CustomPositionFlippableElementView& CoachActivationButton;
    // Where the offer side-bar buttons go.
    ui::Node& OfferSidebarItemsCollectionView;
    // The drop target that throws a dragged unit away; shown only while a unit is dragged.
    TrashbinView Trashbin;

private:
    std::vector<SelectElementView*> CollectButtonElements() const;
    std::vector<rx::Disposable> _stateListeners;
};

}  // namespace tindrel
