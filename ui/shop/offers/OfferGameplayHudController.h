#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IOfferGameplayHudController.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/shop/OfferViews.h"

namespace tindrel::engine {
class IApplication;
}

namespace tindrel {

class GameplayHudView;
class IAnalyticsWrapper;
class IIconsDatabase;
class IPopUpQueueService;

// The offer buttons on the HUD's side bar: one per offer the offer service
// puts there, with the offer's time left when it shows one; a press queues
// the offer window with that offer.
class OfferGameplayHudController final : public IOfferGameplayHudController, public di::IDisposeHook {
public:
    using Deps = di::Inject<GameplayHudView, IFactory<OfferSidebarItemView>, engine::IApplication, IIconsDatabase,
                            IPopUpQueueService, IAnalyticsWrapper>;

    OfferGameplayHudController(std::shared_ptr<GameplayHudView> view,
                               std::shared_ptr<IFactory<OfferSidebarItemView>> factory,
                               std::shared_ptr<engine::IApplication> application,
                               std::shared_ptr<IIconsDatabase> iconsDatabase,
                               std::shared_ptr<IPopUpQueueService> popUpQueue,
                               std::shared_ptr<IAnalyticsWrapper> analytics);

    void AddOfferButton(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) override;
    void RemoveOfferButton(const std::string& offerKey) override;
    void Dispose() override;

    // The element the offer's button is marked with: "OfferSidebar_" and the offer key.
    static std::string ElementName(const std::string& offerKey);
    // The buttons on the side bar, in the order they were added.
    std::vector<std::shared_ptr<OfferSidebarItemView>> Buttons() const;

private:
    struct Entry {
        std::shared_ptr<OfferSidebarItemView> View;
        rx::Disposable Countdown;
        rx::Disposable Click;
    };

    void OnButtonClick(const OfferSettingsVo& offer, const rx::Observable<int64_t>& timeLeft,
                       const OfferSidebarItemView* button);
    void Remove(const OfferSidebarItemView* button);

    std::shared_ptr<GameplayHudView> _view;
    std::shared_ptr<IFactory<OfferSidebarItemView>> _factory;
    std::shared_ptr<engine::IApplication> _application;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<IPopUpQueueService> _popUpQueue;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::vector<std::unique_ptr<Entry>> _entries;
    // Clicks of removed buttons, kept until the next change: a button removed by
    // its own click must not free the handler that is running.
    std::vector<rx::Disposable> _retired;
};

}  // namespace tindrel
