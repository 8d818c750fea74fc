/*
 * Plays audio clips through SDL_mixer, with each voice index used directly as a mixer channel
 * number. The constructor opens the device and records its actual format; if any step fails, _open
 * stays false and the voice calls do nothing. Start converts a clip to that format into the
 * voice's own buffer, and Play wraps the buffer in a chunk that does not own its samples. A voice
 * must therefore be halted before its buffers are rewritten. The mixer is not asked for a playing
 * position; Position works it out from the clock.
 */
#include "platform/render/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/ui/audio/AudioDevice.h"

namespace tindrel::render {

namespace {

constexpr const char* Tag = "SdlMixerAudio";
constexpr int ChunkSize = 1024;

// SDL_mixer has one device and one set of channels per process: a second back
// end would play over the first one's voices and close the device under it.
bool g_mixerHeld = false;

int VolumeFor(float gain) {
    // NaN would pass through clamp unchanged and has no meaningful rounding, so it counts as
    // silence. A gain of 0.5 gives half of MIX_MAX_VOLUME.
    const float clamped = std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerAudioBackend::SdlMixerAudioBackend() {
    if (g_mixerHeld) {
        core::Log::Error(Tag, "The audio device is held by another back end: no sound from this one");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        core::Log::Error(Tag, std::string("No audio (SDL audio will not start: ") + SDL_GetError() + ")");
        return;
    }
    // Kept apart from _open so that the destructor shuts the subsystem down even when the device
    // did not open.
    _subsystem = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, ChunkSize) != 0) {
        core::Log::Error(Tag, std::string("No audio (the device will not open: ") + Mix_GetError() + ")");
        return;
    }
    // The device may differ from what was asked for, and Convert and Position need its real rate,
    // format and channel count.
    if (Mix_QuerySpec(&_frequency, &_format, &_channels) == 0 || _frequency <= 0 || _channels <= 0) {
        core::Log::Error(Tag, std::string("No audio (the device has no format: ") + Mix_GetError() + ")");
        Mix_CloseAudio();
        return;
    }
    // The mixer may grant fewer channels than requested, so the number of voices follows its
    // answer.
    _voices.resize(static_cast<size_t>(std::max(0, Mix_AllocateChannels(ui::AudioDevice::MaximumVoices))));
    _open = true;
    g_mixerHeld = true;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // A back end that was turned away never opened the mixer, so it must not close it or release
    // the hold of the one that did.
    if (_open) {
        for (size_t voice = 0; voice < _voices.size(); ++voice) Halt(static_cast<int>(voice), _voices[voice]);
        Mix_CloseAudio();
        g_mixerHeld = false;
    }
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerAudioBackend::Voice* SdlMixerAudioBackend::Find(int voice) {
    if (!_open || voice < 0 || static_cast<size_t>(voice) >= _voices.size()) return nullptr;
    return &_voices[static_cast<size_t>(voice)];
}

bool SdlMixerAudioBackend::Convert(const ui::AudioClip& clip, std::vector<Uint8>& out) {
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.SampleRate, _format,
                                         static_cast<Uint8>(_channels), _frequency);
    if (needed < 0) return false;
    const size_t bytes = clip.Samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must hold the largest intermediate size, which is
    // len_mult times the source. It is cut to the real result afterwards.
    out.assign(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)), 0);
    if (bytes > 0) std::memcpy(out.data(), clip.Samples.data(), bytes);
    // Zero means the clip already has the device's format, so the copied samples serve as they
    // are.
    if (needed == 0 || bytes == 0) {
        out.resize(bytes);
        return true;
    }
    cvt.buf = out.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out.resize(static_cast<size_t>(cvt.len_cvt));
    return true;
}

// Frees the chunk but leaves the sample buffers, which belong to the voice. A voice without a
// chunk is left alone, so repeated calls are harmless.
void SdlMixerAudioBackend::Halt(int voice, Voice& state) {
    if (!state.Chunk) return;
    Mix_HaltChannel(voice);
    Mix_FreeChunk(state.Chunk);
    state.Chunk = nullptr;
}

