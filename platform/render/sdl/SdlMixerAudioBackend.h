#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/audio/IAudioBackend.h"

namespace tindrel::render {

// Plays the device's voices through SDL2_mixer: the audio device is opened once
// with the back end and closed with it, each voice is the mixer channel of its
// number, and each clip is converted to the device's format when a voice starts
// it. A device that cannot be opened (no audio driver, or another back end
// holding the mixer) is logged once; every call after that does nothing.
class SdlMixerAudioBackend final : public ui::IAudioBackend {
public:
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void Start(int voice, const ui::AudioClip& clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    void SetLoop(int voice, bool loop) override;
    void Stop(int voice) override;

    bool IsOpen() const { return _open; }
    // Whether the mixer channel of that voice is sounding.
    bool IsSounding(int voice) const;
    // The mixer volume of that voice, 0 to MIX_MAX_VOLUME (-1: no such voice).
    int VolumeOf(int voice) const;

private:
    struct Voice {
        std::vector<Uint8> Clip;    // the whole clip in the device's format
        std::vector<Uint8> Queued;  // what the chunk plays when it does not start at the clip's beginning
        Mix_Chunk* Chunk = nullptr;
        size_t StartOffset = 0;     // bytes into Clip where the chunk starts
        Uint64 StartTicks = 0;
        bool Loop = false;
    };

    Voice* Find(int voice);
    bool Convert(const ui::AudioClip& clip, std::vector<Uint8>& out);
    void Play(int voice, Voice& state, size_t offset, bool loop);
    void Halt(int voice, Voice& state);
    // Bytes into the clip the voice has reached, by the time since it started.
    size_t Position(const Voice& state) const;

    bool _open = false;
    bool _subsystem = false;
    int _frequency = 0;
    Uint16 _format = 0;
    int _channels = 0;
    std::vector<Voice> _voices;
    std::set<std::string> _reportedClips;
};

}  // namespace tindrel::render
