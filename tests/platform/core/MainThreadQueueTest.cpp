/*
 * Checks that MainThreadQueue holds posted work until RunPending, then runs it in posted order on
 * the calling thread. A piece that throws is logged and does not stop the others.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "tests/support/core/LogCapture.h"

namespace tindrel::testing {
namespace {

TEST(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsOnTheDrainingThreadInPostedOrder) {
    core::MainThreadQueue queue("Owner");
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is copied, as the loop variable is gone by the time the piece runs.
            queue.Post([&, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // After the join, all three posts are in and the poster no longer touches the queue.
    poster.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.PendingCount(), 3u);

    EXPECT_EQ(queue.RunPending(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(queue.RunPending(), 0u);
}

TEST(MainThreadQueueTest, AFailingPieceIsLoggedTheRestRunAndWorkPostedWhileRunningWaits) {
    LogCapture log;
    core::MainThreadQueue queue("Owner");
    std::vector<std::string> ran;
    queue.Post([] { throw std::runtime_error("broken"); });
    queue.Post([&] {
        ran.push_back("second");
        queue.Post([&] { ran.push_back("later"); });
        EXPECT_EQ(queue.RunPending(), 0u);  // no nested drain
    });
    // The count takes in the piece that threw and leaves out "later", which was posted during this
    // drain and waits for the next one.
    EXPECT_EQ(queue.RunPending(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(log.Has("[Owner] broken"));
    queue.RunPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "later"}));
}

}  // namespace
}  // namespace tindrel::testing
