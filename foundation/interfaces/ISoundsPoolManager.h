#pragma once

#include <string>

namespace tindrel {

// Plays named sounds and music tracks.
class ISoundsPoolManager {
public:
    virtual ~ISoundsPoolManager() = default;
    virtual void PlaySound(const std::string& name, bool loop) = 0;
    virtual void PlayMusic(const std::string& name, bool loop) = 0;
};

}  // namespace tindrel
