#pragma once

namespace tindrel {

// Closes the window in focus and returns to the one below it.
struct SignalWindowBack {};

}  // namespace tindrel
