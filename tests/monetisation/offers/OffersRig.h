#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/locations/CurrentLocationHolder.h"
#include "foundation/content/offers/DependentOffersDatabase.h"
#include "foundation/content/offers/InAppDatabase.h"
#include "foundation/content/offers/OfferSettingsDatabase.h"
#include "foundation/interfaces/IInAppOffersCategoryController.h"
#include "foundation/interfaces/IOfferGameplayHudController.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/offers/IDependentOfferHandler.h"
#include "foundation/offers/OfferLeftTimeVo.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalPaymentInitialized.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/storage/DataService.h"
#include "monetisation/offers/DependentOfferService.h"
#include "monetisation/offers/OfferCollectionListener.h"
#include "monetisation/offers/OfferDisplayService.h"
#include "monetisation/offers/OfferService.h"
#include "monetisation/offers/conditions/CatLevelOfferConditionStrategy.h"
#include "monetisation/offers/conditions/LocationLevelOfferConditionStrategy.h"
#include "monetisation/offers/conditions/ProfileLevelOfferConditionStrategy.h"
#include "platform/di/Container.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/rx/Scheduler.h"
#include "tests/support/economy/RecordingPopUpQueue.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {

// What a view was handed: the offer key and the last seconds left it heard
// (-1 while it heard none).
struct ShownOffer {
    std::string Key;
    // Shared rather than held by value, because the subscription made in Show writes to the same
    // cell. The record is returned and then moved into a vector after subscribing, and a callback
    // holding the address of a plain member would go on writing to the old place.
    std::shared_ptr<int64_t> TimeLeft = std::make_shared<int64_t>(-1);
    rx::Disposable Subscription;
};

inline ShownOffer Show(const OfferSettingsVo& offer, const rx::Observable<int64_t>& timeLeft) {
    ShownOffer shown;
    shown.Key = offer.Key;
    // The callback holds its own pointer to the cell, so the cell lives as long as either the
    // record or the callback does. Only the newest value is kept: after 10, 9 and 8 the record
    // reads 8.
    shown.Subscription = timeLeft.Subscribe([left = shown.TimeLeft](const int64_t& value) { *left = value; });
    return shown;
}

// Keys come out in the order of the Add calls, and an offer added twice appears twice.
inline std::vector<std::string> KeysOf(const std::vector<ShownOffer>& shown) {
    std::vector<std::string> keys;
    for (const auto& offer : shown) keys.push_back(offer.Key);
    return keys;
}

class RecordingShopOffers final : public IInAppOffersCategoryController {
public:
    void AddOfferItem(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) override {
        Shown.push_back(Show(offer, timeLeft));
    }
    // A removal is noted in its own list and does not erase the entry from Shown. Shown therefore
    // tells what was ever added, and a test about what is still visible has to look at both lists.
    void RemoveOfferItem(const std::string& offerKey) override { Removed.push_back(offerKey); }
    std::vector<ShownOffer> Shown;
    std::vector<std::string> Removed;
};

class RecordingSidebarOffers final : public IOfferGameplayHudController {
public:
    void AddOfferButton(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) override {
        Shown.push_back(Show(offer, timeLeft));
    }
    void RemoveOfferButton(const std::string& offerKey) override { Removed.push_back(offerKey); }
    std::vector<ShownOffer> Shown;
    std::vector<std::string> Removed;
};

class RecordingHangarOffers final : public IDependentOfferHandler {
public:
    // The rig hands this recorder to DependentOfferService as its only handler, so HangarSlot is
    // the one dependent type that has a view in these tests.
    EDependentOfferType Type() const override { return EDependentOfferType::HangarSlot; }
    void AddOfferItem(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) override {
        Shown.push_back(Show(offer, timeLeft));
    }
    // This interface passes the whole offer on removal where the other two pass a key. Keeping
    // just the key lets the three Removed lists be compared alike.
    void RemoveOfferItem(const OfferSettingsVo& offer) override { Removed.push_back(offer.Key); }
    std::vector<ShownOffer> Shown;
    std::vector<std::string> Removed;
};

