#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/offers/EShopCategory.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalStatusChange.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Throw.h"
#include "platform/di/Hooks.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Guard.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/screens/ScoreViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

namespace ScoreBar {

// Scrolls the in-app shop to the category, counts the click and opens the shop.
void OpenInapp(di::SignalBus& signalBus, IAnalyticsWrapper& analytics, EShopCategory category, std::string_view place);
// Counts the click and opens the window.
void OpenWindow(di::SignalBus& signalBus, IAnalyticsWrapper& analytics, std::string_view windowType,
                std::string_view place);

}  // namespace ScoreBar

// The score bar over its view: the status follows the membership signals even
// while hidden; the status buy button appears with the first successful token
// validation after the bar was made; its buttons open the in-app shop. Every
// handler is total: a failure is logged under the controller's tag and
// skipped, because the signals come from the middle of the economy's work.
template <class TView>
class AScoreController : public UiController<TView>, public di::IInitializable, public di::IDisposeHook {
    static_assert(std::is_base_of_v<AScoreView, TView>, "a score controller drives a score view");

public:
    int Order() const override { return 1; }

    void Initialize() override {
        _tokenValidation = SubscribeTotal<SignalTokenValidationSuccess>(*_signalBus, _tag, [this] {
            _tokenValidation.Dispose();
            this->View->BuyStatus.GetNode().SetActive(true);
        });
        _statusChange = SubscribeTotal<SignalStatusChange>(*_signalBus, _tag, [this](const SignalStatusChange& signal) {
            this->View->StatusIcon.Sprite = signal.Image.Name;
            this->View->StatusName->SetText(signal.Name);
        });
        _clicks += SubscribeClick(this->View->BuyHard, [this] {
            ScoreBar::OpenInapp(*_signalBus, *_analytics, EShopCategory::Valtor, "inapp");
        });
        _clicks += SubscribeClick(this->View->BuyStatus, [this] {
            ScoreBar::OpenInapp(*_signalBus, *_analytics, EShopCategory::Membership, "statusMembership");
        });
    }

    void Dispose() override {
        _statusChange.Dispose();
        _tokenValidation.Dispose();
        _clicks.Dispose();
    }

protected:
    AScoreController(std::string tag, std::shared_ptr<TView> view, std::shared_ptr<di::SignalBus> signalBus,
                     std::shared_ptr<IAnalyticsWrapper> analytics)
        : UiController<TView>(std::move(view)),
          _signalBus(std::move(signalBus)),
          _analytics(std::move(analytics)),
          _tag(std::move(tag)) {
        if (!_signalBus) core::ThrowArgumentNullException("signalBus");
        if (!_analytics) core::ThrowArgumentNullException("analytics");
    }

    // Runs a step of a handler that is not a signal's (a timer's, the start's) without throwing out of it.
    template <class F>
    void Total(F&& handler) const {
        engine::Guarded(_tag, std::forward<F>(handler));
    }

    // The listener's tag, for SubscribeTotal; lives as long as the controller.
    std::string_view Tag() const { return _tag; }

    const std::shared_ptr<di::SignalBus> _signalBus;
    const std::shared_ptr<IAnalyticsWrapper> _analytics;
    rx::CompositeDisposable _clicks;

private:
    std::string _tag;
    rx::Disposable _tokenValidation;
    rx::Disposable _statusChange;
};

}  // namespace tindrel