void SdlMixerAudioBackend::Play(int voice, Voice& state, size_t offset, bool loop) {
    // Queued is rewritten below, and the old chunk may still be playing from it.
    Halt(voice, state);
    state.Loop = loop;
    state.StartOffset = offset;
    state.StartTicks = SDL_GetTicks64();
    Uint8* data = state.Clip.data();
    size_t length = state.Clip.size();
    if (offset > 0) {
        // The chunk picks up where the voice is: the rest of the clip, and for a
        // loop its beginning after that, so every pass after the first is whole.
        const auto middle = state.Clip.begin() + static_cast<std::ptrdiff_t>(offset);
        state.Queued.assign(middle, state.Clip.end());
        // With a 1000 byte clip and an offset of 300, the chunk holds bytes 300 to 999 and then 0
        // to 299.
        if (loop) state.Queued.insert(state.Queued.end(), state.Clip.begin(), middle);
        data = state.Queued.data();
        length = state.Queued.size();
    }
    // An empty clip, or a single pass resumed at its very end, leaves the voice silent without a
    // chunk.
    if (length == 0) return;
    state.Chunk = Mix_QuickLoad_RAW(data, static_cast<Uint32>(length));
    // A repeat count of -1 loops until halted, and 0 plays once.
    if (!state.Chunk || Mix_PlayChannel(voice, state.Chunk, loop ? -1 : 0) < 0) {
        core::Log::Warning(Tag, std::string("Voice ") + std::to_string(voice) + " will not play: " + Mix_GetError());
    }
}

size_t SdlMixerAudioBackend::Position(const Voice& state) const {
    // Bytes for one sample on all channels: 16 bits in stereo make 4.
    const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(_format) / 8 * _channels);
    if (state.Clip.empty() || frame == 0) return 0;
    const Uint64 elapsedMs = SDL_GetTicks64() - state.StartTicks;
    // Counting whole frames keeps the offset from splitting a sample. At 44100 Hz, 500 ms are
    // 22050 frames, or 88200 bytes in 16-bit stereo.
    const Uint64 frames = elapsedMs * static_cast<Uint64>(_frequency) / 1000u;
    const size_t position = state.StartOffset + static_cast<size_t>(frames) * frame;
    if (state.Loop) return position % state.Clip.size();
    return std::min(position, state.Clip.size());
}

void SdlMixerAudioBackend::Start(int voice, const ui::AudioClip& clip, bool loop, float gain) {
    Voice* state = Find(voice);
    if (!state) return;
    // Convert overwrites the buffer that the voice's sounding chunk reads.
    Halt(voice, *state);
    if (!Convert(clip, state->Clip)) {
        // The insert succeeds just the first time for a name, so a clip that keeps failing is
        // reported once.
        if (_reportedClips.insert(clip.Name).second)
            core::Log::Warning(Tag, "Clip '" + clip.Name + "' cannot be converted for the device: " + SDL_GetError());
        state->Clip.clear();
        return;
    }
    Mix_Volume(voice, VolumeFor(gain));
    Play(voice, *state, 0, loop);
}

void SdlMixerAudioBackend::SetGain(int voice, float gain) {
    if (Find(voice)) Mix_Volume(voice, VolumeFor(gain));
}

void SdlMixerAudioBackend::SetLoop(int voice, bool loop) {
    Voice* state = Find(voice);
    // An unchanged setting returns early, so the sound is not cut and restarted.
    if (!state || state->Loop == loop) return;
    // A sounding chunk's repeat count is fixed, so the voice goes on from where
    // it is with a chunk of the new kind.
    if (state->Chunk && Mix_Playing(voice)) {
        // Position is worked out before Play changes the state, so it still wraps or stops by the
        // old loop setting.
        Play(voice, *state, Position(*state), loop);
    } else {
        state->Loop = loop;
    }
}

void SdlMixerAudioBackend::Stop(int voice) {
    if (Voice* state = Find(voice)) Halt(voice, *state);
}

bool SdlMixerAudioBackend::IsSounding(int voice) const {
    return _open && voice >= 0 && static_cast<size_t>(voice) < _voices.size() && Mix_Playing(voice) != 0;
}

int SdlMixerAudioBackend::VolumeOf(int voice) const {
    if (!_open || voice < 0 || static_cast<size_t>(voice) >= _voices.size()) return -1;
    // A volume of -1 asks the mixer for the current value without changing it.
    return Mix_Volume(voice, -1);
}

}  // namespace tindrel::render
