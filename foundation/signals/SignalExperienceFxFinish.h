#pragma once

namespace tindrel {

// The experience effect reached the level bar.
struct SignalExperienceFxFinish {};

}  // namespace tindrel
