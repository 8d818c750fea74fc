/*
 * Declares the shop window's controller, which combines three inputs: the window opening and
 * closing, the outcome of the token check, and requests to scroll to a section. The window calls
 * Show and Hide, while the other two arrive as signals subscribed in Initialize and released in
 * Dispose. _pendingCategory links them by carrying a request across the wait for the token.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/offers/EShopCategory.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/InappViews.h"
#include "ui/framework/windows/UiController.h"
#include "ui/shop/inapp/IInAppCategoryController.h"

namespace tindrel {

class IShopCategoryDatabase;
class IValtorApiManager;
class UiStage;
struct GamePlaySettings;
namespace ui {
class Tween;
}

// The in-app shop window: orders its sections, shows them once the backend
// has confirmed the player's token, follows the jackpot pool while open and
// scrolls to a section another screen asked for.
class InappController final : public UiController<InappView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<InappView, di::SignalBus, di::All<IInAppCategoryController>, IShopCategoryDatabase,
                            IValtorApiManager, GamePlaySettings, UiStage, engine::IApplication>;

    InappController(std::shared_ptr<InappView> view, std::shared_ptr<di::SignalBus> signalBus,
                    std::vector<std::shared_ptr<IInAppCategoryController>> categories,
                    std::shared_ptr<IShopCategoryDatabase> shopCategoryDatabase,
                    std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<GamePlaySettings> settings,
                    std::shared_ptr<UiStage> stage, std::shared_ptr<engine::IApplication> application);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    // Leaves the pending request alone and does not catch: an exception from the position lookup
    // reaches a direct caller, while the signal handlers log it themselves.
    void SetScroll(EShopCategory category);
    // The value is the vertical normalized position, passed on without clamping; the horizontal
    // one is set to 0.
    void Scroll(float value);

    // None means that no request is stored.
    EShopCategory PendingCategory() const { return _pendingCategory; }

protected:
    void Show() override;
    void Hide() override;

private:
    void OrderCategories();
    void OnTokenResult(bool success);
    void OnScrollRequest(EShopCategory category);

    std::shared_ptr<di::SignalBus> _signalBus;
    // Filled through di::All, so a section joins the window by being bound as
    // IInAppCategoryController.
    std::vector<std::shared_ptr<IInAppCategoryController>> _categories;
    std::shared_ptr<IShopCategoryDatabase> _shopCategoryDatabase;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<GamePlaySettings> _settings;
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<engine::IApplication> _application;
    // Set by a scroll signal and cleared on the frame after a successful check. It survives a
    // failed check and the closing of the window.
    EShopCategory _pendingCategory = EShopCategory::None;
    // The last tween started, possibly finished by now; null before the first one and after a
    // jump.
    std::shared_ptr<ui::Tween> _scrollTween;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
