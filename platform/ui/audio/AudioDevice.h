#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/ITime.h"
#include "platform/ui/audio/AudioClipLibrary.h"
#include "platform/ui/audio/AudioMixer.h"
#include "platform/ui/audio/AudioSource.h"
#include "platform/ui/audio/IAudioBackend.h"

namespace tindrel::ui {

// The sound of the game: the mixer, the clips, the sources and the back end's
// voices. Sounds run on real time, so a paused game (time scale 0) still ends
// them on time; bound with its tick hook the device reads the frame's unscaled
// time, else it is driven by hand through Update.
//
// Besides sources for code that keeps its own, the device plays clips by name
// on sources of its own pool: Play hands back the number of that playback, by
// which it can be stopped; a source goes back to the pool when its sound ends,
// so an old number never reaches a newer sound.
class AudioDevice final : public di::ITickable {
public:
    using Deps = di::Inject<IAudioBackend, AudioClipLibrary, engine::ITime>;
    using PlaybackId = uint64_t;
    // Voices sounding at once; a sound beyond them is logged and not played.
    static constexpr int MaximumVoices = 64;

    AudioDevice(std::shared_ptr<IAudioBackend> backend, std::shared_ptr<AudioClipLibrary> clips,
                std::shared_ptr<engine::ITime> time = nullptr);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioMixer& Mixer();
    AudioClipLibrary& Clips();

    std::shared_ptr<AudioSource> CreateSource();

    // Plays the named clip (its placeholder when missing) through `group`.
    PlaybackId Play(std::string_view clip, std::string_view group, bool loop = false);
    // Ends that playback; nothing when it has ended already.
    void Stop(PlaybackId playback);
    bool IsPlaying(PlaybackId playback) const;
    // Ends every sound, of pooled and other sources alike.
    void StopAll();

    void Tick() override;
    void Update(float unscaledDeltaTime);

    size_t VoicesInUse() const;
    size_t IdlePooledSources() const;

private:
    std::shared_ptr<AudioDeviceCore> _core;
    std::shared_ptr<engine::ITime> _time;
};

}  // namespace tindrel::ui
