#pragma once

namespace tindrel {

// The server clock answered a time request, successfully or not.
struct SignalTimeUpdated {};

}  // namespace tindrel
