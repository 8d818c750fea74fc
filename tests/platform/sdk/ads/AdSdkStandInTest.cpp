/*
 * Drives AdSdkStandIn through its public calls and checks the events it reports. Calls are made on
 * the test thread, while the answers come on one worker thread, so every test calls WaitUntilIdle
 * before it looks at results. HeardEvents turns each event into a line of text, which lets a test
 * compare a whole sequence at once. The last two tests use no listener: they pass callbacks for
 * the advertising identifier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ads/AdSdkStandIn.h"

namespace tindrel::testing {
namespace {

// Writes what it hears, and on which thread.
struct HeardEvents final : sdk::IAdSdkListener {
    // Called on the SDK's worker, hence the lock; a line and its thread id are added together, so
    // both vectors keep the same length. The tests read them without the lock, which relies on
    // WaitUntilIdle having returned first.
    void Add(std::string line) {
        std::lock_guard lock(Mutex);
        Lines.push_back(std::move(line));
        Threads.push_back(std::this_thread::get_id());
    }
    void OnSdkInitialized() override { Add("started"); }
    void OnInterstitialLoaded(const std::string& unit) override { Add("interstitial loaded " + unit); }
    void OnInterstitialLoadFailed(const std::string& unit, int code) override {
        Add("interstitial load failed " + unit + " " + std::to_string(code));
    }
    void OnInterstitialFailedToDisplay(const std::string& unit, int code) override {
        Add("interstitial display failed " + unit + " " + std::to_string(code));
    }
    void OnInterstitialHidden(const std::string& unit) override { Add("interstitial hidden " + unit); }
    void OnRewardedAdLoaded(const std::string& unit) override { Add("rewarded loaded " + unit); }
    void OnRewardedAdLoadFailed(const std::string& unit, int code) override {
        Add("rewarded load failed " + unit + " " + std::to_string(code));
    }
    void OnRewardedAdFailedToDisplay(const std::string& unit, int code) override {
        Add("rewarded display failed " + unit + " " + std::to_string(code));
    }
    void OnRewardedAdDisplayed(const std::string& unit) override { Add("rewarded displayed " + unit); }
    void OnRewardedAdHidden(const std::string& unit) override { Add("rewarded hidden " + unit); }
    void OnRewardedAdReceivedReward(const std::string& unit, const std::string&, int) override {
        Add("rewarded reward " + unit);
    }

    std::mutex Mutex;
    std::vector<std::string> Lines;
    std::vector<std::thread::id> Threads;
};

using Lines = std::vector<std::string>;

struct SdkRig {
    SdkRig() { Sdk.SetListener(Heard); }
    // Declared before Sdk, so the listener exists before the SDK and is released by the rig only
    // after the SDK has been destroyed.
    std::shared_ptr<HeardEvents> Heard = std::make_shared<HeardEvents>();
    sdk::AdSdkStandIn Sdk;
};

TEST(AdSdkStandInTest, EventsComeOnTheSdksOwnThreadAndARewardedAdPlaysDisplayRewardHidden) {
    SdkRig rig;
    rig.Sdk.SetSdkKey("key");
    rig.Sdk.InitializeSdk();
    rig.Sdk.LoadRewardedAd("video");
    // Loading is answered on the worker; without this wait the ad might not be ready yet when it
    // is checked and shown.
    rig.Sdk.WaitUntilIdle();
    EXPECT_TRUE(rig.Sdk.IsRewardedAdReady("video"));
    rig.Sdk.ShowRewardedAd("video");
    rig.Sdk.WaitUntilIdle();

    EXPECT_EQ(rig.Heard->Lines, (Lines{"started", "rewarded loaded video", "rewarded displayed video",
                                       "rewarded reward video", "rewarded hidden video"}));
    for (const auto& id : rig.Heard->Threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, rig.Sdk.WorkerThreadId());
    }
    // One load is good for one show: the ad that has just played is used up.
    EXPECT_FALSE(rig.Sdk.IsRewardedAdReady("video"));
    // The key is a credential: the call is recorded, the key is not.
    for (const auto& call : rig.Sdk.Calls()) EXPECT_EQ(call.find("key"), std::string::npos) << call;
}

TEST(AdSdkStandInTest, NoKeyNoStartScriptedFailuresAndShowsWithNothingReady) {
    SdkRig rig;
    // Without a key this call does not start the SDK. "started" therefore appears once in the list
    // below, from the second call.
    rig.Sdk.InitializeSdk();
    rig.Sdk.WaitUntilIdle();
    EXPECT_FALSE(rig.Sdk.IsInitialized());

    rig.Sdk.SetSdkKey("key");
    rig.Sdk.InitializeSdk();
    // Applies to the next load only: the first load of "inter" fails with 204 and the second
    // succeeds.
    rig.Sdk.FailNextLoads(1);
    rig.Sdk.LoadInterstitial("inter");
    rig.Sdk.LoadInterstitial("inter");
    // "video" was never loaded, so the show ends in a display failure with code -1 and neither a
    // display nor a reward is reported.
    rig.Sdk.ShowRewardedAd("video");
    rig.Sdk.SetWatchToEnd(false);
    rig.Sdk.ShowInterstitial("inter");
    rig.Sdk.WaitUntilIdle();
    EXPECT_EQ(rig.Heard->Lines, (Lines{"started", "interstitial load failed inter 204", "interstitial loaded inter",
                                       "rewarded display failed video -1", "interstitial hidden inter"}));
}

TEST(AdSdkStandInTest, TheAdvertisingIdentifierIsAnsweredLaterOnTheWorker) {
    sdk::AdSdkStandIn sdk;
    sdk.SetAdvertisingIdentifier("ad-id");
    std::string heard;
    std::thread::id thread;
    // The callback writes to locals of this test from the worker, so they must stay alive, and
    // must not be read, until WaitUntilIdle returns. The SDK answers here without a key or a
    // start.
    sdk.RequestAdvertisingIdentifier([&](const std::string& id, bool, const std::string&) {
        heard = id;
        thread = std::this_thread::get_id();
    });
    sdk.WaitUntilIdle();
    EXPECT_EQ(heard, "ad-id");
    EXPECT_EQ(thread, sdk.WorkerThreadId());
}

// The answer runs on the worker: a callback that throws is logged there and
// the worker goes on answering, as it does for a listener that throws.
TEST(AdSdkStandInTest, AnAdvertisingIdentifierCallbackThatThrowsLeavesTheWorkerAnswering) {
    sdk::AdSdkStandIn sdk;
    sdk.SetAdvertisingIdentifier("ad-id");
    // An exception that left the thread's function would end the whole process through
    // std::terminate. The second request waits behind this one, so its answer proves that the
    // worker survived.
    sdk.RequestAdvertisingIdentifier(
        [](const std::string&, bool, const std::string&) { throw std::runtime_error("callback failed"); });
    std::string heard;
    sdk.RequestAdvertisingIdentifier([&](const std::string& id, bool, const std::string&) { heard = id; });
    sdk.WaitUntilIdle();
    EXPECT_EQ(heard, "ad-id");
}

}  // namespace
}  // namespace tindrel::testing
