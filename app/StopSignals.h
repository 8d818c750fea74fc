#pragma once

#include <string_view>

namespace tindrel::app {

// SIGINT and SIGTERM ask the run to stop the way the frame limit does: the
// handler only records the signal, and the frame loop reads it and leaves
// through the save. A second signal of either kind ends the process at once
// (the system's default action), for a save that hangs.
class StopSignals {
public:
    // Installs the handlers for the rest of the process.
    static void Install();
    // "SIGINT" or "SIGTERM" once one has arrived; empty before.
    static std::string_view Received();
};

}  // namespace tindrel::app
