#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/audio/AudioClip.h"

namespace tindrel::ui {

// A clip to make at load: its name, length and pitch (0: from the name).
struct ClipDescription {
    std::string Name;
    float Length = 0.25f;
    float Frequency = 0.0f;
};

// The clips the game plays, by name. Loading a list of descriptions synthesises
// a tone for each (ToneSynth). Get never fails: a name nobody provided gets the
// missing-clip sound, and is logged the first time it is asked for.
class AudioClipLibrary {
public:
    void Load(std::span<const ClipDescription> clips);
    // Replaces a clip of the same name.
    void Add(std::shared_ptr<const AudioClip> clip);

    // The clip of that name, or none.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    // The clip of that name, or the missing-clip sound under that name.
    std::shared_ptr<const AudioClip> Get(std::string_view name);
    bool Contains(std::string_view name) const { return _clips.find(name) != _clips.end(); }
    size_t Count() const { return _clips.size(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _missing;
};

}  // namespace tindrel::ui