class RecordingStore final : public IPaymentService {
public:
    // The purchase ends here: nothing is reported back to the caller, so buying through this store
    // never leads to a completed purchase by itself.
    void BuyProduct(const std::string& productId) override { Bought.push_back(productId); }
    StoreProductMetadata GetPrice(const std::string& productId) override {
        StoreProductMetadata metadata;
        // The price text is the same whatever the id, known or not, and the title repeats the id,
        // so a test can tell which product was asked for.
        metadata.LocalizedPriceString = "1.99";
        metadata.IsoCurrencyCode = "EUR";
        metadata.LocalizedTitle = productId;
        return metadata;
    }
    std::vector<std::string> Bought;
};

// An offer row: shown in the shop and the side bar unless told otherwise.
inline OfferSettingsVo MakeOffer(std::string key, EOfferType type = EOfferType::Constant, int64_t duration = 0) {
    OfferSettingsVo offer;
    offer.Key = std::move(key);
    offer.Type = type;
    offer.Duration = duration;
    offer.ShopSettings.IsShopItem = true;
    offer.SidebarSettings.IsSidebarButton = true;
    return offer;
}

// The value is text whatever the kind of condition, so a level of five is passed as "5".
inline AppearanceConditionVo Condition(EOfferAppearanceCondition kind, std::string value) {
    AppearanceConditionVo condition;
    condition.Key = kind;
    condition.Value = std::move(value);
    return condition;
}

