#include "startup/headless/HeadlessGameInstaller.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/achievements/IQuestsController.h"
#include "economy/flyingbonus/IMewBonusButtonController.h"
#include "economy/hints/ITouchInput.h"
#include "economy/locations/IResourcesLoader.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/ISurveyService.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/tutorial/TutorialBase.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/camera/ICamera.h"
#include "platform/ui/scene/Camera.h"
#include "progression/cards/ICardInfoController.h"
#include "progression/cards/ICardsListController.h"
#include "progression/cards/ICoachPlatformController.h"
#include "progression/cards/ICoachSelectionController.h"
#include "progression/jackpot/IJackpotInappPanelController.h"
#include "progression/lootboxes/IAnimationLootboxOpenController.h"
#include "progression/lootboxes/IInAppLootboxesCategoryController.h"
#include "progression/lootboxes/ILootboxInfoController.h"
#include "progression/screens/IActiveBonusesController.h"
#include "progression/screens/ISpeedBoostController.h"
#include "ui/framework/hud/ICoachPlatformView.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowCatalogue.h"

namespace tindrel {

namespace {

class NoTouches final : public ITouchInput {
public:
    int TouchCount() const override { return 0; }
};

class NoResources final : public IResourcesLoader {
public:
    LocationStyleVo LoadLocationStyle(const std::string&) override { return {}; }
    void UnloadUnusedAssets() override {}
};

class SilentMewButton final : public IMewBonusButtonController {
public:
    void ListenUfo(std::function<void()>) override {}
    void PlayMewUfo(const std::string&) override {}
};

class SilentLootboxScreens final : public IInAppLootboxesCategoryController,
                                   public ILootboxInfoController,
                                   public IAnimationLootboxOpenController,
                                   public IJackpotInappPanelController {
public:
    void LinkView(LootboxEntity&, LootboxContext&) override {}
    void UpdateAvailableInStock(LootboxEntity&) override {}
    void LinkView(LootboxEntity&) override {}
    void StartLootboxAnimations(const OpenLootboxReply&) override {}
    void JackpotPoolListen() override {}
};

class SilentCardScreens final : public ICardsListController,
                                public ICoachSelectionController,
                                public ICoachPlatformController,
                                public ICardInfoController {
public:
    void LinkView(CardEntity&, CardContext&) override {}
    void SetCardState(CardEntity&) override {}
    void UpdateCardExperience(CardEntity&) override {}
    void UpdateCardLevel(CardEntity&) override {}
    void LinkView(CardEntity&) override {}
    void SetSelected(CardEntity&, bool) override {}
    void UpdateSkillData(CardEntity&) override {}
    void UnlinkView() override {}
};

// The speed-boost and active-bonuses windows as the game follows them before they are drawn.
class SilentBonusScreens final : public ISpeedBoostController, public IActiveBonusesController {
public:
    void ListenSpeedBoostSkill(SkillEntity&) override {}
    void UnlistenSpeedBoostSkill(SkillEntity&) override {}
    float TimeLeft() const override { return 0.0f; }
    void AddItemView(ParameterEntity&) override {}
};

// No survey offer wall is reached from a headless run: the HUD's button stays hidden.
class NoSurveys final : public ISurveyService {
public:
    const rx::IReadOnlyReactiveProperty<bool>& IsAvailable() const override { return _isAvailable; }
    const rx::IReadOnlyReactiveProperty<bool>& IsSurveysDontShowSidebar() const override { return _isDontShow; }

private:
    rx::ReactiveProperty<bool> _isAvailable{false};
    rx::ReactiveProperty<bool> _isDontShow{false};
};

// The coach platform of the world before it is drawn: a fixed place above the track.
class FixedCoachPlatform final : public ICoachPlatformView {
public:
    ui::Vector3 GetCoachPlatformPosition() const override { return {0.0f, 1.0f, 0.0f}; }
    ui::Vector3 GetActiveButtonPosition() const override { return {0.0f, 0.5f, 0.0f}; }
};

// The tutorial chain and its content come later: no tutorial ever runs.
class NoTutorialRunning final : public ITutorialInfoManager {
public:
    std::optional<CurrentTutorialInfoVo> CurrentTutorial() const override { return std::nullopt; }
};

class NoQuestScreen final : public IQuestsController {
public:
    void CreateAchievements(const Achievement&) override {}
    void DeleteAchievement(const std::string&) override {}
    void SubscribeAchievement(const std::string&) override {}
    void OnAchievementClaim(const std::string&) override {}
    void OnAchievementComplete() override {}
};

class CompletedTutorial final : public ITutorialController {
public:
    bool IsTutorialComplete() const override { return true; }
    void StartTutorial(const std::string&) override {}
};

class LoggedOfferRewards final : public IOfferRewardService {
public:
    void CreditBonus(int32_t skillId, int32_t skillLevel) override {
        core::Log::Warning("OfferRewardService", "Bonus skill " + std::to_string(skillId) + " level " +
                                                     std::to_string(skillLevel) + " is not credited in this build");
    }
};

// A window that draws nothing: it keeps the class, the name and the kind of
// the catalogue window it stands for, so the window stack opens and closes it
// as that one.
class StandInWindow final : public Window {
public:
    explicit StandInWindow(const CatalogueWindow& window)
        : _type(window.Class), _name(window.Name), _popUp(window.IsPopUp()) {}

