/*
 * Sends purchases as HTTP PUT requests to a running local backend and checks both the Status in
 * the reply and what happens to the player's stored balances. Body and Query together build a
 * request the server accepts, and the refusal cases spoil one part of it. A transaction id ties
 * repeated sends to one purchase, so a test uses a fresh id when it wants a new credit and an old
 * one when it wants a repeat or a conflict. Credits are read outside the purchase route, from the
 * database or through game requests, so a reply that merely claims success is not enough.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonText.h"
#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/ApplicationInitializationReply.h"
#include "webapi/records/GetOffersAndBonusesReply.h"

namespace tindrel::testing {
namespace {

// The store's purchase endpoint over HTTP, as the game's store sends it.
class StorePurchaseTest : public ::testing::Test {
protected:
    StorePurchaseTest()
        : Backend(Folder.Path() / "store.db"), Player(Backend, "store-device"), Http("127.0.0.1", Backend.Port()) {}

    // The key is percent-encoded so that reserved characters in it cannot split the query into
    // other parameters. Only the key varies between tests; the appId stays fixed.
    std::string Query(const std::string& key = LocalKey) const {
        return "/store/purchase?key=" + httplib::detail::encode_query_param(key) + "&appId=41";
    }

    // The token is taken from the player's client at the time of the call. The result is a plain
    // JSON value, so a test can erase or overwrite a field to make a bad request.
    json::Json Body(const std::string& productId, const std::string& transactionId) const {
        json::Json body = json::Json::object();
        body["Token"] = Player.Client.Api.Token();
        body["ProductId"] = productId;
        body["TransactionId"] = transactionId;
        return body;
    }

    // The reply's JSON, or null when the reply is not the protocol's.
    json::Json Put(const json::Json& body, const std::string& query) {
        // The result converts to false when no HTTP response arrived, so it must be tested before
        // its status is read.
        auto result = Http.Put(query, json::Dump(body), "application/json");
        if (!result || result->status != 200) return json::Json();
        return json::Parse(result->body);
    }
    json::Json Put(const json::Json& body) { return Put(body, Query()); }

    // Reads the stored value anew at each call, so a test has to save the balance before the
    // purchase it wants to measure.
    std::int64_t Hard() { return Player.Column("hard"); }

    // The order of these members matters. Each is built from the ones above it: the backend opens
    // its database in the folder, the player signs in to the backend, and the client needs its
    // port. Destruction runs the other way, so the folder goes last, after the backend that uses
    // the file in it.
    TempFolder Folder;
    RunningBackend Backend;
    LocalPlayer Player;
    httplib::Client Http;
};

TEST_F(StorePurchaseTest, APackIsCreditedFromTheServersCatalogueOncePerTransaction) {
    const std::int64_t before = Hard();
    const json::Json first = Put(Body("tindrel.valtor.medium", "GPA.1"));
    // The fallback -99 is none of the statuses expected in these tests, so a reply without Status
    // fails instead of passing for 0.
    ASSERT_EQ(first.value("Status", -99), 0) << first.dump();
    ASSERT_TRUE(first.at("PurchaseId").is_string());
    EXPECT_EQ(Hard(), before + 550);

    // The store sends the same transaction again: the same purchase, no second credit.
    const json::Json again = Put(Body("tindrel.valtor.medium", "GPA.1"));
    EXPECT_EQ(again.value("Status", -99), 0);
    // A repeat is answered as a success with the first PurchaseId, not as an error, and the
    // balance stays at 550 above the start.
    EXPECT_EQ(again.at("PurchaseId"), first.at("PurchaseId"));
    EXPECT_EQ(Hard(), before + 550);

    const json::Json second = Put(Body("tindrel.valtor.small", "GPA.2"));
    EXPECT_EQ(second.value("Status", -99), 0);
    EXPECT_NE(second.at("PurchaseId"), first.at("PurchaseId"));
    // The small pack adds 100 to the 550 of the medium one, so two transactions give 650 in total.
    EXPECT_EQ(Hard(), before + 650);
}

TEST_F(StorePurchaseTest, RefusedPurchasesCreditNothing) {
    // Uses up this transaction id for the fixture's player, which the two conflict cases below
    // rely on. It has to come before the balance is saved, or its own credit would count as a
    // change.
    ASSERT_EQ(Put(Body("tindrel.valtor.small", "GPA.taken")).value("Status", -99), 0);
    LocalPlayer other(Backend, "other-device");
    const std::int64_t before = Hard();
    const std::int64_t otherBefore = other.Column("hard");

    // The query is part of the case because the key travels there and not in the body.
    struct Case {
        const char* Name;
        json::Json Body;
        std::string Query;
        int Status;
    };
    json::Json noToken = Body("tindrel.valtor.small", "GPA.3");
    noToken.erase("Token");
    json::Json badToken = Body("tindrel.valtor.small", "GPA.4");
    badToken["Token"] = "not-a-token";
    json::Json othersTransaction = Body("tindrel.valtor.small", "GPA.taken");
    othersTransaction["Token"] = other.Client.Api.Token();
    // The field is removed altogether, so this case covers a missing product, while the unknown
    // product is a case of its own.
    json::Json noProduct = Body("", "GPA.5");
    noProduct.erase("ProductId");
    // Each case departs from a good request in one respect, so its status can be put down to that.
    // A badly formed transaction id gives 60, whereas a well-formed one already spent by another
    // player or on another product gives 77. Unused ids such as GPA.3 keep the other cases from
    // running into that conflict.
    const std::vector<Case> cases = {
        {"no token", noToken, Query(), 28},
        {"an unknown token", badToken, Query(), 14},
        {"no product", noProduct, Query(), 24},
        {"a product the server does not sell", Body("tindrel.valtor.huge", "GPA.6"), Query(), 32},
        {"no transaction id", Body("tindrel.valtor.small", ""), Query(), 60},
        {"a transaction id with a space", Body("tindrel.valtor.small", "GPA 7"), Query(), 60},
        {"a transaction id too long", Body("tindrel.valtor.small", std::string(129, 'x')), Query(), 60},
        {"another player's transaction", othersTransaction, Query(), 77},
        {"the same transaction for another product", Body("tindrel.valtor.large", "GPA.taken"), Query(), 77},
        {"a wrong key", Body("tindrel.valtor.small", "GPA.8"), Query("wrong"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const json::Json reply = Put(c.Body, c.Query);
        EXPECT_EQ(reply.value("Status", -99), c.Status) << reply.dump();
        EXPECT_FALSE(reply.contains("PurchaseId"));
    }
    // Compared once after all the cases, for both players, since one case is sent with the other
    // player's token.
    EXPECT_EQ(Hard(), before);
    EXPECT_EQ(other.Column("hard"), otherBefore);

    // Neither a GET nor a body that is no JSON object buys anything.
    auto get = Http.Get(Query());
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);
    auto notJson = Http.Put(Query(), "[1,2]", "application/json");
    ASSERT_TRUE(notJson);
    // The array is valid JSON but not an object. It is sent with the client directly, so the
    // status is read from whatever body comes back.
    EXPECT_EQ(json::Parse(notJson->body).value("Status", -99), 8);
    EXPECT_EQ(Hard(), before);
}

// What each kind of product credits, read from the content: an offer its
// hard-currency and lootbox items (the starter offer's 50 Valtor and one
// lootbox 2), an offer of running skills nothing, a subscription its status.
TEST_F(StorePurchaseTest, OffersCreditTheirCurrencyAndLootboxItemsAndSubscriptionsTheirStatusOncePerTransaction) {
    // Hard, Science and Lootboxes are amounts added by the purchase, but Membership is the status
    // expected afterwards.
    struct Case {
        const char* Product;
        std::int64_t Hard;
        std::int64_t Science;
        std::int64_t Membership;
        std::int64_t Lootboxes;
    };
    // The lock is held until the count has been read, and the statement, declared after it, is
    // destroyed first. A player without a row for this lootbox counts as owning 0.
    const auto lootboxes = [&] {
        const std::int64_t player = Player.Id();
        auto lock = Backend.Db().Lock();
        auto row = Backend.Db().Prepare("SELECT owned FROM lootboxes WHERE player_id = ?1 AND lootbox_id = 2");
        row.Bind(1, player);
        return row.Step() ? row.Int(0) : 0;
    };
    const std::int64_t standart = Player.Column("membership");
    ASSERT_EQ(standart, 2) << "a new player holds Standart";
    // The order counts: the offers expect the starting membership, so they must run before the
    // subscriptions change it to 4 and then to 6.
    const std::vector<Case> cases = {
        {"tindrel.offer.starter", 50, 0, standart, 1},
        {"tindrel.offer.boost", 0, 0, standart, 0},
        {"tindrel.membership.gold", 0, 0, 4, 0},
        {"tindrel.membership.weeklysilver", 0, 0, 6, 0},
    };
    int transaction = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Product);
        const std::int64_t hard = Hard();
        const std::int64_t science = Player.Column("science");
        const std::int64_t boxes = lootboxes();
        const std::string id = "GPA.offer." + std::to_string(++transaction);
        // Both sends carry the same id and both must succeed, yet the checks below allow one
        // credit: the starter offer adds 50, not 100, and one lootbox, not two.
        for (int send = 0; send < 2; ++send) {
            const json::Json reply = Put(Body(c.Product, id));
            ASSERT_EQ(reply.value("Status", -99), 0) << reply.dump();
        }
        EXPECT_EQ(Hard(), hard + c.Hard);
        EXPECT_EQ(Player.Column("science"), science + c.Science);
        EXPECT_EQ(Player.Column("membership"), c.Membership);
        EXPECT_EQ(lootboxes(), boxes + c.Lootboxes);
    }
}

// An offer is sold once: once bought it is no longer listed, while the others still are.
TEST_F(StorePurchaseTest, ABoughtOfferIsNoLongerListed) {
    // EXPECT is used because ASSERT returns without a value, which does not compile in a lambda
    // that returns the list.
    const auto listed = [&] {
        EXPECT_EQ(Player.Send(RequestType::GetOffersAndBonuses), ValtorApiErrorCode::Success);
        return Player.Last<GetOffersAndBonusesReply>().Offers;
    };
    const std::vector<std::string> before = listed();
    // Without this check the erase below could remove nothing, and the test would prove nothing
    // about the purchase.
    ASSERT_NE(std::find(before.begin(), before.end(), "starter"), before.end());
    ASSERT_EQ(Put(Body("tindrel.offer.starter", "GPA.starter")).value("Status", -99), 0);
    std::vector<std::string> expected = before;
    // The rest keep their order, so the comparison also fails if the server reorders the remaining
    // offers.
    std::erase(expected, "starter");
    EXPECT_EQ(listed(), expected);
    LocalPlayer other(Backend, "other-device");
    ASSERT_EQ(other.Send(RequestType::GetOffersAndBonuses), ValtorApiErrorCode::Success);
    EXPECT_EQ(other.Last<GetOffersAndBonusesReply>().Offers, before) << "another player's offers stay";
}

// The game sells a subscription only to a site account that holds no paid status.
TEST_F(StorePurchaseTest, ASubscriptionIsOfferedInTheGameOnlyToASiteAccountWithoutAPaidStatus) {
    auto available = [&] {
        EXPECT_EQ(Player.Send(RequestType::ApplicationInitialization), ValtorApiErrorCode::Success);
        return Player.Last<ApplicationInitializationReply>().IsMembershipSubscriptionPurchaseAvailable;
    };
    EXPECT_FALSE(available()) << "a device account has no site account";
    // From here one condition changes at a time: registering turns the answer to true, and buying
    // silver turns it back to false.
    ASSERT_EQ(Player.Register("store-device@mail.invalid"), ValtorApiErrorCode::Success);
    EXPECT_TRUE(available());
    ASSERT_EQ(Put(Body("tindrel.membership.silver", "GPA.member")).value("Status", -99), 0);
    EXPECT_FALSE(available()) << "a paid status is changed on the site";
}

}  // namespace
}  // namespace tindrel::testing
