#pragma once

namespace tindrel {

struct SignalHangarItemRemoved {};

}  // namespace tindrel
