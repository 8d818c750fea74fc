#pragma once

#include <memory>
#include <string>

#include "foundation/interfaces/EventKey.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/offers/EShopCategory.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Hooks.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/popups/NotEnoughViews.h"

namespace tindrel {

// The buttons both not-enough pop-ups share: the two closes, the way to the
// shop's category of what is short, and the offer's buy, which buys the offer
// the last shortfall filled in.
template <class TView>
class ANotEnoughController : public UiController<TView>, public di::IInitializable, public di::IDisposeHook {
public:
    struct Places {
        const char* Close;
        const char* Shop;
        EShopCategory Category;
    };

    int Order() const override { return 1; }

    void Initialize() override {
        auto& view = *this->View;
        _disposable += SubscribeClick(view.Close, [this] { OnClose(); });
        _disposable += SubscribeClick(view.BackgroundClose, [this] { OnClose(); });
        _disposable += SubscribeClick(view.GoToShopButton, [this] {
            LogClick(_places.Shop);
            _signalBus->Fire(SignalWindowBack());
            _signalBus->Fire(SignalInAppStoreScroll(_places.Category));
            _signalBus->Fire(SignalWindowOpen("InappWindow"));
        });
        _disposable += SubscribeClick(view.ClosestOffer.Button, [this] { BuyOffer(); });
        InitializeOffer(_disposable);
    }

    void Dispose() override { _disposable.Dispose(); }

protected:
    ANotEnoughController(std::shared_ptr<TView> view, std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<IAnalyticsWrapper> analytics, Places places)
        : UiController<TView>(std::move(view)),
          _signalBus(std::move(signalBus)),
          _analytics(std::move(analytics)),
          _places(places) {}

    // Subscribes the shortfall signal.
    virtual void InitializeOffer(rx::CompositeDisposable& disposable) = 0;
    // Buys the offer shown, if there is one.
    virtual void BuyOffer() = 0;

    // Nothing to offer: the offer element goes, so its button cannot buy a stale pack.
    void ShowOffer(bool shown) { this->View->ClosestOffer.Root.SetActive(shown); }

    std::shared_ptr<di::SignalBus> _signalBus;

private:
    void OnClose() {
        LogClick(_places.Close);
        _signalBus->Fire(SignalWindowBack());
    }
    void LogClick(const char* place) {
        _analytics->Event(EventKey::ClickButton, AnalyticsParameters{{"place", std::string(place)}});
    }

    std::shared_ptr<IAnalyticsWrapper> _analytics;
    Places _places;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
