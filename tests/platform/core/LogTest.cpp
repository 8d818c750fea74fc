/*
 * Checks what reaches a LogCapture while it is in scope: text with its tag, the level, the
 * minimum-level filter, nesting and writes from several threads. Log is used through static calls,
 * so its minimum level carries over from one test to the next.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tindrel::core;

TEST(Log, LinesCarryTheirTagAndLevel) {
    LogCapture capture;
    Log::Info("HangarsManager", "There is no hangar with such item!");
    Log::Error("ValtorApi", "Api not initialized");
    // WriteLine gets text that already holds its tag and adds none, unlike Info and Error.
    Log::WriteLine(LogLevel::Warning, "[Localization] Can't get translate \"a.b\"");

    auto records = capture.Records();
    // ASSERT stops here on a wrong count, since the lines below index the records.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Text, "[HangarsManager] There is no hangar with such item!");
    EXPECT_EQ(records[0].Level, LogLevel::Info);
    EXPECT_EQ(records[1].Level, LogLevel::Error);
    EXPECT_EQ(records[2].Text, "[Localization] Can't get translate \"a.b\"");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("no hangar"));
}

TEST(Log, MinimumLevelDropsLowerLines) {
    LogCapture capture;
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("A", "dropped");
    Log::Warning("A", "kept");
    // Without this reset, the Debug lines of the thread test below would be dropped.
    Log::SetMinimumLevel(LogLevel::Debug);
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"[A] kept"});
}

TEST(Log, CaptureEndsWithItsScopeAndNests) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("T", "both");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    Log::Info("T", "outer only");
    EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"[T] both", "[T] outer only"}));
}

TEST(Log, WritersOnSeveralThreadsLoseNoLine) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) Log::Debug("Worker", "line");
        });
    }
    // Joining first makes the count final: 4 threads times 250 lines.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture.Records().size(), 1000u);
}
