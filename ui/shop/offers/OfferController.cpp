/*
 * Shows one offer at a time and reports to analytics what the player does with it. SignalShowOffer
 * stores the offer in _offer and fills the view; the price, the rewards and the buttons then work
 * from that stored offer until the next signal replaces it. The buttons that leave and the
 * countdown's end go through CloseWindow, which refuses a one-time offer before it fires the back
 * signal. Show and Hide mark the ends of a visit, and Hide measures its length and stops the
 * countdown.
 */
#include "ui/shop/offers/OfferController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "economy/offline/EarningUtils.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/IOfferService.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalShowOffer.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "OfferController";
// The one reward key whose amount ItemValue converts before showing it; the comparison is exact,
// letter case included.
constexpr const char* TimeWarpKey = "TimeWarp";

// A localized format that does not take the argument is shown as it stands.
std::string FormatLocalized(const std::string& format, const std::string& argument) {
    try {
        return core::Format(format, {argument});
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, "The text \"" + format + "\" takes no argument as given: " + error.what());
        return format;
    }
}

}  // namespace

OfferController::OfferController(std::shared_ptr<OfferView> view, std::shared_ptr<di::SignalBus> signalBus,
                                 std::shared_ptr<IIconsDatabase> iconsDatabase,
                                 std::shared_ptr<ILocalizationProvider> localizationProvider,
                                 std::shared_ptr<IOfferService> offerService,
                                 std::shared_ptr<IOfferRewardService> offerRewards,
                                 std::shared_ptr<IAnalyticsWrapper> analytics,
                                 std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<PlayerProfile> profile,
                                 std::shared_ptr<IIncomeSettings> incomeSettings)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _iconsDatabase(std::move(iconsDatabase)),
      _localizationProvider(std::move(localizationProvider)),
      _offerService(std::move(offerService)),
      _offerRewards(std::move(offerRewards)),
      _analytics(std::move(analytics)),
      _scheduler(std::move(scheduler)),
      _profile(std::move(profile)),
      _incomeSettings(std::move(incomeSettings)) {}

void OfferController::Initialize() {
    _disposable += SubscribeTotal<SignalShowOffer>(*_signalBus, Tag,
                                                   [this](const SignalShowOffer& signal) { OnShowOffer(signal); });
    _disposable += SubscribeClick(View->BuyButton, [this] { OnBuyClick(); });
    _disposable += SubscribeClick(View->MissoutButton, [this] { ShowAlert("missout"); });
    _disposable += SubscribeClick(View->CloseButton, [this] { OnCloseButtonClick(); });
    // Confirming the alert is what gives up a one-time offer, since CloseWindow refuses it.
    _disposable += SubscribeClick(View->AlertButton, [this] { CloseWindow("missoutalertconfirm"); });
    _disposable += SubscribeClick(View->MissoutCancelButton, [this] { ShowContent(); });
    // Looked up once here, so the countdown does not search the localization at every tick.
    _timeLeftFormat = _localizationProvider->Find("Ui.Offer.TimeLeft");
    // Has to be read before the first offer arrives, because OnShowOffer overwrites the sprite and
    // falls back to this one.
    _defaultHeaderImage = View->HeaderImage.Sprite;
}

// The countdown is held apart from the other subscriptions because each offer replaces it, so it
// is released separately.
void OfferController::Dispose() {
    _countdown.Dispose();
    _disposable.Dispose();
}

// An empty result means no icon was found, and the caller picks the fallback: the header returns
// to its default picture, a reward row keeps the sprite it has.
std::string OfferController::Icon(const std::string& name) const {
    try {
        return _iconsDatabase->Get(name).Name;
    } catch (const std::exception& error) {
        core::Log::Error(Tag, "No icon " + name + ": " + error.what());
        return {};
    }
}