// The four offer services over recording views, a manual server clock and
// in-memory preferences that a test may hand to the next rig, as a restart
// keeps the stored ones. Started with the backend's keys; the store reports
// itself ready with PaymentReady.
struct OffersRig {
    explicit OffersRig(std::vector<OfferSettingsVo> offers, std::vector<std::string> available,
                       std::shared_ptr<prefs::MemoryPlayerPrefs> keptPrefs = nullptr, int64_t nowSeconds = 1000,
                       std::vector<DependentOffersVo> dependencies = {})
        : Prefs(keptPrefs ? std::move(keptPrefs) : std::make_shared<prefs::MemoryPlayerPrefs>()) {
        // Signals are declared before any service is built, because the service, the strategies
        // and the listener are all handed the bus.
        DeclareProjectSignals(Project);
        DeclareGameSignals(Game);
        // Declared by the window framework in the game.
        if (!Game.Bus().IsDeclared<SignalWindowBack>()) Game.DeclareSignal<SignalWindowBack>();
        Clock->SetSeconds(nowSeconds);
        auto offerTable = std::make_shared<OfferSettingsDatabase>();
        offerTable->SetOfferSettingsVos(offers);
        // Each offer gets one product row, which ties its key to a store id: the offer "gem"
        // becomes ProductId "store.gem" with ProductKey "gem". The comma goes before every row but
        // the first, so an empty list still gives valid JSON. Keys are pasted in as they are and
        // must hold no quotes or backslashes.
        std::string products = R"({"_products": [)";
        for (size_t i = 0; i < offers.size(); ++i) {
            products += std::string(i ? "," : "") + R"({"ProductId": "store.)" + offers[i].Key +
                        R"(", "Type": 1, "Platform": 3, "Resolver": "NonConsumable", "ProductKey": ")" + offers[i].Key +
                        R"("})";
        }
        products += R"(], "_inappItems": []})";
        auto dependencyTable = std::make_shared<DependentOffersDatabase>();
        // Dependencies take the same route through JSON text. Just OfferKey and DependsOn are
        // taken from each given row; the type is written as 0 for all of them.
        std::string rows = R"({"_dependentOffersVos": [)";
        for (size_t i = 0; i < dependencies.size(); ++i) {
            rows += std::string(i ? "," : "") + R"({"OfferKey": ")" + dependencies[i].OfferKey + R"(", "DependsOn": ")" +
                    dependencies[i].DependsOn + R"(", "DependentOfferType": 0})";
        }
        rows += "]}";
        Remote->Initialize();
        // The keys must be in the remote profile before Service->Initialize runs below, so that
        // the service starts with the backend's list already in place.
        Remote->Data()->AvailableOffers = std::move(available);

        // The build order follows the constructor arguments: Dependent takes Service, Display
        // takes Dependent, and Listener takes all three. Moving one up would hand a null pointer
        // to the next.
        Service = std::make_shared<OfferService>(Bus, Api, Store, InAppDatabase::ReadJson(products), offerTable, Remote,
                                                 Clock, Scheduler, Window);
        Dependent = std::make_shared<DependentOfferService>(DependentOffersDatabase::ReadJson(rows), Service,
                                                            std::vector<std::shared_ptr<IDependentOfferHandler>>{Hangar});
        Display = std::make_shared<OfferDisplayService>(Shop, Dependent, Sidebar, PopUps, Data, Clock);
        Strategies = {std::make_shared<CatLevelOfferConditionStrategy>(Bus, Profile),
                      std::make_shared<ProfileLevelOfferConditionStrategy>(Bus, Profile),
                      std::make_shared<LocationLevelOfferConditionStrategy>(Bus, Location)};
        // The strategies are kept by their abstract class, but the listener wants a vector of
        // interface pointers. One vector type does not convert to the other, so the iterator pair
        // builds a new one; both share the same strategy objects.
        Listener = std::make_shared<OfferCollectionListener>(
            Bus, Service, Display, Dependent,
            std::vector<std::shared_ptr<IOfferConditionStrategy>>(Strategies.begin(), Strategies.end()), Data, Clock);
        Service->Initialize();
        Listener->Initialize();
    }

    ~OffersRig() {
        // Disposal runs in the destructor's body, while every member is still alive. The listener
        // goes first because it was built on the service and the strategies.
        Listener->Dispose();
        Service->Dispose();
        for (const auto& strategy : Strategies) strategy->Dispose();
    }

    void PaymentReady() { Bus->Fire(SignalPaymentInitialized{}); }
    // One second of server time and of frames, the ticker's period.
    void Second() {
        // The clock moves before the scheduler runs, so a callback fired by this update already
        // reads the new second. Swapped, each countdown would be worked out from the time before.
        Clock->AdvanceSecond();
        Scheduler->Update(1.0f, 1.0f);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> keys;
        for (const auto& entry : Service->OfferCollection()) keys.push_back(entry->Offer.Key);
        return keys;
    }
    // A shown offer's countdown, or -1 when it hears none.
    int64_t ShopTimeLeft(const std::string& key) const {
        // The first match wins: if an offer was shown twice, the countdown of its earliest showing
        // is returned.
        for (const auto& shown : Shop->Shown) {
            if (shown.Key == key) return *shown.TimeLeft;
        }
        // A value of its own for a key the shop was never given, so a test can tell that from -1,
        // an offer shown without a countdown.
        return -2;
    }
    OfferLeftTimeVo Stored(std::string_view key) { return Data->GetObject<OfferLeftTimeVo>(key, OfferLeftTimeVo{}); }

    di::Container Project;
    di::Container& Game = Project.CreateChild();
    // The bus belongs to the container, so this pointer has a deleter that does nothing; an
    // ordinary one would destroy the bus a second time. It may be used only while Project lives,
    // which is why Project is declared first and so destroyed last.
    std::shared_ptr<di::SignalBus> Bus{std::shared_ptr<di::SignalBus>(&Game.Bus(), [](di::SignalBus*) {})};
    std::shared_ptr<prefs::MemoryPlayerPrefs> Prefs;
    // Built from Prefs, so it must stay declared after it: members are initialised in order of
    // declaration, whatever order the constructor lists.
    std::shared_ptr<DataService> Data = std::make_shared<DataService>(Prefs);
    std::shared_ptr<ManualTimeProvider> Clock = std::make_shared<ManualTimeProvider>();
    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<RecordingStore> Store = std::make_shared<RecordingStore>();
    std::shared_ptr<RemoteProfile> Remote = std::make_shared<RemoteProfile>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<WindowState> Window = std::make_shared<WindowState>();
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<CurrentLocationHolder> Location = std::make_shared<CurrentLocationHolder>();
    std::shared_ptr<RecordingShopOffers> Shop = std::make_shared<RecordingShopOffers>();
    std::shared_ptr<RecordingSidebarOffers> Sidebar = std::make_shared<RecordingSidebarOffers>();
    std::shared_ptr<RecordingHangarOffers> Hangar = std::make_shared<RecordingHangarOffers>();
    std::shared_ptr<RecordingPopUpQueue> PopUps = std::make_shared<RecordingPopUpQueue>();
    std::shared_ptr<OfferService> Service;
    std::shared_ptr<DependentOfferService> Dependent;
    std::shared_ptr<OfferDisplayService> Display;
    std::vector<std::shared_ptr<AOfferConditionStrategy>> Strategies;
    std::shared_ptr<OfferCollectionListener> Listener;
};

}  // namespace tindrel::testing
