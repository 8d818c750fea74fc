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

#include "economy/hints/ITouchInput.h"
#include "economy/locations/IResourcesLoader.h"
#include "foundation/interfaces/IInAppOffersCategoryController.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/camera/ICamera.h"
#include "platform/ui/scene/Camera.h"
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

// With the tutorial skipped, no tutorial ever runs.
class NoTutorialRunning final : public ITutorialInfoManager {
public:
    std::optional<CurrentTutorialInfoVo> CurrentTutorial() const override { return std::nullopt; }
};

class CompletedTutorial final : public ITutorialController {
public:
    bool IsTutorialComplete() const override { return true; }
    bool StartTutorial(const std::string&) override { return true; }
};

// The in-app shop's offer rows are not drawn in this build: the offers they
// would show are logged.
class LoggedShopOffers final : public IInAppOffersCategoryController {
public:
    void AddOfferItem(const OfferSettingsVo& offer, rx::Observable<int64_t>) override {
        core::Log::Info("InAppOffersCategoryController", "Offer " + offer.Key + " is on sale in the shop");
    }
    void RemoveOfferItem(const std::string& offerKey) override {
        core::Log::Info("InAppOffersCategoryController", "Offer " + offerKey + " left the shop");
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
    BindNew<IInAppOffersCategoryController, LoggedShopOffers>(container);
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
    if (_skipTutorial) {
        BindCompletedTutorial(container);
    } else {
        InstallTutorial(container);
    }
}

}  // namespace tindrel
