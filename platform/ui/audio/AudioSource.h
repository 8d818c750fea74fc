#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/audio/AudioClip.h"

namespace tindrel::ui {

struct AudioDeviceCore;

// One playing place for a clip, made by the AudioDevice: a clip, a loop flag, a
// volume (0..1) and the mixer group it plays through. While it plays it holds
// one of the device's voices; a clip that does not loop ends by itself after its
// length on real time, and turning the loop off lets the current pass finish.
// An inactive source is silent and does not play. A source outliving its
// device does nothing.
class AudioSource {
public:
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetLoop(bool loop);
    bool Loop() const { return _loop; }
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetOutput(std::string group);
    const std::string& Output() const { return _output; }
    void SetActive(bool active);
    bool IsActive() const { return _active; }

    // From the start of the clip (again, when it already plays).
    void Play();
    void Stop();
    bool IsPlaying() const { return _voice >= 0; }
    // Seconds into the current pass.
    float Time() const { return _time; }

private:
    friend struct AudioDeviceCore;

    explicit AudioSource(std::weak_ptr<AudioDeviceCore> core) : _core(std::move(core)) {}

    std::weak_ptr<AudioDeviceCore> _core;
    std::shared_ptr<const AudioClip> _clip;
    std::string _output;
    float _volume = 1.0f;
    bool _loop = false;
    bool _active = true;
    int _voice = -1;
    float _time = 0.0f;
};

}  // namespace tindrel::ui