void OfferController::OnShowOffer(const SignalShowOffer& signal) {
    // The last offer's countdown stops first; one of its ticks could otherwise write into the new
    // offer's timer or close its window.
    _countdown.Dispose();
    // Stored before anything is filled in, because ShowPrice and ShowItems read the offer from
    // this field.
    _offer = signal.Offer;
    const OfferSettingsVo& offer = *_offer;
    View->CloseButton.Interactable = true;
    View->MissoutButton.Interactable = true;

    // An offer without a picture shows the screen's own, not the last offer's.
    const std::string icon = Icon(offer.Icon);
    View->HeaderImage.Sprite = icon.empty() ? _defaultHeaderImage : icon;
    View->Name->SetText(_localizationProvider->Find(offer.NameKey));
    ShowPrice();

    const bool oneTime = offer.Type == EOfferType::OneTime;
    View->Footer.SetActive(oneTime);
    if (oneTime) View->MissoutText->SetText(_localizationProvider->Find(offer.MissOutDescriptionKey));

    // A key made only of white space counts as no description, so the block is hidden and nothing
    // is looked up.
    const bool hasDescription = offer.DescriptionKey.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
    View->Description.SetActive(hasDescription);
    if (hasDescription) View->DescriptionText->SetText(_localizationProvider->Find(offer.DescriptionKey));

    const bool temporary = offer.Type == EOfferType::Temporary;
    View->Timer.SetActive(temporary);
    // Only a temporary offer subscribes to the time left, so only such an offer can close by
    // running out.
    if (temporary) _countdown = signal.TimeLeft.Subscribe([this](const int64_t& seconds) { OnTimerTick(seconds); });

    ShowItems();
}

void OfferController::ShowPrice() {
    const OfferSettingsVo& offer = *_offer;
    StoreProductMetadata metadata;
    try {
        metadata = _offerService->GetOfferMetadata(offer.Key);
    } catch (const std::exception& error) {
        // The rest of the offer is still shown; only its price is not known.
        core::Log::Warning(Tag, "No store price for offer " + offer.Key + ": " + error.what());
        View->Price->SetText("");
        View->DiscountContainer.SetActive(false);
        View->OldPriceContainer.SetActive(false);
        return;
    }
    // A store answer without a currency code still shows its price, just with no code after it.
    const std::string iso = metadata.IsoCurrencyCode.value_or("");
    const double price = metadata.LocalizedPrice;
    const bool discounted = offer.Discount != 0;
    // A discount of 0 hides both containers, 25 shows both, and 100 shows the percentage without
    // an old price.
    View->DiscountContainer.SetActive(discounted);
    View->OldPriceContainer.SetActive(discounted && offer.Discount < 100);
    if (discounted) View->Discount->SetText(core::Format("{0}% Off", {offer.Discount}));
    // All off leaves no price to go back from: the offer is free.
    if (offer.Discount >= 100) {
        View->Price->SetText(_localizationProvider->Find("Ui.Offer.Free"));
        return;
    }
    // The store's price is taken as the one after the discount; the old price is worked back from
    // it.
    View->Price->SetText(PriceText(price, iso));
    if (discounted) View->OldPrice->SetText(core::Format("{0} {1}", {OldPrice(price, offer.Discount), iso}));
}

void OfferController::ShowItems() {
    // Without this the rewards of the previous offer would stay above the new ones.
    View->Items.Clear();
    for (const OfferItemVo& item : _offer->Items) {
        // A reward whose amount the tables cannot give is left out, not shown as nothing.
        std::string value;
        // The amount is worked out before a row is added, so a failure leaves no half-filled row
        // behind and the loop goes on with the next reward.
        try {
            value = ItemValue(item);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, "No amount for reward " + item.Key + " of offer " + _offer->Key + ": " + error.what());
            continue;
        }
        std::shared_ptr<OfferItemView> row = View->Items.AddItem();
        if (const std::string icon = Icon(item.Icon); !icon.empty()) row->Icon.Sprite = icon;
        row->Value->SetText(FormatLocalized(_localizationProvider->Find(item.DescriptionKey), value));
    }
}

// Most rewards show their amount as a plain number. For the TimeWarp key the amount is instead the
// input to an earnings calculation using the profile and the income settings, and that result is
// shown in the short form with a suffix.
std::string OfferController::ItemValue(const OfferItemVo& item) {
    const int64_t amount = _offerRewards->GetOfferIterRewardAmount(item);
    if (item.Key != TimeWarpKey) return std::to_string(amount);
    return SIUtils::GetValueWithSuffix(
        EarningUtils::GetOffersTimeWrap(*_profile, *_incomeSettings, static_cast<float>(amount)));
}

