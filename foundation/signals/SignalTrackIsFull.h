#pragma once

namespace tindrel {

struct SignalTrackIsFull {};

}  // namespace tindrel
