/*
 * Checks the shipper that takes log lines into a queue and posts them in batches from the
 * background. The transport has a gate: while it is closed a request stays in flight, so a test
 * can fill the queue, add a secret or begin a stop at a known moment, then open the gate and let
 * the rest go out. Stop ends the shipping and returns the counts, and the posted bodies are then
 * parsed back into records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "monetisation/logs/LogShipper.h"
#include "platform/json/Json.h"
#include "platform/json/JsonText.h"
#include "tests/support/web/GatedBlockingTransport.h"

namespace tindrel::testing {
namespace {

// A body is a run of JSON objects, each ended by a newline, the last one too, since the next start
// is taken from the newline's position. For "{}\n{}\n" the starts are 0 and 3, and 6 equals the
// size and ends the loop. Records of later requests follow those of earlier ones.
std::vector<json::Json> Records(const std::vector<web::WebRequest>& requests) {
    std::vector<json::Json> records;
    for (const auto& request : requests) {
        std::size_t start = 0;
        while (start < request.Body.size()) {
            const std::size_t end = request.Body.find('\n', start);
            records.push_back(json::Parse(std::string_view(request.Body).substr(start, end - start)));
            start = end + 1;
        }
    }
    return records;
}

core::LogRecord Line(core::LogLevel level, std::string text) { return {level, std::move(text)}; }

struct ShipperRig {
    explicit ShipperRig(LogShipperLimits limits = {}, LogShipper::IsBlocked blocked = {}) {
        // Only the system's name is filled in; the first test shows that the record still carries
        // the other device keys.
        LogDevice device;
        device.Os = "Linux";
        Shipper = std::make_unique<LogShipper>(Transport, "http://127.0.0.1:1/inputs/t/tag/http", device,
                                               std::move(blocked), limits);
    }
    std::shared_ptr<GatedBlockingTransport> Transport = std::make_shared<GatedBlockingTransport>();
    std::unique_ptr<LogShipper> Shipper;
};

TEST(LogShipper, LinesGoOutInBatchesOfMaskedRecordsThatNameNoDevice) {
    LogShipperLimits limits;
    limits.BatchLines = 100;
    ShipperRig rig(limits);
    rig.Shipper->AddSecret("tok-123");
    // The gate is closed before the start, so lines pile up behind the first request and full
    // batches can form.
    rig.Transport->Close();
    rig.Shipper->Start();
    for (int i = 0; i < 250; ++i) {
        rig.Shipper->Write(Line(i % 2 ? core::LogLevel::Error : core::LogLevel::Info,
                                "[Api] line " + std::to_string(i) + " token=tok-123 {\"Email\":\"a@b.example\"}"));
    }
    rig.Transport->Open();
    const LogShipperCounts counts = rig.Shipper->Stop();
    EXPECT_EQ(counts.Sent, 250);
    // 250 lines at 100 a request need three. There can be more, because the first batch may leave
    // before many lines have been written.
    EXPECT_GE(counts.Requests, 3) << "at most a hundred lines a request";

    const auto sent = rig.Transport->Sent();
    const auto records = Records(sent);
    ASSERT_EQ(records.size(), 250u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : records.front().items()) keys.push_back(key);
    // The list is exact and in order, so a new field such as a device identifier would fail here.
    EXPECT_EQ(keys, (std::vector<std::string>{"os", "osVersion", "deviceName", "deviceModel", "cpu", "gpuName",
                                              "gpuVersion", "resolution", "batteryLevel", "networkType", "logType",
                                              "message", "stackTrace"}));
    EXPECT_EQ(records[0]["logType"], "Log");
    EXPECT_EQ(records[1]["logType"], "Error");
    // A result of 0 from rfind with position 0 means that the message begins with this text.
    EXPECT_EQ(records[249]["message"].get<std::string>().rfind("[Api] line 249 ", 0), 0u) << "in order";
    for (const auto& request : sent) {
        EXPECT_EQ(request.Method, web::WebMethod::Post);
        EXPECT_EQ(request.Body.find("tok-123"), std::string::npos);
        EXPECT_EQ(request.Body.find("a@b.example"), std::string::npos);
        EXPECT_NE(request.Body.find("***"), std::string::npos);
    }
}

TEST(LogShipper, BlockedTypesAreNotSentAndAnAssertAlwaysIs) {
    LogglySetting setting;
    setting.blockLog = true;
    // The lambda keeps a reference to the setting, which is declared before the rig and so
    // outlives the shipper.
    ShipperRig rig({}, [&setting](LogType type) { return setting.IsLogTypeBlocked(type); });
    rig.Shipper->Start();
    rig.Shipper->Write(Line(core::LogLevel::Info, "[A] plain"));
    rig.Shipper->Write(Line(core::LogLevel::Debug, "[A] debug"));
    rig.Shipper->Write(Line(core::LogLevel::Error, "[A] error"));
    rig.Shipper->Stop();
    const auto records = Records(rig.Transport->Sent());
    // Info and Debug both count as the Log type, so the single flag holds back both lines and only
    // the error is sent.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["message"], "[A] error");

    struct Case {
        LogType Type;
        bool Blocked;
    };
    LogglySetting all;
    all.blockLog = all.blockWarnings = all.blockErrors = all.blockException = true;
    for (const Case c : {Case{LogType::Log, true}, Case{LogType::Warning, true}, Case{LogType::Error, true},
                         Case{LogType::Exception, true}, Case{LogType::Assert, false}}) {
        EXPECT_EQ(all.IsLogTypeBlocked(c.Type), c.Blocked) << ToString(c.Type);
    }
}

TEST(LogShipper, AFullQueueDropsLinesAndTheNextBatchSaysHowMany) {
    LogShipperLimits limits;
    limits.QueueLines = 4;
    ShipperRig rig(limits);
    rig.Transport->Close();
    rig.Shipper->Start();
    rig.Shipper->Write(Line(core::LogLevel::Info, "[A] in flight"));
    // Waits until the first line has left the queue for a request. Otherwise it could still take
    // one of the four places and the count of dropped lines would vary.
    rig.Transport->WaitForRequests(1);
    for (int i = 0; i < 7; ++i) rig.Shipper->Write(Line(core::LogLevel::Info, "[A] queued " + std::to_string(i)));
    rig.Transport->Open();
    const LogShipperCounts counts = rig.Shipper->Stop();
    // Of the seven lines four fit and three are dropped. Sent is 5, the line in flight and the
    // four queued ones; the notice about the loss is a sixth record that Sent does not count.
    EXPECT_EQ(counts.DroppedFull, 3);
    EXPECT_EQ(counts.Sent, 5);
    const auto records = Records(rig.Transport->Sent());
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[1]["message"], "[LogShipper] 3 log lines were dropped: the queue was full");
    EXPECT_EQ(records[1]["logType"], "Warning");
    EXPECT_EQ(records[5]["message"], "[A] queued 3");
}

TEST(LogShipper, StopDropsWhatTheDrainBudgetLeavesAndTakesNoLinesAfter) {
    LogShipperLimits limits;
    // With no time to drain, Stop gives up the queue and waits only for the request already in
    // flight.
    limits.DrainBudget = std::chrono::milliseconds(0);
    ShipperRig rig(limits);
    rig.Transport->Close();
    rig.Shipper->Start();
    rig.Shipper->Write(Line(core::LogLevel::Info, "[A] in flight"));
    rig.Transport->WaitForRequests(1);
    for (int i = 0; i < 5; ++i) rig.Shipper->Write(Line(core::LogLevel::Info, "[A] left"));
    // The batch in flight ends only once the stop has begun.
    std::thread release([&] {
        while (!rig.Shipper->IsStopping()) std::this_thread::yield();
        // Opening the gate earlier would let the worker post the five queued lines before the
        // stop. It has to happen on a second thread, because Stop does not return while the
        // request is held.
        rig.Transport->Open();
    });
    const LogShipperCounts counts = rig.Shipper->Stop();
    release.join();
    EXPECT_EQ(counts.Sent, 1);
    EXPECT_EQ(counts.DroppedAtStop, 5);
    rig.Shipper->Write(Line(core::LogLevel::Info, "[A] after"));
    // The count stays at 5, so a line written after the stop is not even counted as dropped.
    EXPECT_EQ(rig.Shipper->Counts().DroppedAtStop, 5) << "a stopped shipper takes nothing";
    EXPECT_EQ(rig.Transport->Sent().size(), 1u);
}

TEST(LogShipper, AFailedRequestLosesItsLinesWithoutRetryingAndASecretLearntLateStillMasksQueuedLines) {
    ShipperRig rig;
    rig.Transport->Fail = true;
    rig.Transport->Close();
    rig.Shipper->Start();
    rig.Shipper->Write(Line(core::LogLevel::Info, "[A] first"));
    // Keeps the second line out of the first request, so the two lines fail in separate posts.
    rig.Transport->WaitForRequests(1);
    rig.Shipper->Write(Line(core::LogLevel::Warning, "[A] new token is fresh-token-9"));
    // The line is already queued when the secret becomes known. It is still masked, so masking has
    // to take place when the batch is made and not in Write.
    rig.Shipper->AddSecret("fresh-token-9");
    rig.Transport->Open();
    const LogShipperCounts counts = rig.Shipper->Stop();
    EXPECT_EQ(counts.Failed, 2);
    EXPECT_EQ(counts.Sent, 0);
    const auto records = Records(rig.Transport->Sent());
    // The transport also records requests that fail, so a retry would show up here as a third
    // record.
    ASSERT_EQ(records.size(), 2u) << "each line posted once";
    EXPECT_EQ(records[1]["message"], "[A] new token is ***");
}

}  // namespace
}  // namespace tindrel::testing
