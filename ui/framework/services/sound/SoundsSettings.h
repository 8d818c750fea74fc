#pragma once

namespace tindrel {

// The sound manager's working copy of the player's two sound switches.
struct SoundsSettings {
    bool Sounds = false;
    bool Music = false;
};

}  // namespace tindrel
