#pragma once

namespace tindrel {

// The player profile was loaded and set up.
struct SignalProfileDeserialized {};

}  // namespace tindrel
