#pragma once

namespace tindrel {

struct SignalHangarAdd {};

}  // namespace tindrel
