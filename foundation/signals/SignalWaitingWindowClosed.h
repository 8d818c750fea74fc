#pragma once

namespace tindrel {

// The waiting window closed: fired by its controller; heard by the screen that opened it.
struct SignalWaitingWindowClosed {};

}  // namespace tindrel
