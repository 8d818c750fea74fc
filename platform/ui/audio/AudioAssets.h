#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/ui/audio/AudioClipLibrary.h"

namespace tindrel::ui {

class AudioMixer;

// The game's audio assets as data, read from one JSON document:
//   {"groups": [{"name": "Music", "exposed": "Music", "parent": "Master"}, ...],
//    "clips": {"<name>": {"length": 0.4, "frequency": 440}, ...}}
// The groups make the mixer's tree (a parent is "Master" or a group listed
// before it); each clip is a synthesised tone of that length in seconds and
// pitch in hertz (no pitch: one taken from the name). A bad document fails with
// an AssetException naming the file and the member.
struct AudioAssets {
    static constexpr std::size_t MaxFileBytes = 256 * 1024;
    static constexpr float MaximumClipSeconds = 10.0f;

    struct Group {
        std::string Name;
        std::string Exposed;
        std::string Parent;
    };

    std::vector<Group> Groups;
    std::vector<ClipDescription> Clips;

    static AudioAssets Read(const json::Json& document, const std::string& file);
    static AudioAssets ReadFile(const std::filesystem::path& path, const std::string& label);

    // Adds the groups to the mixer; the clips to the library.
    void ApplyTo(AudioMixer& mixer, AudioClipLibrary& clips) const;
};

}  // namespace tindrel::ui
