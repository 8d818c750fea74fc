/*
 * Takes the shop window from opening to the section the player wants. Show hides the content and
 * asks for a token check; OnTokenResult then reveals either the sections or the server error. A
 * scroll request is kept in _pendingCategory and carried out at once if the content is visible,
 * otherwise after the next successful check. Both routes end in Scroll, which jumps or starts a
 * tween and stops the one before it.
 */
#include "ui/shop/inapp/InappController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/IShopCategoryDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalGetJackpotPool.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalTokenValidationError.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/tween/Tween.h"
#include "platform/ui/tween/ValueTween.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "InappController";
}

InappController::InappController(std::shared_ptr<InappView> view, std::shared_ptr<di::SignalBus> signalBus,
                                 std::vector<std::shared_ptr<IInAppCategoryController>> categories,
                                 std::shared_ptr<IShopCategoryDatabase> shopCategoryDatabase,
                                 std::shared_ptr<IValtorApiManager> valtorApiManager,
                                 std::shared_ptr<GamePlaySettings> settings, std::shared_ptr<UiStage> stage,
                                 std::shared_ptr<engine::IApplication> application)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _categories(std::move(categories)),
      _shopCategoryDatabase(std::move(shopCategoryDatabase)),
      _valtorApiManager(std::move(valtorApiManager)),
      _settings(std::move(settings)),
      _stage(std::move(stage)),
      _application(std::move(application)) {}

void InappController::Initialize() {
    _disposable += _signalBus->Subscribe<SignalInAppStoreScroll>(
        [this](const SignalInAppStoreScroll& signal) { OnScrollRequest(signal.Type); });
    _disposable += _signalBus->Subscribe<SignalTokenValidationSuccess>(
        [this](const SignalTokenValidationSuccess&) { OnTokenResult(true); });
    _disposable += _signalBus->Subscribe<SignalTokenValidationError>(
        [this](const SignalTokenValidationError&) { OnTokenResult(false); });
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    // Sections run in the order in which they were injected, here and in Show, Hide and Dispose;
    // their place on screen is set separately by OrderCategories.
    for (const auto& category : _categories) category->Initialize();
    OrderCategories();
}

void InappController::Dispose() {
    // Subscriptions go first, so that no scroll signal can start a new tween while the rest is
    // being shut down.
    _disposable.Dispose();
    // Killed explicitly, since dropping this pointer need not stop a tween that is also held
    // elsewhere.
    if (_scrollTween) _scrollTween->Kill();
    _scrollTween.reset();
    for (const auto& category : _categories) category->Dispose();
}

// Each section goes to the sibling index of its configured order, in
// ascending order, so a later one may push an earlier one down.
void InappController::OrderCategories() {
    // A copy, so sorting leaves the database's own list as it was. The stable sort keeps the
    // database's sequence for equal orders.
    std::vector<ShopCategoryVo> categories = _shopCategoryDatabase->Categories();
    std::stable_sort(categories.begin(), categories.end(),
                     [](const ShopCategoryVo& a, const ShopCategoryVo& b) { return a.Order < b.Order; });
    // With sections S, T, U on screen and orders U=0, S=1, T=2, moving U to 0 gives U, S, T, and
    // the next two moves keep it so. Going upwards, a section already placed at a lower index is
    // not disturbed by the later moves.
    for (const ShopCategoryVo& category : categories) {
        View->GetCategory(category.CategoryType).CollectionRoot->SetSiblingIndex(category.Order);
    }
}

void InappController::Show() {
    View->Show();
    for (const auto& category : _categories) category->Show();
    View->ServerErrorContainer.SetActive(false);
    View->ScrollArea.SetActive(false);
    // Called after both containers are hidden: if the answer came within this call, hiding them
    // afterwards would wipe out its result.
    _valtorApiManager->TokenValidation();
    _signalBus->Fire(SignalGetJackpotPool(true));
}

void InappController::Hide() {
    for (const auto& category : _categories) category->Hide();
    View->Hide();
    _signalBus->Fire(SignalGetJackpotPool(false));
}

void InappController::OnTokenResult(bool success) {
    // The answer may come after the window was closed. Nothing changes then, and a pending section
    // is kept for the next opening.
    if (!IsActive()) return;
    View->ServerErrorContainer.SetActive(!success);
    View->ScrollArea.SetActive(success);
    if (!success || _pendingCategory == EShopCategory::None) return;
    // The scroll area has only just been switched on, so the scroll waits a frame for the layout
    // to settle before the section's position is read.
    _application->NextFrame([this] {
        // Checked again because two successes in one frame queue two callbacks; the first clears
        // the request and the second finds nothing to do.
        if (_pendingCategory == EShopCategory::None) return;
        const EShopCategory category = _pendingCategory;
        // Cleared before scrolling, so a request that throws is not tried again after the next
        // token check.
        _pendingCategory = EShopCategory::None;
        try {
            SetScroll(category);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("The shop was not scrolled: ") + error.what());
        }
    });
}

void InappController::OnScrollRequest(EShopCategory category) {
    // Replaces any request still waiting: the latest one wins.
    _pendingCategory = category;
    // While the window is closed or the token unconfirmed the area is inactive, and the stored
    // request is left for OnTokenResult.
    if (!View->ScrollArea.ActiveInHierarchy()) return;
    try {
        SetScroll(category);
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The shop was not scrolled: ") + error.what());
    }
}

void InappController::SetScroll(EShopCategory category) { Scroll(View->GetCategoryPosition(category)); }

void InappController::Scroll(float value) {
    // Two live tweens would both write the scroll position, so the old one is stopped first, even
    // when the new move is a jump.
    if (_scrollTween) _scrollTween->Kill();
    _scrollTween.reset();
    // A closed window or an auto-scroll time of 0 or less means an immediate jump with no tween.
    if (!IsActive() || _settings->InAppWindowAutoScrollTime <= 0.0f) {
        View->Scroll.SetNormalizedPosition({0.0f, value});
        return;
    }
    // The tween holds the view weakly: it does not prolong the view's life, and once the view is
    // gone it reads 0 and writes nothing.
    std::weak_ptr<InappView> view = View;
    auto tween = _stage->Tweens().To<float>(
        [view]() {
            auto live = view.lock();
            return live ? live->Scroll.VerticalNormalizedPosition() : 0.0f;
        },
        [view](const float& y) {
            if (auto live = view.lock()) live->Scroll.SetNormalizedPosition({0.0f, y});
        },
        value, _settings->InAppWindowAutoScrollTime);
    _scrollTween = tween;
}

}  // namespace tindrel
