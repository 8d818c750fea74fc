#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel::ui {

// Mixer groups in a tree under "Master", each with a volume in decibels; a
// group's volume may be exposed under a parameter name for code to set (the
// settings' music and sound switches set theirs to 0 dB or -80 dB). A sound's
// gain is the product of its group's gain and its ancestors'.
class AudioMixer {
public:
    static constexpr float MinimumDecibels = -80.0f;  // silence
    static constexpr float MaximumDecibels = 20.0f;
    static constexpr std::string_view MasterGroup = "Master";

    AudioMixer();

    // Adds a group under `parent` (which must exist), its volume exposed as
    // `exposedVolume` when that is not empty. A name already taken is refused
    // with an argument error.
    void AddGroup(std::string name, std::string exposedVolume = {}, std::string_view parent = MasterGroup);
    bool HasGroup(std::string_view name) const { return Find(name) >= 0; }

    // Sets an exposed volume, clamped to MinimumDecibels..MaximumDecibels.
    // False (and a log line) for a name not exposed.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // The linear gain of a group through its ancestors (an unknown group plays
    // through Master).
    float GroupGain(std::string_view group) const;

    static float DecibelsToGain(float decibels);

    // Called after every change of a volume.
    void SetChangeListener(std::function<void()> listener) { _changed = std::move(listener); }

private:
    struct Group {
        std::string Name;
        std::string Exposed;
        int Parent;
        float Decibels;
    };

    int Find(std::string_view name) const;

    std::vector<Group> _groups;
    std::function<void()> _changed;
};

}  // namespace tindrel::ui
