#pragma once

namespace tindrel {

// A skill was used.
struct SignalUseSkill {};

}  // namespace tindrel
