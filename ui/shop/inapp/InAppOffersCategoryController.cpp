/*
 * Turns each offer it is given into one shop row and holds the row in _rows until the offer is
 * removed. AddOfferItem creates the view and passes it to FillRow, which sets texts, price, buy
 * button and countdown and then calls AddRewardLines for the contents of the offer. If filling
 * throws, DropRow undoes the row just added. A row owns the subscriptions that write to its views,
 * so ending the row ends them too. Standard exceptions from adding, removing or clicking are
 * logged here and do not reach the caller.
 */
#include "ui/shop/inapp/InAppOffersCategoryController.h"

#include <exception>
#include <utility>

#include "economy/offline/EarningUtils.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/IShopIconsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/IOfferService.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalShowOffer.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "ui/shop/inapp/InAppCategoryControllers.h"
#include "ui/shop/offers/OfferController.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "InAppOffersCategoryController";
constexpr const char* ShopWindow = "InappWindow";
constexpr const char* TimeWarpKey = "TimeWarp";

// Throws with the parameter's name when a dependency is null, so a missing one shows up at
// construction and not at its first use.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
    if (!value) core::ThrowArgumentNullException(name);
    return value;
}

}  // namespace

InAppOffersCategoryController::InAppOffersCategoryController(
    std::shared_ptr<InappView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IIconsDatabase> iconsDatabase, std::shared_ptr<IShopIconsDatabase> shopIconsDatabase,
    std::shared_ptr<ILocalizationProvider> localization, std::shared_ptr<IFactory<OfferShopRewardView>> rewardFactory,
    std::shared_ptr<IOfferService> offerService, std::shared_ptr<IOfferRewardService> offerRewardService,
    std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IIncomeSettings> incomeSettings,
    std::shared_ptr<IAnalyticsWrapper> analytics)
    : AInAppCategoryController(std::move(view), std::move(signalBus)),
      _iconsDatabase(Required(std::move(iconsDatabase), "iconsDatabase")),
      _shopIconsDatabase(Required(std::move(shopIconsDatabase), "shopIconsDatabase")),
      _localization(Required(std::move(localization), "localization")),
      _rewardFactory(Required(std::move(rewardFactory), "rewardFactory")),
      _offerService(Required(std::move(offerService), "offerService")),
      _offerRewardService(Required(std::move(offerRewardService), "offerRewardService")),
      _profile(Required(std::move(profile), "profile")),
      _incomeSettings(Required(std::move(incomeSettings), "incomeSettings")),
      _analytics(Required(std::move(analytics), "analytics")) {}

void InAppOffersCategoryController::OnDisposed() {
    // Ends the countdowns and the shop-open listeners only; the rows stay in _rows and their views
    // in the collection.
    for (const auto& row : _rows) row->Subscriptions.Dispose();
}

// An offer that cannot be shown leaves no half-filled row behind.
void InAppOffersCategoryController::AddOfferItem(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) {
    try {
        const EShopCategory category = offer.ShopSettings.ShopCategory;
        // The result is not used. Looking the section up before a view is created means that a
        // lookup that throws leaves nothing to undo.
        _view->GetCategory(category);
        auto row = std::make_unique<Row>();
        row->View = _view->OfferItems.AddItem();
        // Listed before it is filled because DropRow works by index. The Row lives on the heap, so
        // references to it stay valid when the vector grows.
        _rows.push_back(std::move(row));
        try {
            FillRow(*_rows.back(), offer, category, std::move(timeLeft));
        } catch (...) {
            // The new row is the last one. The exception goes on to the outer handler, which logs
            // it with the offer's key.
            DropRow(_rows.size() - 1);
            throw;
        }
    } catch (const std::exception& error) {
        core::Log::Error(Tag, "Offer " + offer.Key + " is not shown in the shop: " + error.what());
    }
}

void InAppOffersCategoryController::FillRow(Row& row, const OfferSettingsVo& offer, EShopCategory category,
                                            rx::Observable<int64_t> timeLeft) {
    OfferShopItemView& view = *row.View;
    view.Key = offer.Key;
    view.Image.Sprite = _shopIconsDatabase->Get(offer.Icon).Name;
    view.Name->SetText(_localization->Find(offer.NameKey));

    const StoreProductMetadata price = _offerService->GetOfferMetadata(offer.Key);
    // The currency code is optional. A price of 4.99 with USD reads "4.99 USD"; without a code
    // only the price and the space are left.
    const std::string currency = price.IsoCurrencyCode.value_or("");
    view.Price->SetText(core::Format("{0} {1}", {price.LocalizedPrice, currency}));
    // A discount of 30 shows "30% Off" and the old price; 0 hides both containers and leaves their
    // texts untouched.
    const bool discounted = offer.Discount != 0;
    view.DiscountContainer.SetActive(discounted);
    view.OldPriceContainer.SetActive(discounted);
    if (discounted) {
        view.Discount->SetText(core::Format("{0}% Off", {offer.Discount}));
        view.OldPrice->SetText(
            OfferOldPriceText(price.LocalizedPrice, offer.Discount, currency, _localization->Find("Ui.Button.Free")));
    }

    NameRowElement(view.BuyButton.GetNode(), "OfferShopItemBuy:" + offer.Key);
    // The lambda keeps its own copies of the offer and the countdown, because the caller's offer
    // is a reference that may be gone by the time the player clicks. Only the controller is held
    // by plain pointer.
    view.Listen([this, offer, timeLeft] {
        try {
            OnBuyButtonClick(offer, timeLeft);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, "Offer " + offer.Key + " was not opened: " + error.what());
        }
    });

    // Other offer types hide the timer and do not subscribe here, though their timeLeft is still
    // handed to the offer window on a click.
    const bool temporary = offer.Type == EOfferType::Temporary;
    view.TimerContainer.SetActive(temporary);
    if (temporary) {
        // A plain pointer is enough: the row shares ownership of the view and also holds this
        // subscription, and DropRow disposes the subscription before it lets the view go.
        OfferShopItemView* target = &view;
        row.Subscriptions += timeLeft.Subscribe([target](const int64_t& seconds) {
            // A finished countdown hides the row until the offer service takes the offer away.
            if (seconds <= 0) {
                // Hiding does not remove the row: it stays in _rows, and RemoveOfferItem can still
                // find it by its key.
                target->Root().SetActive(false);
                return;
            }
            target->SetTimer(seconds);
        });
    }

    // The row joins its section with its own texts already set, and the section is switched on
    // last, once the reward lines are in place too.
    ShopCategoryCollectionVo& section = _view->GetCategory(category);
    view.Root().SetParent(section.CollectionTransform, false);
    AddRewardLines(row, offer);
    SetCategoryActive(category);
}

