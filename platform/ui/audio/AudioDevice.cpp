/*
 * Plays clips on at most 64 numbered voices, keeping a clock for each sound and telling the back
 * end when to start, change and stop. The device and its sources meet in one shared core: the
 * device owns it, while sources hold it weakly and do nothing once it is gone. A source gains its
 * voice in Start and gives it up in End; Update moves the clocks and ends what has run out. Mixer
 * changes come back through a listener that resends the gains of playing sounds.
 */
#include "platform/ui/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"

namespace tindrel::ui {
namespace {

constexpr std::string_view Tag = "AudioDevice";

}  // namespace

// Shared by the device and its sources, so a source can tell its device is gone.
struct AudioDeviceCore {
    std::shared_ptr<IAudioBackend> Backend;
    std::shared_ptr<AudioClipLibrary> Clips;
    AudioMixer Mixer;
    std::vector<AudioSource*> Playing;  // in start order
    std::vector<AudioSource*> Ended;    // kept between frames: a warm device allocates nothing
    std::vector<int> FreeVoices;
    int NextVoice = 0;

    struct Pooled {
        std::shared_ptr<AudioSource> Source;
        AudioDevice::PlaybackId Playback = 0;  // 0: idle
    };
    std::vector<Pooled> Pool;
    AudioDevice::PlaybackId NextPlayback = 1;
    std::weak_ptr<AudioDeviceCore> Self;

    // A source at volume 0.5 in a group at -20 dB, under Master at 0 dB, gets 0.5 * 0.1 = 0.05.
    float Gain(const AudioSource& source) const { return source._volume * Mixer.GroupGain(source._output); }

    void Start(AudioSource& source) {
        if (!source._active) return;
        if (!source._clip) {
            core::Log::Warning(Tag, "A source without a clip was asked to play");
            return;
        }
        // Ending first puts this source's voice on top of the free list, so a restart takes the
        // same voice back and cannot fail for want of one.
        if (source._voice >= 0) End(source);
        int voice = -1;
        // Freed voices are reused, last freed first, before a new number is drawn, so numbers stay
        // within 0 to 63.
        if (!FreeVoices.empty()) {
            voice = FreeVoices.back();
            FreeVoices.pop_back();
        } else if (NextVoice < AudioDevice::MaximumVoices) {
            voice = NextVoice++;
        } else {
            core::Log::Warning(Tag, "All " + std::to_string(AudioDevice::MaximumVoices) + " voices are busy; '" +
                                        source._clip->Name + "' is not played");
            return;
        }
        source._voice = voice;
        source._time = 0.0f;
        Playing.push_back(&source);
        Backend->Start(voice, *source._clip, source._loop, Gain(source));
    }

    void End(AudioSource& source) {
        // An idle source holds no voice, so ending it twice neither frees a voice twice nor stops
        // one that another source has since taken.
        if (source._voice < 0) return;
        const int voice = source._voice;
        source._voice = -1;
        source._time = 0.0f;
        std::erase(Playing, &source);
        FreeVoices.push_back(voice);
        Backend->Stop(voice);
        // 0 marks the pooled source idle again and makes its old playback number match nothing in
        // Stop and IsPlaying.
        for (auto& pooled : Pool)
            if (pooled.Source.get() == &source) pooled.Playback = 0;
    }

    void ApplyGains() {
        for (auto* source : Playing) Backend->SetGain(source->_voice, Gain(*source));
    }

    // Moves every sound on; one that does not loop ends after its clip's length.
    void Advance(float seconds) {
        Ended.clear();
        for (auto* source : Playing) {
            const float length = source->_clip ? source->_clip->Length() : 0.0f;
            source->_time += seconds;
            if (source->_time < length) continue;
            // A 0.4 second loop at 0.35 moved on by 0.1 wraps from 0.45 to 0.05. An empty clip
            // ends even when looping, as fmod by 0 gives NaN.
            if (source->_loop && length > 0.0f) {
                source->_time = std::fmod(source->_time, length);
            } else {
                // Ended after the loop, because End erases from Playing, which is being walked
                // here.
                Ended.push_back(source);
            }
        }
        for (auto* source : Ended) End(*source);
    }

    std::shared_ptr<AudioSource> MakeSource() {
        return std::shared_ptr<AudioSource>(new AudioSource(Self));
    }
};

AudioSource::~AudioSource() {
    if (auto core = _core.lock()) core->End(*this);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice < 0) return;
    if (auto core = _core.lock()) core->Backend->SetLoop(_voice, loop);
}