    std::string Name() const override { return _name; }
    std::string WindowType() const override { return _type; }
    bool IsPopUp() const override { return _popUp; }
    void SetState(const UiWindowState&) override {}
    void Back() override {}
    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const override { return {}; }

private:
    std::string _type;
    std::string _name;
    bool _popUp;
};

template <class Contract, class Impl>
void BindNew(di::Container& container) {
    container.Bind<Contract>().FromInstance(std::static_pointer_cast<Contract>(std::make_shared<Impl>()));
}

}  // namespace

void BindHeadlessScreens(di::Container& container) {
    BindNew<ITouchInput, NoTouches>(container);
    BindNew<IResourcesLoader, NoResources>(container);
    BindNew<IMewBonusButtonController, SilentMewButton>(container);
    container
        .Bind<IInAppLootboxesCategoryController, ILootboxInfoController, IAnimationLootboxOpenController,
              IJackpotInappPanelController>()
        .FromInstance(std::make_shared<SilentLootboxScreens>());
    container.Bind<ISpeedBoostController, IActiveBonusesController>().FromInstance(
        std::make_shared<SilentBonusScreens>());
    BindNew<ISurveyService, NoSurveys>(container);
    BindNew<ICoachPlatformView, FixedCoachPlatform>(container);
    container.Bind<TutorialBase>().FromInstance(std::make_shared<TutorialBase>());
    BindNew<ITutorialInfoManager, NoTutorialRunning>(container);
}

void BindStandInWindows(di::Container& container, WindowScene scene) {
    std::set<std::string, std::less<>> built;
    for (const auto& mark : container.ResolveAllLocal<BuiltWindow>()) built.insert(mark->Class);
    for (const CatalogueWindow& window : WindowCatalogue::Windows()) {
        if (window.Scene != scene || built.count(window.Class) != 0) continue;
        container.Bind<Window>().FromInstance(std::static_pointer_cast<Window>(std::make_shared<StandInWindow>(window)));
    }
}

void HeadlessGameInstaller::InstallBindings(di::Container& container) {
    BindHeadlessScreens(container);
    container.Bind<ICardsListController, ICoachSelectionController, ICoachPlatformController, ICardInfoController>()
        .FromInstance(std::make_shared<SilentCardScreens>());
    BindNew<IQuestsController, NoQuestScreen>(container);
    BindNew<ITutorialController, CompletedTutorial>(container);
    BindNew<IOfferRewardService, LoggedOfferRewards>(container);
}

}  // namespace tindrel
