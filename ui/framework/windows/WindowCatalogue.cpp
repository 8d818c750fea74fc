/*
 * Holds a compile-time table of windows, with the scene, kind and controllers of each, and
 * compares the windows that a scene binds with it. Static assertions test the table against
 * itself, so a bad row stops the build and the code below can rely on unique classes and sorted
 * controllers. At run time SceneWindowsCheck passes its scene and windows to CheckSceneWindows,
 * which looks rows up through Find and returns the differences as text, and Initialize throws when
 * there are some. The table is constant, so lookups hand out pointers and spans into it.
 */
#include "ui/framework/windows/WindowCatalogue.h"

#include <algorithm>
#include <map>

#include "platform/core/Throw.h"

namespace tindrel {

namespace {

// These aliases let a table row name its scene and kind without the enum's prefix.
constexpr WindowScene Game = WindowScene::Game;
constexpr WindowScene Menu = WindowScene::Menu;
constexpr WindowScene DragTest = WindowScene::DragTest;
constexpr WindowKind Full = WindowKind::Full;
constexpr WindowKind PopUp = WindowKind::PopUp;

// Controllers that several windows share (one object per scene, one view).
constexpr CatalogueController Score{"ScoreController", 1, "ScoreView"};
// Order 0 sorts before Score's 1, so a row that holds both must list this one first, as ShopWindow
// does.
constexpr CatalogueController TutorialFinger{"TutorialViewController", 0, "TutorialFingerView"};
// The negative Order puts it ahead of the other controllers in both rows that use it: before
// TutorialFinger's 0 in GameplayHudWindow and before Hangars' 6 in DragTestWindow.
constexpr CatalogueController DragableHangar{"DragableHangarController", -1, "DragableHangarView"};
// In GameplayHudWindow, 6 falls between UnitTrackController's 5 and WorldSpaceUiController's 1000,
// which fixes its place in that row.
constexpr CatalogueController Hangars{"HangarsController", 6, "HangarsView"};

// A row gives class, name, scene, kind, controllers by ascending Order and, if the window class
// takes them in another order, the argument list. CardsListWindow draws
// AllCurrenciesScoreController (1) before CardsListController (2) but takes them the other way
// round, so it needs the last list. Because the table is constexpr, a throw in the CatalogueWindow
// constructor becomes a build error: no controllers, more than seven, or an argument list whose
// length differs from the controller list.
constexpr CatalogueWindow Catalogue[] = {
    // The game scene.
    {"ActiveBonusesWindow", "ActiveBonusesWindow", Game, PopUp, {{"ActiveBonusesController", 0, "ActiveBonusesView"}}},
    {"AnimationLootboxOpenWindow", "AnimationLootboxOpen", Game, Full,
     {{"AnimationLootboxOpenController", 1, "AnimationLootboxOpenView"}}},
    {"AuthorizationWindow", "Authorization", Game, PopUp, {{"AuthorizationController", 1, "AuthorizationView"}}},
    {"CardInfoWindow", "CardInfoWindow", Game, PopUp, {{"CardInfoController", 1, "CardInfoView"}}},
    {"CardLevelUpWindow", "CardLevelUp", Game, Full, {{"CardLevelUpController", 3, "CardLevelUpView"}}},
    {"CardsListWindow", "CardsList", Game, Full,
     {{"AllCurrenciesScoreController", 1, "AllCurrenciesScoreView"}, {"CardsListController", 2, "CardsListView"}},
     {"CardsListController", "AllCurrenciesScoreController"}},
    {"CareerWindow", "CareerWindow", Game, PopUp, {{"CareerController", 2, "CareerView"}}},
    {"ChestOpenWindow", "ChestOpen", Game, PopUp, {{"ChestOpenController", 1, "ChestOpenView"}}},
    {"ChestPreviewWindow", "ChestPreviewWindow", Game, PopUp, {{"ChestPreviewController", 1, "ChestPreviewView"}}},
    {"CoachSelectionWindow", "CoachSelection", Game, PopUp,
     {TutorialFinger, {"CoachSelectionController", 1, "CoachSelectionView"}},
     {"CoachSelectionController", "TutorialViewController"}},
    {"ConfirmPurchaseWindow", "ConfirmPurchase", Game, PopUp, {{"ConfirmPurchaseController", 1, "ConfirmPurchaseView"}}},
    {"CongratulationWindow", "CongratulationWindow", Game, PopUp,
     {{"CongratulationController", 1, "CongratulationView"}}},
    {"ContentUnlockedWindow", "ContentUnlocked", Game, PopUp, {{"ContentUnlockedController", 1, "ContentUnlockedView"}}},
    {"DepositWindow", "Deposit", Game, PopUp, {{"DepositController", 2, "DepositView"}}},
    {"MorvaneAdWindow", "MorvaneAd", Game, PopUp, {{"MorvaneAdController", 1, "MorvaneAdView"}}},
    {"ErrorMessageWindow", "ErrorMessage", Game, PopUp, {{"ErrorMessageController", 1, "ErrorMessageView"}}},
    {"FortuneWheelChancesWindow", "FortuneWheelChances", Game, PopUp,
     {{"FortuneWheelChancesController", 2, "FortuneWheelChancesView"}}},
    {"FortunesWheelWindow", "FortunesWheelWindow", Game, Full,
     {Score, {"FortunesWheelController", 3, "FortunesWheelView"}}, {"FortunesWheelController", "ScoreController"}},
    {"FreeUpgradeWindow", "FreeUpgradeWindow", Game, Full, {Score, {"FreeUpgradeController", 2, "FreeUpgradeView"}},
     {"FreeUpgradeController", "ScoreController"}},
    {"GameplayHudWindow", "GameplayHud", Game, Full,
     {DragableHangar, TutorialFinger, {"ScoreGameplayHudController", 1, "ScoreGameplayHudView"},
      {"GameplayHudController", 3, "GameplayHudView"}, {"UnitTrackController", 5, "UnitTrackView"}, Hangars,
      {"WorldSpaceUiController", 1000, "WorldSpaceUiView"}},
     {"GameplayHudController", "HangarsController", "DragableHangarController", "ScoreGameplayHudController",
      "UnitTrackController", "TutorialViewController", "WorldSpaceUiController"}},
    {"InappWindow", "InappWindow", Game, Full, {TutorialFinger, Score, {"InappController", 3, "InappView"}},
     {"InappController", "ScoreController", "TutorialViewController"}},
    {"JackpotChancesWindow", "JackpotChances", Game, PopUp, {{"JackpotChancesController", 2, "JackpotChancesView"}}},
    {"JackpotWinnersWindow", "JackpotWinners", Game, PopUp, {{"JackpotWinnersController", 1, "JackpotWinnersView"}}},
    {"LastTournamentWindow", "LastTournament", Game, PopUp, {{"LastTournamentController", 3, "LastTournamentView"}}},
    {"LeaderboardWindow", "Leaderboard", Game, Full, {{"LeaderboardController", 3, "LeaderboardView"}}},
    {"LevelLocationConfirmWindow", "LevelLocationConfirm", Game, PopUp,
     {{"LevelLocationConfirmController", 1, "LevelLocationConfirmView"}}},
    {"LevelLocationsWindow", "LevelLocations", Game, Full,
     {TutorialFinger, {"LevelLocationsController", 1, "LevelLocationsView"}},
     {"LevelLocationsController", "TutorialViewController"}},
    {"LevelUpWindow", "LevelUp", Game, Full, {{"LevelUpController", 3, "LevelUpView"}}},
    {"LocationInfoWindow", "LocationInfoWindow", Game, PopUp, {{"LocationInfoController", 1, "LocationInfoView"}}},
    {"LoginGameWindow", "LoginGame", Game, PopUp, {{"LoginGameController", 3, "LoginView"}}},
    {"LootboxInfoWindow", "LootboxInfo", Game, PopUp, {{"LootboxInfoController", 1, "LootboxInfoView"}}},
    {"MemberShipWindow", "MemberShipWindow", Game, Full, {{"MemberShipController", 2, "LoginSuggestView"}}},
    {"MembershipDetailsWindow", "MembershipDetails", Game, Full,
     {{"MembershipDetailsController", 1, "MembershipDetailsView"}}},
    {"MewBonusWindow", "MewBonus", Game, Full, {TutorialFinger, {"MewBonusController", 3, "MewBonusView"}},
     {"MewBonusController", "TutorialViewController"}},
    {"MultiplierUpdateWindow", "MultiplierUpdate", Game, PopUp,
     {{"MultiplierUpdateController", 1, "MultiplierUpdateView"}}},
    {"NotEnoughCashWindow", "NotEnoughCash", Game, PopUp, {{"NotEnoughCashController", 1, "NotEnoughCashView"}}},
    {"NotEnoughScienceWindow", "NotEnoughScience", Game, PopUp,
     {{"NotEnoughScienceController", 1, "NotEnoughScienceView"}}},
    {"OfferWindow", "OfferWindow", Game, PopUp, {{"OfferController", 1, "OfferView"}}},
    {"OfflineEarningsWindow", "OfflineEarningsWindow", Game, PopUp,
     {{"OfflineEarningsController", 2, "OfflineEarningsView"}}},
    {"SurveyRewardWindow", "SurveyReward", Game, PopUp, {{"SurveyRewardController", 2, "SurveyRewardView"}}},
    {"QuestsWindow", "QuestsWindow", Game, Full, {Score, {"QuestsController", 3, "QuestsView"}},
     {"QuestsController", "ScoreController"}},
    {"RateUsWindow", "RateUs", Game, PopUp, {{"RateUsController", 2, "RateUsView"}}},
    {"ReconnectWindow", "Reconnect", Game, PopUp, {{"ReconnectController", 1, "ReconnectView"}}},
    {"ReferralsWindow", "Referrals", Game, Full, {{"ReferralsController", 3, "ReferralsView"}}},
    {"RegistrationWindow", "Registration", Game, PopUp, {{"RegistrationController", 2, "RegistrationView"}}},
    {"ShareInSocialNetworksWindow", "ShareInSocialNetworksWindow", Game, PopUp,
     {{"ShareInSocialNetworksController", 3, "ShareInSocialNetworksView"}}},
    {"ShopWindow", "ShopWindow", Game, Full, {TutorialFinger, Score, {"ShopController", 3, "ShopView"}},
     {"ShopController", "ScoreController", "TutorialViewController"}},
    {"SignalUnlockedWindow", "Unlocked", Game, Full, {TutorialFinger, {"UnlockedController", 2, "UnlockedView"}},
     {"UnlockedController", "TutorialViewController"}},
    {"ValtorLeaderboardWindow", "ValtorLeaderboard", Game, Full,
     {{"ValtorLeaderboardController", 3, "ValtorLeaderboardView"}}},
    {"SpeedBoostWindow", "SpeedBoost", Game, Full, {TutorialFinger, {"SpeedBoostController", 2, "SpeedBoostView"}},
     {"SpeedBoostController", "TutorialViewController"}},
    {"StatusMembershipWindow", "StatusMembership", Game, Full,
     {{"StatusMembershipController", 3, "StatusMembershipView"}}},
    {"SuccessfulPurchaseWindow", "SuccessfulPurchaseWindow", Game, PopUp,
     {{"SuccessfulPurchaseController", 3, "SuccessfulPurchaseView"}}},
    {"SurveysWindow", "Surveys", Game, PopUp, {{"SurveysController", 1, "SurveysView"}}},
    {"TransactionsListWindow", "TransactionList", Game, Full, {{"TransactionListController", 4, "TransactionListView"}}},
    {"TutorialGitWindow", "TutorialGit", Game, PopUp, {{"TutorialGuideController", 1, "TutorialGitView"}}},
    {"UnlinkDeviceWindow", "UnlinkDevice", Game, PopUp, {{"UnlinkDeviceController", 1, "UnlinkDeviceView"}}},
    {"WaitingWindow", "Waiting", Game, PopUp, {{"WaitingController", 1, "WaitingView"}}},
    {"WithdrawConfirmWindow", "WithdrawConfirm", Game, PopUp, {{"WithdrawConfirmController", 1, "WithdrawConfirmView"}}},
    {"WithdrawalWindow", "Withdrawal", Game, Full, {{"WithdrawalController", 3, "WithdrawalView"}}},
    // The menu scene.
    {"LoadScreenWindow", "LoadScreenWindow", Menu, Full, {{"LoadScreenController", 1, "LoadScreenView"}}},
    {"LoginWindow", "LoginWindow", Menu, Full, {{"LoginController", 3, "LoginView"}}},
    {"NotificationWindow", "NoInternetConnectionWindow", Menu, PopUp,
     {{"NotificationController", 1, "NotificationView"}}},
    {"PrivacyPolicyWindow", "PrivacyPolicy", Menu, Full, {{"PrivacyPolicyController", 2, "PrivacyPolicyView"}}},
    {"SplashScreenWindow", "SplashScreen", Menu, Full, {{"SplashScreenController", 5, "SplashScreenView"}}},
    // The hangar drag test scene.
    {"DragTestWindow", "DragTestWindow", DragTest, Full, {DragableHangar, Hangars},
     {"HangarsController", "DragableHangarController"}},
};

// Counts a scene's rows during the build, so the assertions below can compare the table with fixed
// totals.
constexpr size_t CountOf(WindowScene scene) {
    size_t count = 0;
    for (const CatalogueWindow& window : Catalogue) count += window.Scene == scene ? 1 : 0;
    return count;
}

// Adding or removing a game window means changing this total and its term in the sum below;
// otherwise the build stops, which catches a row dropped or duplicated by accident.
static_assert(CountOf(Game) == 59, "the game scene has 59 windows");
static_assert(CountOf(Menu) == 5, "the menu scene has 5 windows");
static_assert(CountOf(DragTest) == 1, "the drag test scene has 1 window");
// The three totals make 65. With the scene counts already fixed above, a different size could only
// come from a row whose scene is none of these three.
static_assert(std::size(Catalogue) == 59 + 5 + 1, "every window belongs to one of the three scenes");

// Drawing order is ascending Order; the window framework sorts by it, so a
// row out of order would describe a window that cannot exist.
constexpr bool ControllersInDrawingOrder() {
    for (const CatalogueWindow& window : Catalogue) {
        // Controllers() spans just the filled slots. The unused ones keep the default Order 0, so
        // walking all seven would see a single controller of Order 1 followed by 0 and reject a
        // good row.
        const auto controllers = window.Controllers();
        // Starting at 1 compares each controller with the one before it, and a window with a
        // single controller passes without a comparison.
        for (size_t i = 1; i < controllers.size(); ++i) {
            // Equal Orders pass, since WindowOf sorts stably and keeps their argument order. For
            // GameplayHudWindow the sequence is -1, 0, 1, 3, 5, 6, 1000, so no pair fails.
            if (controllers[i - 1].Order > controllers[i].Order) return false;
        }
    }
    return true;
}
static_assert(ControllersInDrawingOrder(), "controllers are listed top to bottom, by ascending Order");

constexpr bool ArgumentsNameTheControllers() {
    for (const CatalogueWindow& window : Catalogue) {
        // A row without an argument list has ArgumentCount 0 and skips this loop, because its
        // arguments are the controllers as listed.
        for (size_t i = 0; i < window.ArgumentCount; ++i) {
            size_t matches = 0;
            for (const CatalogueController& controller : window.Controllers()) {
                matches += controller.Controller == window.ArgumentSlots[i] ? 1 : 0;
            }
            // No match means the argument is misspelt or belongs to another window; two matches
            // mean the row lists one controller class twice. Either makes the assertion below
            // fail.
            if (matches != 1) return false;
        }
    }
    return true;
}
static_assert(ArgumentsNameTheControllers(), "a window's arguments are its controllers, each once");

constexpr bool ClassesAndNamesUnique() {
    for (size_t i = 0; i < std::size(Catalogue); ++i) {
        // Starting j after i visits each pair once and never compares a row with itself.
        for (size_t j = i + 1; j < std::size(Catalogue); ++j) {
            // A class must be unique over all scenes, because Find takes a class without a scene
            // and stops at its first match.
            if (Catalogue[i].Class == Catalogue[j].Class) return false;
            // Two scenes may use the same Name, since a name is looked up among the windows of one
            // scene's stack; within a scene it must single out one window.
            if (Catalogue[i].Scene == Catalogue[j].Scene && Catalogue[i].Name == Catalogue[j].Name) return false;
        }
    }
    return true;
}
static_assert(ClassesAndNamesUnique(), "window classes are unique, and names within a scene");

}  // namespace

// Returns an explicit argument list when the row has one and the drawing order otherwise.
// CardsListWindow yields CardsListController, then AllCurrenciesScoreController; CareerWindow has
// no list and yields its one controller. The views point at the table's string literals, so they
// outlive the returned vector.
std::vector<std::string_view> CatalogueWindow::Arguments() const {
    std::vector<std::string_view> arguments;
    if (ArgumentCount != 0) {
        // Only the first ArgumentCount slots are copied; the rest of the fixed array holds empty
        // views that name no controller.
        arguments.assign(ArgumentSlots.begin(), ArgumentSlots.begin() + static_cast<std::ptrdiff_t>(ArgumentCount));
    } else {
        for (const CatalogueController& controller : Controllers()) arguments.push_back(controller.Controller);
    }
    return arguments;
}

namespace WindowCatalogue {

// The span refers to the static table, so it stays valid for the whole run and callers own
// nothing.
std::span<const CatalogueWindow> Windows() { return Catalogue; }

// Scans the rows for an exact, case-sensitive match. The result points into the static table, so
// callers may keep it but must not delete it, and they have to handle null.
const CatalogueWindow* Find(std::string_view windowClass) {
    for (const CatalogueWindow& window : Catalogue) {
        if (window.Class == windowClass) return &window;
    }
    return nullptr;
}

// Works in two passes: the first goes over the bound windows for duplicates and mismatches, the
// second over the catalogue for rows that no window filled. Problems are collected rather than
// thrown, so one call reports them all. The pointers in windows must not be null, since each is
// dereferenced.
std::vector<std::string> CheckSceneWindows(WindowScene scene, const std::vector<std::shared_ptr<Window>>& windows) {
    std::vector<std::string> problems;
    std::map<std::string, int> byType;
    std::map<std::string, int> byName;
    for (const auto& window : windows) {
        const std::string type = window->WindowType();
        const std::string name = window->Name();
        // Testing for exactly 2 reports a repeated type once: for three bindings the counter runs
        // 1, 2, 3 and only the second adds a message. The name counter works the same way.
        if (++byType[type] == 2) problems.push_back(type + " is bound more than once");
        if (++byName[name] == 2) problems.push_back("more than one window is named \"" + name + "\"");
        const CatalogueWindow* row = Find(type);
        // A window without a row, or whose row belongs to another scene, has nothing to be
        // compared with and is not reported as a problem here. It has already been counted, so its
        // duplicates are still found.
        if (row == nullptr || row->Scene != scene) continue;
        if (name != row->Name) {
            // The row's Name is a string_view, which has to become a std::string before it can be
            // joined with +.
            problems.push_back(type + " is named \"" + name + "\", the catalogue names it \"" + std::string(row->Name) +
                               "\"");
        }
        // The window's own answer is compared with the table's kind, and the message states the
        // kind the table expects, not the one the window has.
        if (window->IsPopUp() != row->IsPopUp()) {
            problems.push_back(type + (row->IsPopUp() ? " is a pop-up in the catalogue" : " is a full window in the catalogue"));
        }
    }
    for (const CatalogueWindow& row : Catalogue) {
        // Presence is judged by WindowType, so a window that stands in for another class and
        // returns its name fills that class's row. The map is keyed by std::string without a
        // transparent comparator, hence the conversion from string_view.
        if (row.Scene == scene && byType.count(std::string(row.Class)) == 0) {
            problems.push_back(std::string(row.Class) + " is not bound");
        }
    }
    return problems;
}

}  // namespace WindowCatalogue

// Joins the problems into a single exception, so one failed start shows them all. With only
// ShopWindow missing, the text ends in "the catalogue's: ShopWindow is not bound;".
void SceneWindowsCheck::Initialize() {
    const std::vector<std::string> problems = WindowCatalogue::CheckSceneWindows(_scene, _windows);
    // The usual case, a scene that matches its rows, builds no message and lets the start go on.
    if (problems.empty()) return;
    std::string text = "[WindowCatalogue] The scene's windows are not the catalogue's:";
    for (const std::string& problem : problems) text += " " + problem + ";";
    core::ThrowInvalidOperationException(text);
}

}  // namespace tindrel
