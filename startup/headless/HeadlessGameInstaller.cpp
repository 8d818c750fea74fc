#include "startup/headless/HeadlessGameInstaller.h"

#include <algorithm>
#include <exception>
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
#include "economy/shop/IShopService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/ISurveyService.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"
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
#include "foundation/signals/SignalWindowBack.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/services/ILocalizable.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ECanvasId.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/tutorial/TutorialInstaller.h"

namespace tindrel {

namespace {

class NoTouches final : public ITouchInput {
public:
    int TouchCount() const override { return 0; }
};

// No location art is loaded: every location keeps the screens' own pictures
// and gets the same plain colours for its track places and finish line.
class NoResources final : public IResourcesLoader {
public:
    LocationStyleVo LoadLocationStyle(const std::string&) override {
        LocationStyleVo style;
        style.TrackPlaceColor = Color{1.0f, 0.84f, 0.3f, 1.0f};
        style.FinishColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
        return style;
    }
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

// With the tutorial skipped, no tutorial ever runs.
class NoTutorialRunning final : public ITutorialInfoManager {
public:
    std::optional<CurrentTutorialInfoVo> CurrentTutorial() const override { return std::nullopt; }
};

// The unit shop screen names the fast-buy unit from the shop table's row of the
// player's highest unit level; until that screen is drawn, this does it, at
// the start and with every new highest level, so the HUD's fast-buy button buys.
class ShopTableFastBuy final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IShopService, ShopDatabase, ItemsDatabase, PlayerProfile>;

    ShopTableFastBuy(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<IShopService> shop,
                     std::shared_ptr<ShopDatabase> table, std::shared_ptr<ItemsDatabase> items,
                     std::shared_ptr<PlayerProfile> profile)
        : _bus(std::move(bus)), _shop(std::move(shop)), _table(std::move(table)), _items(std::move(items)),
          _profile(std::move(profile)) {}

    void Initialize() override {
        Choose();
        _newLevel = SubscribeTotal<SignalNewUnitLevel>(*_bus, "ShopTableFastBuy", [this] { Choose(); });
    }
    void Dispose() override { _newLevel.Dispose(); }

private:
    void Choose() {
        try {
            const auto model = _items->GetByLevel(std::max(1, _profile->MaxUnitLevel));
            if (model) _shop->SetFastBuyUnit(_table->GetItems(model->Name));
        } catch (const std::exception& error) {
            core::Log::Warning("ShopTableFastBuy", std::string("No fast-buy unit for the highest unit level: ") +
                                                       error.what());
        }
    }

    std::shared_ptr<di::SignalBus> _bus;
    std::shared_ptr<IShopService> _shop;
    std::shared_ptr<ShopDatabase> _table;
    std::shared_ptr<ItemsDatabase> _items;
    std::shared_ptr<PlayerProfile> _profile;
    rx::Disposable _newLevel;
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
    bool StartTutorial(const std::string&) override { return true; }
};

class LoggedOfferRewards final : public IOfferRewardService {
public:
    void CreditBonus(int32_t skillId, int32_t skillLevel) override {
        core::Log::Warning("OfferRewardService", "Bonus skill " + std::to_string(skillId) + " level " +
                                                     std::to_string(skillLevel) + " is not credited in this build");
    }
};

// What a stand-in window shows while it is open: its name, that it comes
// later, and a way back to the window under it.
class StandInView final : public ScreenView {
public:
    explicit StandInView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)), _name(Bind<ui::Text>("Panel/Name")), BackButton(Bind<ui::Button>("Panel/Back")) {}

    // Shown over every other view of the canvas, for the window of that name.
    void ShowFor(const std::string& name) {
        _name.Value = name;
        _shownFor = name;
        if (const auto count = ParentChildCount()) SetSiblingIndex(*count - 1);
        Show();
    }
    void HideFor(const std::string& name) {
        if (_shownFor != name) return;
        _shownFor.clear();
        Hide();
    }

private:
    ui::Text& _name;
    std::string _shownFor;

public:
    ui::Button& BackButton;
};

