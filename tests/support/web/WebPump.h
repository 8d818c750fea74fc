#pragma once

#include "platform/web/IWebRequestService.h"

#include <chrono>
#include <functional>

namespace tindrel::testing {

// Drives a transport's Update as a frame loop would, with short real waits, until
// `done` holds; false when `limit` passes first. The limit is a safety net, not a
// measurement: keep it generous.
bool PumpUntil(web::IWebRequestService& service, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(20));

// Pumps for a while regardless, to show that something does not happen.
void PumpFor(web::IWebRequestService& service, std::chrono::milliseconds span);

}  // namespace tindrel::testing
