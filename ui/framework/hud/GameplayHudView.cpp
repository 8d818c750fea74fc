/*
 * Binds the HUD's node tree to typed members by path, so the screen's layout and these strings
 * must change together. The constructor then ties the trash bin's node to the HUD animator's
 * states and registers three animators and the smoke effect with the stage. InitializeElements is
 * a separate, later step that hands the signal bus to the select elements gathered during
 * construction.
 */
#include "ui/framework/hud/GameplayHudView.h"

#include <string>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/anim/ParticleComponent.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {

// Matched by name against the states the HUD animator enters, so a state renamed there must be
// renamed here too.
constexpr const char* TrashbinShown = "TrashbinShown";
constexpr const char* TrashbinHidden = "TrashbinHidden";

// The buttons whose select elements the tutorial highlights, by their node path.
constexpr const char* ButtonPaths[] = {
    "Left/Spin",          "Left/Quests",         "Left/Cards",        "Left/ActiveBonuses",    "Left/Map",
    "Left/Lootbox",       "Left/Surveys",        "Left/Login",        "Left/Pollfish",         "Right/Rank",
    "Right/Tournament",   "Right/Speed",         "Right/InApp",       "Right/Referrals",       "Right/Withdraw",
    "Right/MewBonusButton", "Right/Member",      "Right/StatusMember", "Right/Status",         "BottomBar/Shop",
    "BottomBar/FastBuy",
};

}  // namespace

// Members are initialised in the order the header declares them, not the order written here, and
// after the base class, which receives the root. Some paths are bound more than once for different
// components of one node: Right/MewBonusButton gives an animator, a button and a select element.
GameplayHudView::GameplayHudView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application,
                                 std::shared_ptr<ScoreCounterRunner> runner, std::shared_ptr<UiStage> stage)
    : CurrencyScreenView(std::move(root), std::move(application), std::move(runner)),
      CoinScoreImage(Bind<ui::Image>("SoftCurrency/CoinScoreImage")),
      Spin(Bind<ui::Button>("Left/Spin")),
      Member(Bind<ui::Button>("Right/Member")),
      Login(Bind<ui::Button>("Left/Login")),
      Pollfish(Bind<ui::Button>("Left/Pollfish")),
      Surveys(Bind<ui::Button>("Left/Surveys")),
      Lootbox(Bind<ui::Button>("Left/Lootbox")),
      Rank(Bind<ui::Button>("Right/Rank")),
      Tournament(Bind<ui::Button>("Right/Tournament")),
      StatusMember(Bind<ui::Button>("Right/StatusMember")),
      Speed(Bind<ui::Button>("Right/Speed")),
      FastBuy(Bind<ui::Button>("BottomBar/FastBuy")),
      Shop(Bind<ui::Button>("BottomBar/Shop")),
      InApp(Bind<ui::Button>("Right/InApp")),
      Quests(Bind<ui::Button>("Left/Quests")),
      Referrals(Bind<ui::Button>("Right/Referrals")),
      Withdraw(Bind<ui::Button>("Right/Withdraw")),
      Status(Bind<ui::Button>("Right/Status")),
      ActiveBonuses(Bind<ui::Button>("Left/ActiveBonuses")),
      Map(Bind<ui::Button>("Left/Map")),
      Cards(Bind<ui::Button>("Left/Cards")),
      LeaderRank(BindText("Right/Rank/LeaderRank")),
      TournamentRank(BindText("Right/Tournament/TournamentRank")),
      CoinsPerSecond(BindText("CoinsPerSecond")),
      TotalSoftCurrency(ObserverAt("SoftCurrency/Amount")),
      FastBuyUnitImage(Bind<ui::Image>("BottomBar/FastBuy/FastBuyUnitImage")),
      FastBuyUnitPrice(BindText("BottomBar/FastBuy/FastBuyUnitPrice")),
      QuestsSignature(BindText("Left/Quests/QuestsSignature")),
      SpeedBostSignature(BindText("Right/Speed/SpeedBostSignature")),
      TournamentSignature(BindText("Right/Tournament/TournamentSignature")),
      LeaderboardButtonText(BindText("Right/Rank/LeaderboardButtonText")),
      TournamentButtonText(BindText("Right/Tournament/TournamentButtonText")),
      MewUfo(Bind<ui::AnimatorComponent>("Right/MewBonusButton").Handle()),
      MewBonusButton(Bind<ui::Button>("Right/MewBonusButton")),
      NewQuest(BindNode("Left/Quests/NewQuest")),
      NewShop(BindNode("BottomBar/Shop/NewShop")),
      NewSpin(BindNode("Left/Spin/NewSpin")),
      NewCard(BindNode("Left/Cards/NewCard")),
      StatusImage(Bind<ui::Image>("Right/Status/StatusImage")),
      StatusName(BindText("Right/Status/StatusName")),
      GameplayHudAnimator(Bind<ui::AnimatorComponent>("").Handle()),
      ScoreAnimator(Bind<ui::AnimatorComponent>("SoftCurrency").Handle()),
      SmokeExplode(Bind<ui::ParticleComponent>("BottomBar/TrashbinSmoke").Handle()),
      ButtonElementView(CollectButtonElements()),
      FxContainer(BindNode("FxContainer")),
      CoachPlatform(Bind<CustomPositionFlippableElementView>("CoachPlatform")),
      CoachActivationButton(Bind<CustomPositionFlippableElementView>("CoachActivationButton")),
      OfferSidebarItemsCollectionView(BindNode("Right/OfferSidebar")),
      Trashbin(BindNode("BottomBar/Trashbin").shared_from_this()) {
    // No initialiser above uses the stage, so checking it here is early enough; it must stay ahead
    // of the Animations calls.
    if (!stage) core::ThrowArgumentNullException("stage");
    ui::Node& trashbin = Trashbin.Root();
    // The bin's node stays active until the animator enters TrashbinHidden, so whatever plays
    // before that state can still be seen. The handles go into the last member declared, which is
    // destroyed before Trashbin and the animator.
    _stateListeners.push_back(GameplayHudAnimator->OnStateEnter(TrashbinShown, [&trashbin] { trashbin.SetActive(true); }));
    _stateListeners.push_back(GameplayHudAnimator->OnStateEnter(TrashbinHidden, [&trashbin] { trashbin.SetActive(false); }));
    // These are the components behind GameplayHudAnimator, ScoreAnimator and MewUfo, whose members
    // keep just the handles. An animator added to the HUD needs its path here as well.
    for (const char* path : {"", "SoftCurrency", "Right/MewBonusButton"}) {
        stage->Animations().Add(Bind<ui::AnimatorComponent>(path));
    }
    stage->Animations().Add(SmokeExplode);
}

// Called from the initialiser list, when the members declared after ButtonElementView are not yet
// built, so it must not read them.
std::vector<SelectElementView*> GameplayHudView::CollectButtonElements() const {
    std::vector<SelectElementView*> elements;
    // The elements belong to their nodes and the list just points at them. Its order is that of
    // ButtonPaths: index 0 is Left/Spin and index 20 is BottomBar/FastBuy.
    for (const char* path : ButtonPaths) elements.push_back(&Bind<SelectElementView>(path));
    return elements;
}

// The bus is not among the constructor's dependencies, so this view gives its elements no bus
// before this call.
void GameplayHudView::InitializeElements(const std::shared_ptr<di::SignalBus>& signalBus) {
    for (SelectElementView* element : ButtonElementView) element->Initialize(signalBus);
}

}  // namespace tindrel
