#pragma once

namespace tindrel {

// Fired by the login flow when this device is tied to another site account; heard by the unlink windows.
struct SignalDeviceIsOccupiedError {};

}  // namespace tindrel
