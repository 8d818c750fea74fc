#pragma once

#include <string>
#include <vector>

namespace tindrel {

// Plays and stops sound effects and music tracks by their names in the sound table.
class ISoundsPoolManager {
public:
    virtual ~ISoundsPoolManager() = default;
    // One of the names, chosen at random, as an effect that does not loop.
    virtual void PlayRandomSound(const std::vector<std::string>& clips) = 0;
    virtual void PlaySound(const std::string& clip, bool loop = false) = 0;
    // Ends the earliest playing sound of that effect.
    virtual void StopSound(const std::string& clip) = 0;
    // Lets the earliest playing sound of that effect finish its current pass.
    virtual void StopLoop(const std::string& clip) = 0;
    virtual void PlayMusic(const std::string& music, bool loop = true) = 0;
    virtual void StopAll() = 0;
};

}  // namespace tindrel
