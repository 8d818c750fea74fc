#include "app/StopSignals.h"

#include <atomic>
#include <csignal>
#include <string>

#include "platform/core/Exceptions.h"

namespace tindrel::app {

namespace {

// Written from the handler, so it must not take a lock.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void RecordStop(int signal) {
    received.store(signal, std::memory_order_relaxed);
    // sigaction is async-signal-safe; the next signal of either kind takes the default action.
    struct sigaction fallback{};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(SIGINT, &fallback, nullptr);
    ::sigaction(SIGTERM, &fallback, nullptr);
}

}  // namespace

void StopSignals::Install() {
    struct sigaction action{};
    action.sa_handler = RecordStop;
    sigemptyset(&action.sa_mask);
    // While the handler runs, both signals wait.
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM}) {
        if (::sigaction(signal, &action, nullptr) != 0) {
            throw core::InvalidOperationException("[tindrel] Cannot install the handler of signal " +
                                                  std::to_string(signal));
        }
    }
}

std::string_view StopSignals::Received() {
    switch (received.load(std::memory_order_relaxed)) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return {};
    }
}

}  // namespace tindrel::app
