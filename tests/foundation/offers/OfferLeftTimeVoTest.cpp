/*
 * Checks a list of offer end times that behaves as an ordered list and not as a map: adding never
 * replaces, while lookup and removal both act on the first entry whose key matches exactly. The
 * second test turns the list into JSON text and reads that text into an object that already has an
 * entry.
 */
#include "foundation/offers/OfferLeftTimeVo.h"

#include <gtest/gtest.h>

#include "platform/json/JsonRecord.h"

namespace tindrel {
namespace {

TEST(OfferLeftTimeVoTest, DuplicateKeysKeepBothAndTheFirstWins) {
    OfferLeftTimeVo times;
    EXPECT_EQ(times.GetOfferTime("starter"), nullptr);
    times.RemoveOfferTime("starter");  // nothing to remove

    EXPECT_EQ(times.AddOfferTime("starter", 100).ExpirationTime, 100);
    times.AddOfferTime("other", 150);
    times.AddOfferTime("starter", 200);
    ASSERT_EQ(times.OfferTimes.size(), 3u);
    ASSERT_NE(times.GetOfferTime("starter"), nullptr);
    EXPECT_EQ(times.GetOfferTime("starter")->ExpirationTime, 100);
    EXPECT_EQ(times.GetOfferTime("Starter"), nullptr);  // ordinal

    // Removal takes just the first match, so the hidden entry with 200 comes into view and "other"
    // moves up to index 0.
    times.RemoveOfferTime("starter");
    ASSERT_EQ(times.OfferTimes.size(), 2u);
    EXPECT_EQ(times.GetOfferTime("starter")->ExpirationTime, 200);
    EXPECT_EQ(times.OfferTimes[0].Key, "other");
}

TEST(OfferLeftTimeVoTest, StoredFormRoundTrips) {
    OfferLeftTimeVo times;
    times.AddOfferTime("starter", 1766739600000);
    times.AddOfferTime("winter", 5);
    const std::string text = json::ToText(times);
    EXPECT_EQ(text, R"({"OfferTimes":[{"Key":"starter","ExpirationTime":1766739600000},)"
                    R"({"Key":"winter","ExpirationTime":5}]})");

    // The target starts with an entry of its own to show that reading replaces the list and does
    // not append to it.
    OfferLeftTimeVo read;
    read.AddOfferTime("stale", 1);
    json::FromText(text, read);
    ASSERT_EQ(read.OfferTimes.size(), 2u);
    EXPECT_EQ(read.GetOfferTime("starter")->ExpirationTime, 1766739600000);
    EXPECT_EQ(read.GetOfferTime("stale"), nullptr);
}

}  // namespace
}  // namespace tindrel
