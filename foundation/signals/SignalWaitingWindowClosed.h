#pragma once

namespace tindrel {

struct SignalWaitingWindowClosed {};

}  // namespace tindrel
