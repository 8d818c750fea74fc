#pragma once

namespace tindrel {

// Open the waiting window: fired by the deposit and withdrawal screens and the ad wrapper; heard by the window.
struct SignalOpenWaiting {};

}  // namespace tindrel
