/*
 * Holds the mixer group names and two separate sound lists, read from JSON and then exposed
 * without setters. A caller chooses between a look-up that throws on a miss and one that returns
 * null. Pointers and references returned here lead into the table, so they last no longer than it
 * does.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/content/settings/AudioFile.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Sound effects and music by name; the mixer groups are named groups of the audio layer.
class SoundsDatabase {
public:
    static constexpr std::string_view TableName = "sounds_config";
    static std::shared_ptr<SoundsDatabase> ReadJson(std::string_view text);

    // Effects and soundtracks are searched apart: a name present just in the soundtracks is a miss
    // here, and the same name may occur in both lists.
    const std::string& GetSFXClip(const std::string& name) const;
    const std::string& GetSoundtracksClip(const std::string& name) const;
    // The same look-ups for players that go on without the sound: none on a miss.
    const std::string* FindSFXClip(const std::string& name) const;
    const std::string* FindSoundtracksClip(const std::string& name) const;

    const std::string& AudioMixerMaster() const { return _audioMixerMaster; }
    const std::string& AudioMixerMusic() const { return _audioMixerMusic; }
    const std::string& AudioMixerSound() const { return _audioMixerSound; }
    const std::vector<AudioFile>& SFX() const { return _sfx; }
    const std::vector<AudioFile>& Soundtracks() const { return _soundtracks; }

    // The JSON keys differ from the member names here, for instance "SFX" for _sfx, so data has to
    // use the strings as written.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("AudioMixerMaster", &SoundsDatabase::_audioMixerMaster),
                            json::Field("AudioMixerMusic", &SoundsDatabase::_audioMixerMusic),
                            json::Field("AudioMixerSound", &SoundsDatabase::_audioMixerSound),
                            json::Field("SFX", &SoundsDatabase::_sfx),
                            json::Field("Soundtracks", &SoundsDatabase::_soundtracks));
    }

private:
    std::string _audioMixerMaster;
    std::string _audioMixerMusic;
    std::string _audioMixerSound;
    std::vector<AudioFile> _sfx;
    std::vector<AudioFile> _soundtracks;
};

}  // namespace tindrel