// The stand-in's way back: the window stack's back, as a window's own close does.
class StandInBack final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, StandInView>;

    StandInBack(std::shared_ptr<di::SignalBus> bus, std::shared_ptr<StandInView> view)
        : _bus(std::move(bus)), _view(std::move(view)) {}

    void Initialize() override {
        _click = SubscribeClick(_view->BackButton, [this] { _bus->Fire(SignalWindowBack()); });
    }
    void Dispose() override { _click.Dispose(); }

private:
    std::shared_ptr<di::SignalBus> _bus;
    std::shared_ptr<StandInView> _view;
    rx::Disposable _click;
};

// A window whose screens are not built yet: it keeps the class, the name and
// the kind of the catalogue window it stands for, so the window stack opens
// and closes it as that one, and while open it shows the stand-in view (when
// the scene has one), so a player can always go back.
class StandInWindow final : public Window {
public:
    StandInWindow(const CatalogueWindow& window, std::shared_ptr<StandInView> view)
        : _type(window.Class), _name(window.Name), _popUp(window.IsPopUp()), _view(std::move(view)) {}

    std::string Name() const override { return _name; }
    std::string WindowType() const override { return _type; }
    bool IsPopUp() const override { return _popUp; }
    void SetState(const UiWindowState& state) override {
        if (state.IsActive == _shown) return;
        _shown = state.IsActive;
        if (_shown) {
            core::Log::Info("StandInWindow", _name + " is not built yet: its stand-in is shown");
            if (_view) _view->ShowFor(_name);
        } else if (_view) {
            _view->HideFor(_name);
        }
    }
    void Back() override { SetState(UiWindowState{}); }
    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const override { return {}; }

private:
    std::string _type;
    std::string _name;
    bool _popUp;
    std::shared_ptr<StandInView> _view;
    bool _shown = false;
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
    container.Bind<ShopTableFastBuy>().AsSingle().NonLazy();
}

void BindCompletedTutorial(di::Container& container) {
    BindNew<ITutorialController, CompletedTutorial>(container);
    BindNew<ITutorialInfoManager, NoTutorialRunning>(container);
}

void BindNoTutorialRunning(di::Container& container) { BindNew<ITutorialInfoManager, NoTutorialRunning>(container); }

bool IsStandInWindow(const Window& window) { return dynamic_cast<const StandInWindow*>(&window) != nullptr; }

void BindStandInWindows(di::Container& container, WindowScene scene) {
    std::set<std::string, std::less<>> built;
    for (const auto& mark : container.ResolveAllLocal<BuiltWindow>()) built.insert(mark->Class);
    bool any = false;
    for (const CatalogueWindow& window : WindowCatalogue::Windows()) {
        if (window.Scene != scene || built.count(window.Class) != 0) continue;
        any = true;
        container.Bind<Window>().FromMethod([&window](di::Container& owner) {
            return std::static_pointer_cast<Window>(
                std::make_shared<StandInWindow>(window, owner.TryResolve<StandInView>()));
        });
    }
    if (!any) return;
    container.Bind<StandInView, ILocalizable>()
        .FromMethod([](di::Container& owner) {
            auto stage = owner.Resolve<UiStage>();
            auto root = stage->Screens().Instantiate("StandIn", &owner.Resolve<SceneCanvases>()->Canvas(
                                                                    static_cast<int>(ECanvasId::Ui)));
            root->SetActive(false);
            return std::make_shared<StandInView>(std::move(root));
        })
        .AsSingle();
    container.Bind<StandInBack>().AsSingle().NonLazy();
}

void HeadlessGameInstaller::InstallBindings(di::Container& container) {
    BindHeadlessScreens(container);
    container.Bind<ICardsListController, ICoachSelectionController, ICoachPlatformController, ICardInfoController>()
        .FromInstance(std::make_shared<SilentCardScreens>());
    BindNew<IQuestsController, NoQuestScreen>(container);
    if (_skipTutorial) {
        BindCompletedTutorial(container);
    } else {
        InstallTutorial(container);
    }
    BindNew<IOfferRewardService, LoggedOfferRewards>(container);
}

}  // namespace tindrel
