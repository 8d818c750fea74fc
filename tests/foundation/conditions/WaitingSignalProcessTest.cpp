/*
 * Checks that a WaitingSignalProcess runs its completion for the first awaited signal after Do,
 * and at most once. The fixture declares both signal types on one bus, and the tests fire them by
 * hand and count completions in completed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/conditions/WaitingSignalProcess.h"
#include "platform/di/SignalBus.h"

namespace tindrel {
namespace {

struct SignalAwaited {
    int Value = 0;
};
struct SignalOther {};

class WaitingSignalProcessTest : public ::testing::Test {
protected:
    WaitingSignalProcessTest() : bus(std::make_shared<di::SignalBus>()) {
        bus->DeclareSignal<SignalAwaited>();
        bus->DeclareSignal<SignalOther>();
    }

    std::shared_ptr<di::SignalBus> bus;
    int completed = 0;
};

TEST_F(WaitingSignalProcessTest, CompletesOnceOnTheFirstAwaitedSignalOnly) {
    WaitingSignalProcess<SignalAwaited> process(bus);
    process.Do([this] { ++completed; });

    bus->Fire(SignalOther());
    EXPECT_EQ(completed, 0);
    bus->Fire(SignalAwaited{5});
    EXPECT_EQ(completed, 1);
    bus->Fire(SignalAwaited{6});
    EXPECT_EQ(completed, 1);
}

TEST_F(WaitingSignalProcessTest, AnAwaitedSignalFiredFromTheCompletionDoesNotCompleteAgain) {
    WaitingSignalProcess<SignalAwaited> process(bus);
    process.Do([this] {
        ++completed;
        // This nested Fire happens inside the first completion, so the process must have stopped
        // listening before it calls back; otherwise the count would pass 1.
        bus->Fire(SignalAwaited{});
    });

    bus->Fire(SignalAwaited{});
    EXPECT_EQ(completed, 1);
}

TEST_F(WaitingSignalProcessTest, SignalsFiredBeforeDoDoNotCount) {
    WaitingSignalProcess<SignalAwaited> process(bus);
    bus->Fire(SignalAwaited{});
    process.Do([this] { ++completed; });
    EXPECT_EQ(completed, 0);
    bus->Fire(SignalAwaited{});
    EXPECT_EQ(completed, 1);
}

TEST_F(WaitingSignalProcessTest, ADisposedProcessStopsListening) {
    {
        // The inner scope destroys the process while the fixture keeps the bus alive, so the later
        // Fire must find no listener.
        WaitingSignalProcess<SignalAwaited> process(bus);
        process.Do([this] { ++completed; });
    }
    bus->Fire(SignalAwaited{});
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace tindrel
