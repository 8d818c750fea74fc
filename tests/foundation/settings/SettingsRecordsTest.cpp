/*
 * Pins down how small settings records look as JSON and what their accessors make of it. Most
 * tests read a literal text into a record, or write a record out, and compare the exact result, so
 * a renamed member fails here. The rest covers the split of the offline time into two strings and
 * the bit values of the finger kinds.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/settings/ExternalIPVo.h"
#include "foundation/settings/GameServerStatusRequest.h"
#include "foundation/settings/GameServerStatusResponse.h"
#include "foundation/settings/HelpersFingerType.h"
#include "foundation/settings/OfflineTimeVo.h"
#include "foundation/settings/SiteReferralIdVo.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {
namespace {

TEST(OfflineTimeVoTest, SplitsIntoHalvesAndJoinsBack) {
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    };
    // The cut falls at half the length, rounded down, so an odd character goes to the second part:
    // "abcde" has 5 characters, 5 / 2 is 2, giving "ab" and "cde". A single character leaves the
    // first part empty.
    const Case cases[] = {
        {"", "", ""}, {"a", "", "a"}, {"ab", "a", "b"}, {"abcde", "ab", "cde"}, {"abcdef", "abc", "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const OfflineTimeVo time{std::string(c.text)};
        EXPECT_EQ(time.str1, c.first);
        EXPECT_EQ(time.str2, c.second);
        EXPECT_EQ(time.GetTime(), c.text);
    }
}

TEST(OfflineTimeVoTest, StoredAsTwoMembers) {
    const OfflineTimeVo time(std::string("12345"));
    EXPECT_EQ(json::ToText(time), R"({"str1":"12","str2":"345"})");
    OfflineTimeVo read;
    json::FromText(R"({"str1":"12","str2":"345"})", read);
    EXPECT_EQ(read.GetTime(), "12345");
}

TEST(GameServerStatusResponseTest, ErrorCodeFollowsTheReadStatus) {
    // A response that has not been filled yet must already report an error code of its own.
    EXPECT_EQ(GameServerStatusResponse().ErrorCode(), ValtorApiErrorCode::UnknownError);

    struct Case {
        const char* reply;
        int code;
    };
    // Status is carried over as it stands, negative values included, and an unknown member such as
    // "Other" does not disturb the read.
    const Case cases[] = {{R"({"Status":0})", 0}, {R"({"Status":86,"Other":1})", 86}, {R"({"Status":-1})", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        GameServerStatusResponse response;
        json::FromText(c.reply, response);
        EXPECT_EQ(response.ErrorCode(), ValtorApiErrorCode(c.code));
    }

    GameServerStatusResponse success;
    json::FromText(R"({"Status":0})", success);
    EXPECT_TRUE(success.ErrorCode().IsSuccess());
    // A code set by hand replaces the one that was read, even after a success.
    success.SetErrorCode(ValtorApiErrorCode::NoDeviceId);
    EXPECT_EQ(success.ErrorCode(), ValtorApiErrorCode::NoDeviceId);
}

TEST(SettingsRecordsTest, AccountRecordsUseTheirWireNames) {
    EXPECT_EQ(json::ToText(GameServerStatusRequest(7)), R"({"AppId":7})");

    SiteReferralIdVo referral;
    json::FromText(R"({"user_id":4711})", referral);
    EXPECT_EQ(referral.UserId(), 4711);

    ExternalIPVo address;
    json::FromText(R"({"ip":"10.0.0.1","country":"Germany","cc":"DE"})", address);
    // The short code from "cc" goes into the brackets, and the address follows the slash.
    EXPECT_EQ(address.ToString(), "Germany(DE)/10.0.0.1");
}

TEST(SettingsRecordsTest, HelperFingerKindsAreSingleBits) {
    const auto set = HelpersFingerType::Merge | HelpersFingerType::Buy;
    // 18 is 16 + 2, two separate bits, so either kind can be masked out of the set again, as the
    // next check does with Buy.
    EXPECT_EQ(static_cast<int>(set), 18);
    EXPECT_EQ(set & HelpersFingerType::Buy, HelpersFingerType::Buy);
    EXPECT_EQ(static_cast<int>(set & HelpersFingerType::None), 0);
}

}  // namespace
}  // namespace tindrel