std::string OfferController::PriceText(double amount, const std::string& isoCode) {
    // Whole cents: a price is never shown with the float's stray digits.
    const auto cents = static_cast<int64_t>(std::llround(amount * 100.0));
    // The whole part and the cents are written separately and a last zero is dropped: 4.99 becomes
    // 499 cents and reads 4.99, 4.50 reads 4.5, and 5.00 reads 5.
    std::string text = std::to_string(cents / 100);
    if (const int64_t rest = std::llabs(cents % 100); rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return core::Format("{0} {1}", {text, isoCode});
}

// Returns whole currency units. For a price of 7.49 at 25% off, 749 cents are divided by a share
// of 75: (749 + 74) / 75 = 10, where the plain quotient 9.99 would be cut to 9.
int64_t OfferController::OldPrice(double price, int32_t discount) {
    const auto cents = static_cast<int64_t>(std::llround(price * 100.0));
    const int64_t share = 100 - discount;
    // Keeps the division below from meeting a zero or negative share; ShowPrice already returns
    // earlier for discounts of 100 and more.
    if (share <= 0) return 0;
    // price / share * 100 in units is cents / share; rounded up.
    return cents >= 0 ? (cents + share - 1) / share : cents / share;
}

// The parts are not padded and the hours do not wrap into days: 3725 seconds read 1:2:5, and 90000
// read 25:0:0.
std::string OfferController::ClockText(int64_t seconds) {
    return core::Format("{0}:{1}:{2}", {seconds / 3600, seconds / 60 % 60, seconds % 60});
}

void OfferController::OnTimerTick(int64_t seconds) {
    if (seconds > 0) {
        View->TimerText->SetText(FormatLocalized(_timeLeftFormat, " " + ClockText(seconds)));
        return;
    }
    // Stopped before closing, so a further tick at zero cannot close the window a second time.
    _countdown.Dispose();
    CloseWindow("timerfinish");
}

void OfferController::OnBuyClick() {
    if (!_offer) {
        core::Log::Warning(Tag, "Buy with no offer shown: nothing bought");
        return;
    }
    // Starts the purchase and leaves the window open. The click is reported after this call, so an
    // exception from it means no report.
    _offerService->BuyProduct(_offer->Key);
    ReportButton("buyclick");
}

void OfferController::OnCloseButtonClick() {
    // Closing a one-time offer first brings up the alert; the offer is not refused until the
    // player confirms there.
    if (_offer && _offer->Type == EOfferType::OneTime) {
        ShowAlert("close");
        return;
    }
    CloseWindow("close");
}

// Swaps the offer for the alert inside the same window. The event key records which button led
// here, missout or close.
void OfferController::ShowAlert(const std::string& eventKey) {
    View->Content.SetActive(false);
    View->Alert.SetActive(true);
    ReportButton(eventKey);
}

void OfferController::ShowContent() {
    View->Content.SetActive(true);
    View->Alert.SetActive(false);
    ReportButton("missoutalertcancel");
}

void OfferController::CloseWindow(const std::string& eventKey) {
    // The refusal comes before the back signal, while the window is still up. Other offer types
    // are left untouched and may be shown again.
    if (_offer && _offer->Type == EOfferType::OneTime) _offerService->RefuseOffer(_offer->Key);
    _signalBus->Fire(SignalWindowBack());
    // Puts the content back in place of the alert, so the next showing does not begin with the
    // alert.
    ShowContent();
    ReportButton(eventKey);
}

// The offer's key serves as the parameter name and the button as its value, so with no offer there
// is nothing to report under.
void OfferController::ReportButton(const std::string& eventKey) {
    if (!_offer) return;
    _analytics->Event(EventKey::OfferWindowButtons, AnalyticsParameters{{_offer->Key, eventKey}});
}

void OfferController::Show() {
    View->Show();
    // The window can be shown before any offer has arrived; the event then carries an empty key.
    const std::string key = _offer ? _offer->Key : std::string();
    _analytics->Event(EventKey::OfferState, AnalyticsParameters{{"opened", key}});
    // The whole seconds it stays open are counted from the clock at Hide, with no timer running meanwhile.
    _shownAt = _scheduler->Time();
}

void OfferController::Hide() {
    const std::string key = _offer ? _offer->Key : std::string();
    _analytics->Event(EventKey::OfferState, AnalyticsParameters{{"closed", key}});
    // A Hide with no Show before it counts as zero seconds, and the reset below makes a repeated
    // Hide do the same.
    const double open = _shownAt ? _scheduler->Time() - *_shownAt : 0.0;
    _shownAt.reset();
    // Only completed seconds count, so 12.9 becomes 12, and a clock that went backwards gives 0
    // instead of a negative time.
    const auto watchingTime = static_cast<int64_t>(std::floor(std::max(0.0, open)));
    _analytics->Event(EventKey::OfferWatchingTime, AnalyticsParameters{{key, std::to_string(watchingTime)}});
    // A hidden window must not go on ticking, since the last tick would fire a back signal at
    // whatever is open then. A new countdown starts only with the next SignalShowOffer.
    _countdown.Dispose();
    View->Hide();
}

}  // namespace tindrel
