#pragma once

namespace tindrel {

// Asks the server clock to synchronise again.
struct SignalSyncTime {};

}  // namespace tindrel
