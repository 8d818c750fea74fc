#pragma once

namespace tindrel {

struct SignalDeviceIsOccupiedError {};

}  // namespace tindrel