void AudioSource::SetVolume(float volume) {
    // Clamping would let NaN through, so it is turned into silence first.
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (_voice < 0) return;
    if (auto core = _core.lock()) core->Backend->SetGain(_voice, core->Gain(*this));
}

void AudioSource::SetOutput(std::string group) {
    _output = std::move(group);
    if (_voice < 0) return;
    if (auto core = _core.lock()) core->Backend->SetGain(_voice, core->Gain(*this));
}

// Activating again does not resume the sound; Play has to be called.
void AudioSource::SetActive(bool active) {
    _active = active;
    if (!active) Stop();
}

void AudioSource::Play() {
    if (auto core = _core.lock()) core->Start(*this);
}

void AudioSource::Stop() {
    if (auto core = _core.lock()) core->End(*this);
}

AudioDevice::AudioDevice(std::shared_ptr<IAudioBackend> backend, std::shared_ptr<AudioClipLibrary> clips,
                         std::shared_ptr<engine::ITime> time)
    : _core(std::make_shared<AudioDeviceCore>()), _time(std::move(time)) {
    if (!backend) core::ThrowArgumentNullException("backend");
    if (!clips) core::ThrowArgumentNullException("clips");
    _core->Backend = std::move(backend);
    _core->Clips = std::move(clips);
    _core->Self = _core;
    // The voices are bounded: room for all of them up front, so that a frame
    // in which more sounds end at once than ever before grows no list.
    _core->Playing.reserve(MaximumVoices);
    _core->Ended.reserve(MaximumVoices);
    _core->FreeVoices.reserve(MaximumVoices);
    // The core owns the mixer and so this listener; a strong pointer here would form a cycle that
    // keeps the core alive.
    _core->Mixer.SetChangeListener([core = std::weak_ptr<AudioDeviceCore>(_core)] {
        if (auto live = core.lock()) live->ApplyGains();
    });
}

AudioDevice::~AudioDevice() {
    // Stopping first leaves the pooled sources without voices, so their destructors return early
    // from End and do not walk the pool while it is being emptied.
    StopAll();
    _core->Pool.clear();
}

AudioMixer& AudioDevice::Mixer() { return _core->Mixer; }
AudioClipLibrary& AudioDevice::Clips() { return *_core->Clips; }

std::shared_ptr<AudioSource> AudioDevice::CreateSource() { return _core->MakeSource(); }

AudioDevice::PlaybackId AudioDevice::Play(std::string_view clip, std::string_view group, bool loop) {
    auto& pool = _core->Pool;
    auto idle = std::find_if(pool.begin(), pool.end(), [](const auto& pooled) { return pooled.Playback == 0; });
    if (idle == pool.end()) {
        pool.push_back({_core->MakeSource(), 0});
        // push_back may move the pool's storage, so the iterator is taken again.
        idle = pool.end() - 1;
    }
    AudioSource& source = *idle->Source;
    source.SetClip(_core->Clips->Get(clip));
    source.SetLoop(loop);
    source.SetVolume(1.0f);
    source.SetOutput(std::string(group));
    _core->Start(source);
    // When no voice was free, the source keeps playback 0 and serves the next call.
    if (!source.IsPlaying()) return 0;
    idle->Playback = _core->NextPlayback++;
    return idle->Playback;
}

void AudioDevice::Stop(PlaybackId playback) {
    if (playback == 0) return;
    for (auto& pooled : _core->Pool)
        if (pooled.Playback == playback) {
            _core->End(*pooled.Source);
            return;
        }
}

bool AudioDevice::IsPlaying(PlaybackId playback) const {
    return playback != 0 && std::any_of(_core->Pool.begin(), _core->Pool.end(),
                                        [playback](const auto& pooled) { return pooled.Playback == playback; });
}

// End removes the source from Playing, so taking the front each time empties the list.
void AudioDevice::StopAll() {
    while (!_core->Playing.empty()) _core->End(*_core->Playing.front());
}

void AudioDevice::Tick() {
    if (_time) Update(_time->UnscaledDeltaTime());
}

void AudioDevice::Update(float unscaledDeltaTime) {
    // Also drops NaN and negative times, which would spoil or rewind the clocks.
    if (unscaledDeltaTime > 0.0f) _core->Advance(unscaledDeltaTime);
}

size_t AudioDevice::VoicesInUse() const { return _core->Playing.size(); }

size_t AudioDevice::IdlePooledSources() const {
    return static_cast<size_t>(std::count_if(_core->Pool.begin(), _core->Pool.end(),
                                             [](const auto& pooled) { return pooled.Playback == 0; }));
}

}  // namespace tindrel::ui