void InAppOffersCategoryController::OnBuyButtonClick(const OfferSettingsVo& offer,
                                                     const rx::Observable<int64_t>& timeLeft) {
    // The offer is sent before the window is opened, so a listener that fills the window from this
    // signal has its data first. The analytics event comes last and is not recorded if either
    // signal throws.
    _signalBus->Fire(SignalShowOffer(offer, timeLeft));
    // Straight away, over the shop: the player asked for this offer.
    _signalBus->Fire(SignalWindowOpen(std::string(OfferController::WindowName)));
    _analytics->Event(EventKey::OfferButtons, AnalyticsParameters{{"shop", offer.Key}});
}

// Adds one line per item, in the offer's order. An exception here passes through FillRow to
// AddOfferItem, which drops the whole row, so an offer is not shown with only some of its rewards.
void InAppOffersCategoryController::AddRewardLines(Row& row, const OfferSettingsVo& offer) {
    for (const OfferItemVo& item : offer.Items) {
        std::shared_ptr<OfferShopRewardView> line = _rewardFactory->Create();
        if (!line) core::ThrowInvalidOperationException("[InAppOffersCategoryController] No reward line was made");
        line->Root().SetParent(&row.View->Items, false);
        line->Show();
        // The row shares ownership of the line, which keeps the plain pointer in the listener
        // below valid for as long as the row's subscriptions run.
        row.Rewards.push_back(line);
        line->Icon.Sprite = _iconsDatabase->Get(item.Icon).Name;
        const std::string description = _localization->Find(item.DescriptionKey);
        const int64_t amount = _offerRewardService->GetOfferIterRewardAmount(item);
        // For an ordinary item the localized description is itself the format: "x{0}" with an
        // amount of 500 reads "x500". A time warp needs its amount turned into coins first.
        if (item.Key != TimeWarpKey) {
            line->Value->SetText(core::Format(description, {std::to_string(amount)}));
            continue;
        }
        // A time warp is worth what the board earns now: written again each time the shop opens.
        line->Value->SetText(TimeWarpText(description, amount));
        OfferShopRewardView* target = line.get();
        // Description and amount are kept as first read; only the coin value is worked out again.
        // The listener belongs to the row, so a removed offer stops reacting to windows.
        row.Subscriptions += _signalBus->Subscribe<SignalWindowOpen>(
            [this, target, description, amount](const SignalWindowOpen& signal) {
                // The signal also comes for other windows. Either field naming the shop is enough;
                // the line is left alone only when both differ.
                if (signal.WindowType != ShopWindow && signal.Name != ShopWindow) return;
                try {
                    target->Value->SetText(TimeWarpText(description, amount));
                } catch (const std::exception& error) {
                    core::Log::Error(Tag, std::string("A time warp line was not updated: ") + error.what());
                }
            });
    }
}

// The amount of a time warp item is a number of hours. It is converted to coins from the profile
// and income settings as they stand at the call, then shortened with a suffix to fit the line.
std::string InAppOffersCategoryController::TimeWarpText(const std::string& description, int64_t hours) {
    const mpz_class coins = EarningUtils::GetOffersTimeWrap(*_profile, *_incomeSettings, static_cast<float>(hours));
    return core::Format(description, {SIUtils::GetValueWithSuffix(coins)});
}

// The index must be valid, and the indexes of later rows move down by one. The local pointer keeps
// the row and its view alive to the end of the method, after the list has let go of them.
// Subscriptions end before the view is detached, so no countdown writes to a row on its way out.
void InAppOffersCategoryController::DropRow(std::size_t index) {
    std::unique_ptr<Row> row = std::move(_rows[index]);
    _rows.erase(_rows.begin() + static_cast<std::ptrdiff_t>(index));
    row->Subscriptions.Dispose();
    // Out of its section at once, so that the section counts its rows without it
    // while the node waits for the end of the frame to be destroyed.
    row->View->Root().SetParent(nullptr, false);
    _view->OfferItems.RemoveItem(row->View);
}

// Compares with the key FillRow stored in the view and removes the first match only. AddOfferItem
// does not look for a key already shown, so two rows may share one, and each call then takes the
// earlier.
void InAppOffersCategoryController::RemoveOfferItem(const std::string& offerKey) {
    try {
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            if (_rows[i]->View->Key != offerKey) continue;
            DropRow(i);
            // Has to follow DropRow, which takes the view out of its section; before that the
            // section would still count the row. Returning right after also avoids going on with
            // shifted indexes.
            CheckCategoryActivity();
            return;
        }
        core::Log::Warning(Tag, "Offer with key " + offerKey + " not found: nothing removed");
    } catch (const std::exception& error) {
        core::Log::Error(Tag, "Offer " + offerKey + " was not taken out of the shop: " + error.what());
    }
}

}  // namespace tindrel
