/*
 * Calls a web request service's Update about every two milliseconds, until a condition holds or a
 * time span ends.
 */
#include "tests/support/web/WebPump.h"

#include <thread>

namespace tindrel::testing {

bool PumpUntil(web::IWebRequestService& service, const std::function<bool()>& done,
               std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one met by the last Update still succeeds
    // even if time ran out.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        service.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void PumpFor(web::IWebRequestService& service, std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        service.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace tindrel::testing
