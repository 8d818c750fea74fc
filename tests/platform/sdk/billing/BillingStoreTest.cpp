/*
 * Runs a BillingStore with a real WebStoreCheckout over a fake web service and compares what its
 * listener hears with expected reports. A purchase sends a request to the backend, Web.Update
 * brings the scripted answer, and the store then reports success or a failure reason. Scheduler
 * and web service move only when a test steps them, so the tests can also look at the state
 * between sending and answering. A completed purchase stays in the pending list until it is
 * confirmed by its transaction id.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonText.h"
#include "platform/rx/Scheduler.h"
#include "platform/sdk/billing/BillingStore.h"
#include "platform/sdk/billing/WebStoreCheckout.h"
#include "platform/web/FakeWebRequestService.h"

namespace tindrel::sdk {
namespace {

// The query belongs to the address that must be sent unchanged. The rules given to the fake
// service leave it out, so they match on less than the full address.
constexpr const char* Url = "https://backend.example/store/purchase?key=k&appId=1";

struct Report {
    std::string Kind;
    std::string ProductId;
    std::string Detail;
    // EXPECT_EQ needs this to compare whole vectors of reports.
    bool operator==(const Report&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as Report. Without it a failed comparison would print raw bytes.
void PrintTo(const Report& report, std::ostream* out) {
    *out << report.Kind << "(" << report.ProductId << ", " << report.Detail << ")";
}

class RecordingListener final : public IBillingListener {
public:
    std::vector<Report> Reports;
    // Keeps the full purchases, because a Report has no room for the transaction id that
    // confirming needs.
    std::vector<BillingPurchase> Completed;

    void OnInitialized() override { Reports.push_back({"initialized", "", ""}); }
    void OnInitializeFailed(BillingInitializationFailure failure) override {
        Reports.push_back({"initialize failed", "", std::string(ToString(failure))});
    }
    void OnPurchaseCompleted(const BillingPurchase& purchase) override {
        Completed.push_back(purchase);
        Reports.push_back({"completed", purchase.ProductId, purchase.PurchaseId});
    }
    void OnPurchaseFailed(const std::string& productId, BillingFailureReason reason) override {
        Reports.push_back({"failed", productId, std::string(ToString(reason))});
    }
    void OnPurchaseDeferred(const std::string& productId) override { Reports.push_back({"deferred", productId, ""}); }
};

// A store over the real checkout on a scripted transport, driven frame by frame.
class BillingStoreTest : public ::testing::Test {
protected:
    BillingStoreTest() {
        Store = MakeStore();
        // The standing answer for every test: a status of 0 together with a purchase id in text
        // form is what counts as a paid purchase.
        Web.When(web::WebMethod::Put, "https://backend.example/store/purchase")
            .Reply(200, R"({"Status":0,"PurchaseId":"41"})");
    }

    std::unique_ptr<BillingStore> MakeStore() {
        auto store = std::make_unique<BillingStore>(std::make_shared<WebStoreCheckout>(Web, Url), Scheduler);
        // "member.gold" is left out of the listings on purpose. Tests that ask for it get a
        // product that is known but cannot be bought.
        store->SetListings({{"pack.small", "$0.99", "Small", "A few", "USD", 0.99},
                            {"pack.large", "$9.99", "Large", "Many", "USD", 9.99}});
        return store;
    }

    void Start() {
        Store->Initialize({{"pack.small", BillingProductType::Consumable, "pack.small"},
                           {"pack.large", BillingProductType::Consumable, "pack.large"},
                           {"member.gold", BillingProductType::Subscription, "member.gold"}},
                          Listener);
        Frames();
        // Drops the "initialized" report, so that tests compare only what happens after the start.
        Listener.Reports.clear();
    }

    // The scheduler steps before the web service, so work that an answer leaves for the scheduler
    // runs in the next pass. One pass may therefore not be enough, and the default is three.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            Scheduler.Update(0.02f, 0.02f);
            Web.Update();
        }
    }

    // The store uses the three members above it, so it is declared last and destroyed first.
    web::FakeWebRequestService Web;
    rx::Scheduler Scheduler;
    RecordingListener Listener;
    std::unique_ptr<BillingStore> Store;
};

TEST_F(BillingStoreTest, StartsInALaterFrameWithTheListedProductsAndTheirPriceTexts) {
    Store->Initialize({{"pack.small", BillingProductType::Consumable, "pack.small"},
                       {"member.gold", BillingProductType::Subscription, "member.gold"}},
                      Listener);
    // The listener must hear nothing from inside Initialize, so a caller can finish its own setup
    // before the first report.
    EXPECT_TRUE(Listener.Reports.empty());
    EXPECT_FALSE(Store->IsInitialized());
    Frames();
    EXPECT_EQ(Listener.Reports, (std::vector<Report>{{"initialized", "", ""}}));
    const BillingProduct* small = Store->FindProduct("pack.small");
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(small->AvailableToPurchase);
    EXPECT_EQ(small->Listing.PriceText, "$0.99");
    EXPECT_EQ(small->Listing.CurrencyCode, "USD");
    const BillingProduct* gold = Store->FindProduct("member.gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(gold->AvailableToPurchase);
    // There are three outcomes: asked for and listed is available, asked for but not listed is
    // found yet unavailable, and never asked for is null.
    EXPECT_EQ(Store->FindProduct("pack.other"), nullptr);
}

TEST_F(BillingStoreTest, AFailedStartIsReportedAndNothingCanBeBought) {
    // Has to come before Initialize, whose outcome it decides.
    Store->ScriptFailedStart(BillingInitializationFailure::PurchasingUnavailable);
    Store->Initialize({{"pack.small", BillingProductType::Consumable, "pack.small"}}, Listener);
    Frames();
    EXPECT_EQ(Listener.Reports, (std::vector<Report>{{"initialize failed", "", "PurchasingUnavailable"}}));
    EXPECT_FALSE(Store->IsInitialized());
    EXPECT_EQ(Store->FindProduct("pack.small"), nullptr);
    // A store that has not started answers a purchase with a failure report and sends no request.
    Store->Purchase("pack.small", "token");
    Frames();
    EXPECT_EQ(Listener.Reports.back(), (Report{"failed", "pack.small", "PurchasingUnavailable"}));
    EXPECT_TRUE(Web.Requests().empty());
}

TEST_F(BillingStoreTest, APurchaseIsSettledAtTheBackendAndStaysPendingUntilConfirmed) {
    Start();
    Store->Purchase("pack.large", "player-token");
    // The request goes out within Purchase itself, before any frame, while the listener still
    // waits for the answer.
    ASSERT_EQ(Web.Requests().size(), 1u);
    const web::WebRequest sent = Web.Requests()[0];
    EXPECT_EQ(sent.Method, web::WebMethod::Put);
    EXPECT_EQ(sent.Url, Url);
    const json::Json body = json::Parse(sent.Body);
    EXPECT_EQ(body.at("Token"), "player-token");
    EXPECT_EQ(body.at("ProductId"), "pack.large");
    ASSERT_TRUE(body.at("TransactionId").is_string());
    EXPECT_TRUE(Listener.Reports.empty());

    Frames();
    EXPECT_EQ(Listener.Reports, (std::vector<Report>{{"completed", "pack.large", "41"}}));
    ASSERT_EQ(Store->PendingConfirmations().size(), 1u);
    // The id sent to the backend is the one kept for confirmation. It is not the "41" in the
    // report, which is the purchase id chosen by the backend.
    EXPECT_EQ(Store->PendingConfirmations()[0].TransactionId, body.at("TransactionId").get<std::string>());
    Store->ConfirmPendingPurchase(Listener.Completed[0].TransactionId);
    EXPECT_TRUE(Store->PendingConfirmations().empty());
}

TEST_F(BillingStoreTest, PurchasesThatDoNotEndInTheBackendsPurchaseIdFailAndLeaveNothingPending) {
    struct Case {
        const char* Name;
        long Status;
        std::string Body;
        bool NetworkError;
    };
    // Success needs an HTTP success, a status of 0 and a purchase id that is a non-empty string,
    // all at once. The number 7 fails for its type, and the 500 fails although its body would
    // pass. Every case ends in the same reason, PaymentDeclined.
    const std::vector<Case> cases = {
        {"refused by the backend", 200, R"({"Status":32})", false},
        {"no purchase id", 200, R"({"Status":0})", false},
        {"an empty purchase id", 200, R"({"Status":0,"PurchaseId":""})", false},
        {"a purchase id of another kind", 200, R"({"Status":0,"PurchaseId":7})", false},
        {"not JSON", 200, "<html>", false},
        {"an HTTP error", 500, R"({"Status":0,"PurchaseId":"1"})", false},
        {"no connection", 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Store = MakeStore();
        Start();
        // This answer is used for one request and goes before the standing one from the
        // constructor, which would complete the purchase.
        auto& rule = Web.When(web::WebMethod::Put, "https://backend.example/store/purchase").Once();
        if (c.NetworkError) {
            rule.NetworkError();
        } else {
            rule.Reply(c.Status, c.Body);
        }
        Store->Purchase("pack.small", "token");
        Frames();
        EXPECT_EQ(Listener.Reports, (std::vector<Report>{{"failed", "pack.small", "PaymentDeclined"}}));
        EXPECT_TRUE(Store->PendingConfirmations().empty());
        Listener.Reports.clear();
    }
}

TEST_F(BillingStoreTest, ScriptedEndingsReachNoBackendAndTheStoreTakesTheNextPurchaseAgain) {
    Start();
    // A script applies to one purchase. No frame runs between these three, yet each gets its own
    // reason rather than ExistingPurchasePending, so a scripted or refused purchase does not keep
    // the store busy.
    Store->ScriptCancel();
    Store->Purchase("pack.small", "token");
    Store->ScriptFailure(BillingFailureReason::SignatureInvalid);
    Store->Purchase("pack.small", "token");
    Store->Purchase("member.gold", "token");
    Frames();
    EXPECT_EQ(Listener.Reports, (std::vector<Report>{{"failed", "pack.small", "UserCancelled"},
                                                     {"failed", "pack.small", "SignatureInvalid"},
                                                     {"failed", "member.gold", "ProductUnavailable"}}));
    EXPECT_TRUE(Web.Requests().empty());

    Listener.Reports.clear();
    // With the scripts used up, the purchase takes the normal way through the backend again.
    Store->Purchase("pack.small", "token");
    Frames();
    EXPECT_EQ(Listener.Reports, (std::vector<Report>{{"completed", "pack.small", "41"}}));
}

TEST_F(BillingStoreTest, APendingPaymentIsDeferredAndSettledOnlyOnceApproved) {
    Start();
    Store->ScriptPending();
    Store->Purchase("pack.small", "token");
    Frames();
    EXPECT_EQ(Listener.Reports, (std::vector<Report>{{"deferred", "pack.small", ""}}));
    EXPECT_TRUE(Web.Requests().empty());
    EXPECT_TRUE(Store->PendingConfirmations().empty());

    // Approval is what sends the request; until then the frames above have produced only the
    // deferred report.
    Store->ApproveDeferred();
    Frames();
    EXPECT_EQ(Web.Requests().size(), 1u);
    EXPECT_EQ(Listener.Reports.back(), (Report{"completed", "pack.small", "41"}));
}

TEST_F(BillingStoreTest, OnePurchaseAtATime) {
    Start();
    Store->Purchase("pack.small", "token");
    Store->Purchase("pack.large", "token");
    Frames();
    // The second purchase is refused without asking the backend, so its failure is reported ahead
    // of the first one's completion, which has to wait for the answer.
    EXPECT_EQ(Listener.Reports, (std::vector<Report>{{"failed", "pack.large", "ExistingPurchasePending"},
                                                     {"completed", "pack.small", "41"}}));
}

TEST_F(BillingStoreTest, TransactionIdsDifferBetweenPurchasesAndBetweenStores) {
    Start();
    Store->Purchase("pack.small", "token");
    Frames();
    // The first purchase was never confirmed. A purchase awaiting confirmation does not block the
    // next one; only one still waiting for its answer does.
    Store->Purchase("pack.small", "token");
    Frames();
    // A counter that began again with each store would pass the check of ids 0 and 1 but repeat id
    // 0 here.
    Store = MakeStore();
    Start();
    Store->Purchase("pack.small", "token");
    Frames();
    ASSERT_EQ(Web.Requests().size(), 3u);
    std::vector<std::string> ids;
    for (const auto& request : Web.Requests()) ids.push_back(json::Parse(request.Body).at("TransactionId"));
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], ids[2]);
    EXPECT_NE(ids[1], ids[2]);
}

TEST_F(BillingStoreTest, AnAnswerArrivingAfterTheStoreIsGoneReachesNoOne) {
    Start();
    Store->Purchase("pack.small", "token");
    Store->ScriptCancel();
    Store->Purchase("pack.small", "token");
    // Two outcomes are outstanding at this point: the backend's answer to the first purchase and
    // the report for the second. The frames that follow would deliver both, so neither may reach
    // the listener or touch the destroyed store.
    Store.reset();
    Frames();
    EXPECT_TRUE(Listener.Reports.empty());
}

TEST(BillingStoreSettingsTest, TheLicenseKeyComesFromTheEnvironmentAndIsNeverLogged) {
    ::unsetenv("TINDREL_STORE_LICENSE_KEY");
    EXPECT_EQ(BillingStoreSettings::FromEnvironment().LicenseKey, "");
    ::setenv("TINDREL_STORE_LICENSE_KEY", "MIIB-license-secret", 1);
    const BillingStoreSettings settings = BillingStoreSettings::FromEnvironment();
    ::unsetenv("TINDREL_STORE_LICENSE_KEY");
    // Checked after the variable has been removed again, so the settings must hold their own copy
    // of the text.
    EXPECT_EQ(settings.LicenseKey, "MIIB-license-secret");

    // Capturing begins before the store exists, so its construction, start, purchase and failure
    // are all covered by the checks at the end.
    core::LogCapture log;
    web::FakeWebRequestService web;
    // A refusal is scripted so that the failure path runs, where a message about the request would
    // be most tempting to log.
    web.When(web::WebMethod::Put, "https://backend.example/").Reply(200, R"({"Status":5})");
    rx::Scheduler scheduler;
    RecordingListener listener;
    BillingStore store(std::make_shared<WebStoreCheckout>(web, Url), scheduler, settings);
    EXPECT_TRUE(store.HasLicenseKey());
    store.SetListings({{"pack.small", "$0.99", "Small", "A few", "USD", 0.99}});
    store.Initialize({{"pack.small", BillingProductType::Consumable, "pack.small"}}, listener);
    scheduler.Update(0.02f, 0.02f);
    store.Purchase("pack.small", "player-token-secret");
    // Stepping the web service is enough here: the refusal reaches the listener without another
    // scheduler frame.
    web.Update();
    EXPECT_EQ(listener.Reports.back(), (Report{"failed", "pack.small", "PaymentDeclined"}));
    EXPECT_FALSE(log.Contains("MIIB-license-secret"));
    EXPECT_FALSE(log.Contains("player-token-secret"));
    // This text is part of the query in Url, so finding it would mean that the full request
    // address had been logged.
    EXPECT_FALSE(log.Contains("key=k"));
}

}  // namespace
}  // namespace tindrel::sdk
