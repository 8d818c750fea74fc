/*
 * Builds clips by computing sine samples instead of reading sound files. Both makers settle the
 * sample rate first, let AppendTone add one or more faded stretches to the clip, and move the name
 * in last.
 */
#include "platform/ui/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "platform/ui/common/NameHash.h"

namespace tindrel::ui {
namespace {

constexpr float Amplitude = 0.3f * 32767.0f;
constexpr float FadeSeconds = 0.01f;
constexpr float MaximumSeconds = 10.0f;

// Appends a faded sine of `seconds` (or silence, for a frequency of 0).
void AppendTone(std::vector<int16_t>& samples, float seconds, float frequency, int sampleRate) {
    const auto count = static_cast<size_t>(std::lround(std::clamp(seconds, 0.0f, MaximumSeconds) * sampleRate));
    const auto fade = std::max<size_t>(1, static_cast<size_t>(FadeSeconds * sampleRate));
    for (size_t i = 0; i < count; ++i) {
        // Rises from 0 to 1 over the fade and falls back to 0 at the last sample: at 22050 Hz the
        // fade is 220 samples, so sample 110 of a long tone is at half height.
        const float envelope = std::min({1.0f, static_cast<float>(i) / static_cast<float>(fade),
                                         static_cast<float>(count - 1 - i) / static_cast<float>(fade)});
        const float phase = 2.0f * std::numbers::pi_v<float> * frequency * static_cast<float>(i) /
                            static_cast<float>(sampleRate);
        samples.push_back(static_cast<int16_t>(std::lround(Amplitude * envelope * std::sin(phase))));
    }
}

int ValidRate(int sampleRate) { return sampleRate >= 8000 && sampleRate <= 192000 ? sampleRate : 22050; }

}  // namespace

float ToneFrequencyOf(const std::string& name) {
    const uint32_t hash = StableNameHash(name);
    // Remainders 0 to 23 count semitones: 0 gives 220 Hz, 12 gives 440 and 23 about 831.
    return 220.0f * std::pow(2.0f, static_cast<float>(hash % 24u) / 12.0f);
}

AudioClip SynthesiseTone(std::string name, float seconds, float frequency, int sampleRate) {
    AudioClip clip;
    clip.SampleRate = ValidRate(sampleRate);
    const float pitch = std::isfinite(frequency) && frequency > 0.0f ? frequency : ToneFrequencyOf(name);
    // A length that is not finite becomes 0 and yields a clip without samples.
    AppendTone(clip.Samples, std::isfinite(seconds) ? seconds : 0.0f, pitch, clip.SampleRate);
    clip.Name = std::move(name);
    return clip;
}

AudioClip SynthesiseMissingClip(std::string name, int sampleRate) {
    AudioClip clip;
    clip.SampleRate = ValidRate(sampleRate);
    AppendTone(clip.Samples, 0.08f, 1760.0f, clip.SampleRate);
    // The gap between the beeps, 0.2 seconds in all. SynthesiseTone could not make it, since it
    // replaces a frequency of 0 with a pitch from the name.
    AppendTone(clip.Samples, 0.04f, 0.0f, clip.SampleRate);
    AppendTone(clip.Samples, 0.08f, 1760.0f, clip.SampleRate);
    clip.Name = std::move(name);
    clip.IsPlaceholder = true;
    return clip;
}

}  // namespace tindrel::ui
