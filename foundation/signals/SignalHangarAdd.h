#pragma once

namespace tindrel {

// A hangar slot was added: fired by HangarsManager; heard by the board view.
struct SignalHangarAdd {};

}  // namespace tindrel
