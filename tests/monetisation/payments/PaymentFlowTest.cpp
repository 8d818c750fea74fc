/*
 * Tests the payment path from a purchase call to the credit, with the scene's container, billing
 * store and checkout driven by scripted answers and hand-run frames. The fixture binds the rig's
 * services into Scene and installs the payments; a test then calls Start, buys through Payments,
 * and lets Frames deliver the answers. Results are read from three places: the requests sent, the
 * recorded credits, and the signal log. The last two tests leave the scene out and drive
 * PaymentService and NonConsumableResolver directly. Scripts that concern the store's start have
 * to be set before Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/content/offers/InAppDatabase.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalPaymentFailInitialized.h"
#include "foundation/signals/SignalPaymentInitialized.h"
#include "foundation/signals/SignalPurchaseOfferSuccess.h"
#include "monetisation/payments/IPayment.h"
#include "monetisation/payments/NonConsumableResolver.h"
#include "monetisation/payments/PaymentInstaller.h"
#include "monetisation/payments/PaymentService.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/json/JsonText.h"
#include "platform/rx/Scheduler.h"
#include "platform/sdk/billing/BillingStore.h"
#include "platform/web/FakeWebRequestService.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/foundation/FakeSaveServices.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"
#include "webapi/api/ValtorApi.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel::testing {
namespace {

// Three rows share platform 3 and name a different resolver each, so each kind of product has one
// example. The row pack.ios differs by its platform, 4, and serves to show that such rows are left
// out. Only pack.small has an item row, whose price of 1.49 is the figure the first test expects
// back.
constexpr const char* Catalogue = R"({
  "_products": [
    {"ProductId": "pack.small", "Type": 0, "Platform": 3, "Resolver": "Consumable", "ProductKey": "small"},
    {"ProductId": "offer.starter", "Type": 1, "Platform": 3, "Resolver": "NonConsumable", "ProductKey": "starter"},
    {"ProductId": "member.gold", "Type": 2, "Platform": 3, "Resolver": "Subscription", "ProductKey": "Gold"},
    {"ProductId": "pack.ios", "Type": 0, "Platform": 4, "Resolver": "Consumable", "ProductKey": "ios"}
  ],
  "_inappItems": [
    {"ProductId": "pack.small", "Platform": 3, "Icon": "v1", "Reward": 100, "Price": 1.49, "Discount": 0}
  ]
})";

constexpr const char* PurchaseUrl = "https://backend.invalid/store/purchase";

// The game scene's payments over the real billing store and checkout, on the
// backend rig's scripted transport and timers; the backend calls the
// resolvers make are recorded.
class PaymentFlowTest : public ::testing::Test {
public:
    // TEST_F builds a fixture without arguments, so the usual signed-in state is the default. The
    // other constructor lets a derived fixture choose the signed-out state before anything is
    // bound.
    PaymentFlowTest() : PaymentFlowTest(true) {}
    explicit PaymentFlowTest(bool signIn) {
        if (signIn) {
            Rig.SignIn();
        } else {
            Rig.StartSignedOut();
        }
        DeclareProjectSignals(Scene);
        DeclareGameSignals(Scene);
        Scene.Bind<ValtorApi>().FromInstance(Rig.Api);
        Scene.Bind<WebApiSettings>().FromInstance(std::make_shared<WebApiSettings>(Rig.Assets.LoadSettings()));
        // The rig keeps ownership of the web service, so the container gets a pointer whose
        // deleter does nothing. This holds because Rig is declared before Scene and therefore
        // outlives it.
        Scene.Bind<web::IWebRequestService>().FromInstance(
            std::shared_ptr<web::IWebRequestService>(Rig.Service.get(), [](web::IWebRequestService*) {}));
        Scene.Bind<rx::Scheduler>().FromInstance(Rig.Scheduler);
        Scene.Bind<IAnalyticsWrapper>().FromInstance(std::static_pointer_cast<IAnalyticsWrapper>(Rig.Analytics));
        Scene.Bind<IInAppDatabase>().FromInstance(
            std::static_pointer_cast<IInAppDatabase>(InAppDatabase::ReadJson(Catalogue)));
        // The delay of 5 seconds is what the subscription test below measures its frames against.
        auto settings = GameSettingsDatabase::ReadJson(R"({"setting": {"DelayRequestUpdateStatusAfterPurchase": 5}})");
        Scene.Bind<IGameSettingsDatabase>().FromInstance(std::static_pointer_cast<IGameSettingsDatabase>(settings));
        Scene.Bind<IOfferRewardService>().FromInstance(std::static_pointer_cast<IOfferRewardService>(Offers));
        Scene.Bind<IValtorApiManager>().FromInstance(std::static_pointer_cast<IValtorApiManager>(Api));
        PaymentInstaller payments;
        Scene.Install(payments);
        // The recorder is attached before the scene starts; attached later, it would miss the
        // signals of the store's own start.
        Signals = std::make_unique<RecordingSignalLog>(*Scene.Resolve<di::SignalBus>());
        Signals->Record<SignalPaymentInitialized>("initialized")
            .Record<SignalPaymentFailInitialized>("failed to initialize")
            .Record<SignalGameplayNotification>("toast", [](const auto& s) { return s.Message; })
            .Record<SignalPurchaseOfferSuccess>("offer bought", [](const auto& s) { return s.ProductKey; });
        // By default the backend accepts a purchase: status 0 together with a purchase id. A test
        // that wants another outcome scripts it over this one.
        Answer(R"({"Status":0,"PurchaseId":"17"})");
    }

    void Start() {
        Scene.Start();
        Frames();
    }
    // The default is three frames of 0.02 seconds, 0.06 in all: enough for the store and the
    // backend to answer, yet far below the 5-second delay, so ordinary waiting does not set off
    // that timer.
    void Frames(int count = 3, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) Rig.Frame(seconds);
    }
    void Answer(const std::string& body) { Rig.Fake->When(web::WebMethod::Put, PurchaseUrl).Reply(200, body); }
    IPaymentService& Payments() { return *Scene.Resolve<IPaymentService>(); }
    sdk::BillingStore& Store() { return *Scene.Resolve<sdk::BillingStore>(); }
    std::vector<web::WebRequest> Purchases() {
        std::vector<web::WebRequest> sent;
        for (const auto& request : Rig.Fake->Requests()) {
            // Tests for a prefix, since rfind from position 0 can match only at the start. The
            // address sent carries a query after the path, so comparing for equality would find
            // nothing.
            if (request.Url.rfind(PurchaseUrl, 0) == 0) sent.push_back(request);
        }
        return sent;
    }
    // What the game credited or asked for after a purchase.
    std::vector<std::string> Credits() {
        // The list is grouped by kind, not by time: all token validations come first, then the
        // offers. It also grows over the whole test, so an empty list means that nothing has been
        // credited since the fixture was built.
        std::vector<std::string> credits;
        for (std::size_t i = 0; i < Api->Count("TokenValidation"); ++i) credits.push_back("token validation");
        for (const auto& key : Offers->CreditedOffers) credits.push_back("offer " + key);
        return credits;
    }

    FacadeRig Rig;
    di::Container Scene;
    std::shared_ptr<RecordingOfferRewards> Offers = std::make_shared<RecordingOfferRewards>();
    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    std::unique_ptr<RecordingSignalLog> Signals;
};

TEST_F(PaymentFlowTest, TheCompositionValidatesAndTheStoreStartsAfterTheScene) {
    EXPECT_NO_THROW(Scene.Validate());
    // The scene is started without running frames, which leaves the store in the state between
    // start and ready that the next checks need.
    Scene.Start();
    // Not initialised yet: a purchase is refused with the toast and reaches no store; prices are empty.
    Payments().BuyProduct("pack.small");
    EXPECT_FALSE(Payments().GetPrice("pack.small").LocalizedPriceString.has_value());
    Frames();
    // The order of the lines matters: the toast stands before "initialized", which proves that the
    // refused purchase came while the store was still starting. That purchase is not kept for
    // later either, as no request follows.
    EXPECT_EQ(Signals->Lines, (std::vector<std::string>{"toast(Purchase.NotInitialized)", "initialized"}));
    EXPECT_TRUE(Purchases().empty());

    const StoreProductMetadata price = Payments().GetPrice("pack.small");
    EXPECT_EQ(price.LocalizedPriceString, "$1.49");
    EXPECT_EQ(price.IsoCurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(price.LocalizedPrice, 1.49);
    // Only the Android rows go to the store.
    EXPECT_EQ(Store().FindProduct("pack.ios"), nullptr);
    EXPECT_FALSE(Payments().GetPrice("pack.other").LocalizedPriceString.has_value());
}

TEST_F(PaymentFlowTest, APackIsCreditedByTheBackendAndItsBalanceReadBackBeforeNothingElse) {
    // Capturing begins before the start and the purchase, so the checks at the end cover
    // everything logged on the way.
    core::LogCapture log;
    Start();
    Payments().BuyProduct("pack.small");
    // The request is already out when BuyProduct returns, with no frame run; its answer arrives in
    // a later frame. The assertion stops the test here if there is none, as the next line reads
    // the first element.
    ASSERT_EQ(Purchases().size(), 1u);
    const auto body = json::Parse(Purchases()[0].Body);
    EXPECT_EQ(body.at("Token"), BackendTestPeer::IssuedToken);
    EXPECT_EQ(body.at("ProductId"), "pack.small");
    // Nothing is credited before the backend has answered.
    EXPECT_TRUE(Credits().empty());

    Frames();
    EXPECT_EQ(Credits(), (std::vector<std::string>{"token validation"}));
    // The store holds no purchase waiting to be confirmed, so the pack was closed there as well as
    // credited.
    EXPECT_TRUE(Store().PendingConfirmations().empty());
    ASSERT_FALSE(Rig.Analytics->Events.empty());
    EXPECT_EQ(Rig.Analytics->Events.back(), "inapp.buy InappID=pack.small");
    // Neither the login token nor the application key, which the checkout's address carries, is logged.
    EXPECT_FALSE(log.Contains(BackendTestPeer::IssuedToken));
    // The question mark is part of the text searched for: the path alone may be logged, the
    // address with its query may not.
    EXPECT_FALSE(log.Contains("store/purchase?"));
}

TEST_F(PaymentFlowTest, CancelledFailedDeclinedAndPendingPurchasesCreditNothing) {
    struct Case {
        const char* Name;
        std::function<void(PaymentFlowTest&)> Script;
    };
    // Each script sets up one way for a purchase to end without a credit, at the store, at the
    // backend or on the connection between them. A status of 0 is not enough by itself: without a
    // purchase id the answer counts as no purchase.
    const std::vector<Case> cases = {
        {"cancelled by the player", [](PaymentFlowTest& t) { t.Store().ScriptCancel(); }},
        {"failed at the store",
         [](PaymentFlowTest& t) { t.Store().ScriptFailure(sdk::BillingFailureReason::PaymentDeclined); }},
        {"refused by the backend", [](PaymentFlowTest& t) { t.Answer(R"({"Status":32})"); }},
        {"answered without a purchase id", [](PaymentFlowTest& t) { t.Answer(R"({"Status":0})"); }},
        {"no connection",
         [](PaymentFlowTest& t) { t.Rig.Fake->When(web::WebMethod::Put, PurchaseUrl).NetworkError(); }},
        {"waiting on the player's payment", [](PaymentFlowTest& t) { t.Store().ScriptPending(); }},
    };
    // One started scene serves all the cases, so each has to leave the store ready for the next.
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Script(*this);
        Payments().BuyProduct("pack.small");
        Frames();
        EXPECT_TRUE(Credits().empty());
        EXPECT_TRUE(Store().PendingConfirmations().empty());
        // Puts the accepting answer back, so that the next case differs by its own script alone.
        // The extra frames give a late result time to arrive, and as Credits adds up over the
        // test, a late credit would fail the next case's check.
        Answer(R"({"Status":0,"PurchaseId":"17"})");
        Frames();
    }
    // Neither the toast nor the offer signal was raised by any case; the toast belongs to a store
    // that is not initialised.
    EXPECT_EQ(Signals->Lines, (std::vector<std::string>{"initialized"}));
}

TEST_F(PaymentFlowTest, APaidOfferIsCreditedByItsKeyAndTheOfferServiceIsTold) {
    Start();
    Payments().BuyProduct("offer.starter");
    // The credit names the product's key, "starter", while the purchase was made with its store
    // id, "offer.starter"; the resolver looks up the one from the other.
    Frames();
    // The backend credits the offer's currency items; the balances are read back from it.
    EXPECT_EQ(Credits(), (std::vector<std::string>{"token validation", "offer starter"}));
    EXPECT_EQ(Signals->Lines, (std::vector<std::string>{"initialized", "offer bought(starter)"}));
}

TEST_F(PaymentFlowTest, SubscriptionsWithinTheDelayAskTheBackendOnceWhenTheFirstTimerFires) {
    // Memberships are listed for the store like every product.
    Start();
    Payments().BuyProduct("member.gold");
    Frames();
    // Two seconds pass before the second purchase, so its own delay would end about two seconds
    // after the first one's.
    Frames(1, 2.0f);
    Payments().BuyProduct("member.gold");
    Frames();
    EXPECT_TRUE(Credits().empty());
    // Since the first purchase was answered at least 2.0 + 0.06 + 3.0 = 5.06 seconds have gone by,
    // past the delay of 5. The second purchase is only about 3 seconds old, so the request comes
    // from the first timer.
    Frames(1, 3.0f);
    EXPECT_EQ(Credits(), (std::vector<std::string>{"token validation"}));
    // Another 25 seconds would let a timer of the second purchase run out too. The count stays at
    // one, so purchases within a running delay share its request.
    Frames(5, 5.0f);
    EXPECT_EQ(Credits(), (std::vector<std::string>{"token validation"}));
}

TEST_F(PaymentFlowTest, AFailedStartLeavesPurchasesToTheToast) {
    // The failure has to be scripted before Start, because the store begins to initialise with the
    // scene.
    Store().ScriptFailedStart(sdk::BillingInitializationFailure::PurchasingUnavailable);
    Start();
    Payments().BuyProduct("pack.small");
    Frames();
    EXPECT_EQ(Signals->Lines, (std::vector<std::string>{"failed to initialize", "toast(Purchase.NotInitialized)"}));
    EXPECT_TRUE(Purchases().empty());
}

class SignedOutPaymentFlowTest : public PaymentFlowTest {
protected:
    // Passing false makes the base constructor start the rig without a login; all the rest of the
    // scene is the same.
    SignedOutPaymentFlowTest() : PaymentFlowTest(false) {}
};

TEST_F(SignedOutPaymentFlowTest, NoPurchaseIsMadeWithoutALogin) {
    Start();
    Payments().BuyProduct("pack.small");
    Frames();
    EXPECT_TRUE(Purchases().empty());
    EXPECT_TRUE(Credits().empty());
}

// The service credits only results that are both successful and to be credited.
class ScriptedPayment final : public IPayment {
public:
    // Public so that the test can deliver results by hand. It stays empty until the service calls
    // Listen, and calling an empty std::function throws, so service.Initialize has to come first.
    std::function<void(const PurchaseResult&)> Listener;
    std::string StoreName() const override { return "Scripted"; }
    bool IsInitialized() const override { return true; }
    void Initialize(const std::vector<InAppProduct>&) override {}
    void Listen(std::function<void(const PurchaseResult&)> listener) override { Listener = std::move(listener); }
    void BuyProduct(const std::string&) override {}
    StoreProductMetadata GetPrice(const std::string&) override { return {}; }
};

class RecordingResolver final : public IPaymentResolver {
public:
    // The name is matched with the "Resolver" text of a catalogue row, so it must be spelt as it
    // is there.
    explicit RecordingResolver(std::string name) : _name(std::move(name)) {}
    std::vector<std::string> Satisfied;
    std::string Name() const override { return _name; }
    void Satisfy(const std::string& id) override { Satisfied.push_back(id); }

private:
    std::string _name;
};

TEST(PaymentServiceTest, OnlyResultsThatAreSuccessfulAndToBeCreditedReachTheirResolver) {
    BackendSignals signals;
    auto payment = std::make_shared<ScriptedPayment>();
    auto consumable = std::make_shared<RecordingResolver>("Consumable");
    auto subscription = std::make_shared<RecordingResolver>("Subscription");
    PaymentService service(signals.Bus, payment, {consumable, subscription},
                           std::static_pointer_cast<IInAppDatabase>(InAppDatabase::ReadJson(Catalogue)));
    service.Initialize();
    // The first two results have one of the two flags set each, which shows that neither is enough
    // alone. Had either passed, "pack.small" would stand more than once in the expected list
    // below.
    payment->Listener({"pack.small", true, false});
    payment->Listener({"pack.small", false, true});
    payment->Listener({"pack.ios", true, true});       // not an Android product
    payment->Listener({"offer.starter", true, true});  // no resolver of that name bound
    payment->Listener({"member.gold", true, true});
    payment->Listener({"pack.small", true, true});
    EXPECT_EQ(consumable->Satisfied, (std::vector<std::string>{"pack.small"}));
    EXPECT_EQ(subscription->Satisfied, (std::vector<std::string>{"member.gold"}));
}

TEST(NonConsumableResolverTest, AnEmptyProductIdCreditsAndFiresNothing) {
    BackendSignals signals;
    RecordingSignalLog log(*signals.Bus);
    log.Record<SignalPurchaseOfferSuccess>("offer bought");
    auto offers = std::make_shared<RecordingOfferRewards>();
    auto api = std::make_shared<RecordingValtorApiManager>();
    NonConsumableResolver resolver(
        signals.Bus, std::static_pointer_cast<IInAppDatabase>(InAppDatabase::ReadJson(Catalogue)), offers,
        std::static_pointer_cast<IValtorApiManager>(api));
    resolver.Satisfy("");
    // These three checks cover the effects a paid offer has in the scene test above: the offer's
    // credit, the token validation and the signal.
    EXPECT_TRUE(offers->CreditedOffers.empty());
    EXPECT_EQ(api->Count("TokenValidation"), 0u);
    EXPECT_TRUE(log.Lines.empty());
}

}  // namespace
}  // namespace tindrel::testing
