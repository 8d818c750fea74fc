/*
 * Keeps one entry for each offer button on the side bar, holding the view together with its
 * countdown and click subscriptions. AddOfferButton builds the button, wires it up and stores the
 * entry; a press runs OnButtonClick, which queues the window and reports the press. Removal,
 * whether by offer key or by a press on a once-only offer, ends in Remove. There the click
 * subscription moves to _retired instead of ending, because its handler may be the code that is
 * running, and it is let go at the next add or in Dispose.
 */
#include "ui/shop/offers/OfferGameplayHudController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/signals/SignalShowOffer.h"
#include "foundation/utils/DeferredSignal.h"
#include "platform/core/Log.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/widgets/Element.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/shop/offers/OfferController.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "OfferGameplayHudController";
}  // namespace

OfferGameplayHudController::OfferGameplayHudController(std::shared_ptr<GameplayHudView> view,
                                                       std::shared_ptr<IFactory<OfferSidebarItemView>> factory,
                                                       std::shared_ptr<engine::IApplication> application,
                                                       std::shared_ptr<IIconsDatabase> iconsDatabase,
                                                       std::shared_ptr<IPopUpQueueService> popUpQueue,
                                                       std::shared_ptr<IAnalyticsWrapper> analytics)
    : _view(std::move(view)),
      _factory(std::move(factory)),
      _application(std::move(application)),
      _iconsDatabase(std::move(iconsDatabase)),
      _popUpQueue(std::move(popUpQueue)),
      _analytics(std::move(analytics)) {}

void OfferGameplayHudController::AddOfferButton(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) {
    // Handlers parked by earlier removals are let go here, so the list only grows between two
    // adds.
    _retired.clear();
    std::shared_ptr<OfferSidebarItemView> button = _factory->Create();
    if (!button) {
        core::Log::Error(Tag, "No side-bar button could be made for offer " + offer.Key);
        return;
    }
    // RemoveOfferButton finds the button by this key later.
    button->Key = offer.Key;
    // Each button's mark is named after its offer, so that a scripted session finds that one.
    // It is a mark only: the buttons come and go, and no tutorial points at them.
    button->Button.GetNode().AddComponent<ui::Element>().Name = ElementName(offer.Key);
    button->Root().SetParent(&_view->OfferSidebarItemsCollectionView, false);
    button->Show();
    // A missing icon costs only the picture. The button is already on screen but not yet in
    // _entries, so an exception leaving here would strand it with no click and no way to remove
    // it.
    try {
        button->Icon.Sprite = _iconsDatabase->Get(offer.Icon).Name;
    } catch (const std::exception& error) {
        core::Log::Error(Tag, "No icon " + offer.Icon + ": " + error.what());
    }

    auto entry = std::make_unique<Entry>();
    entry->View = button;
    const bool timer = offer.SidebarSettings.IsSidebarButtonTimer;
    button->Timer.SetActive(timer);
    if (timer) {
        // The countdown handler holds a plain pointer and so does not keep the view alive; Remove
        // ends the countdown before it destroys the button.
        OfferSidebarItemView* view = button.get();
        entry->Countdown = timeLeft.Subscribe([view](const int64_t& seconds) {
            // Values below 1 are skipped, so after a tick of 1 the label stays at "0:0:1" until
            // the button is removed.
            if (seconds >= 1) view->TimerText->SetText(OfferController::ClockText(seconds));
        });
    }
    const OfferSidebarItemView* key = button.get();
    // The offer and the time stream are captured as copies, since the handler outlives the
    // arguments of this call. The view is passed on only as an identity for Remove.
    entry->Click = SubscribeClick(button->Button, [this, offer, timeLeft, key] {
        OnButtonClick(offer, timeLeft, key);
    });
    _entries.push_back(std::move(entry));
}

void OfferGameplayHudController::OnButtonClick(const OfferSettingsVo& offer, const rx::Observable<int64_t>& timeLeft,
                                               const OfferSidebarItemView* button) {
    _popUpQueue->AddPopUp(OfferController::WindowName, DeferredSignal::Of(SignalShowOffer(offer, timeLeft)));
    _analytics->Event(EventKey::OfferButtons, AnalyticsParameters{{"sidebar", offer.Key}});
    // Last: taking the button away ends the subscription that is running this handler.
    if (offer.SidebarSettings.IsShownOnceInSidebar) Remove(button);
}

void OfferGameplayHudController::RemoveOfferButton(const std::string& offerKey) {
    // Only the first match goes, which is the oldest button should two share a key. An unknown key
    // is ignored without a log entry.
    const auto it = std::find_if(_entries.begin(), _entries.end(),
                                 [&offerKey](const auto& entry) { return entry->View->Key == offerKey; });
    if (it == _entries.end()) return;
    Remove((*it)->View.get());
}

void OfferGameplayHudController::Remove(const OfferSidebarItemView* button) {
    // Looked up by address rather than by key, so the pressed button itself is taken. The pointer
    // is compared and not followed, so one whose entry has gone merely ends in the warning.
    const auto it = std::find_if(_entries.begin(), _entries.end(),
                                 [button](const auto& entry) { return entry->View.get() == button; });
    if (it == _entries.end()) {
        core::Log::Warning(Tag, "The side-bar button is gone already");
        return;
    }
    // The entry is moved out before the erase, which destroys its slot and invalidates the
    // iterator; the view and both subscriptions are still needed below.
    std::unique_ptr<Entry> entry = std::move(*it);
    _entries.erase(it);
    entry->Countdown.Dispose();
    // Moved, not disposed, because this call may come from inside that very click handler.
    _retired.push_back(std::move(entry->Click));
    _application->Destroy(entry->View->RootHandle());
}

void OfferGameplayHudController::Dispose() {
    _entries.clear();
    _retired.clear();
}

std::string OfferGameplayHudController::ElementName(const std::string& offerKey) { return "OfferSidebar_" + offerKey; }

std::vector<std::shared_ptr<OfferSidebarItemView>> OfferGameplayHudController::Buttons() const {
    std::vector<std::shared_ptr<OfferSidebarItemView>> buttons;
    buttons.reserve(_entries.size());
    for (const auto& entry : _entries) buttons.push_back(entry->View);
    return buttons;
}

}  // namespace tindrel
