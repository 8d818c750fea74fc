/*
 * Logs each call as an event and mirrors the voices now sounding in a map. Start and Stop add and
 * remove entries there; Clear empties the log alone and leaves the map.
 */
#include "platform/ui/audio/RecordingAudioBackend.h"

namespace tindrel::ui {

void RecordingAudioBackend::Start(int voice, const AudioClip& clip, bool loop, float gain) {
    _events.push_back({Kind::Start, voice, clip.Name, loop, gain, clip.IsPlaceholder});
    _sounding[voice] = Voice{clip.Name, loop, gain};
}

void RecordingAudioBackend::SetGain(int voice, float gain) {
    _events.push_back({Kind::Gain, voice, {}, false, gain, false});
    // A change for a voice that is not sounding is logged but makes no entry, as operator[] would.
    if (auto found = _sounding.find(voice); found != _sounding.end()) found->second.Gain = gain;
}

void RecordingAudioBackend::SetLoop(int voice, bool loop) {
    _events.push_back({Kind::Loop, voice, {}, loop, 0.0f, false});
    if (auto found = _sounding.find(voice); found != _sounding.end()) found->second.Loop = loop;
}

void RecordingAudioBackend::Stop(int voice) {
    _events.push_back({Kind::Stop, voice, {}, false, 0.0f, false});
    _sounding.erase(voice);
}

float RecordingAudioBackend::GainOf(const std::string& clip) const {
    // With several voices on the clip, the lowest number answers.
    for (const auto& [voice, sounding] : _sounding)
        if (sounding.Clip == clip) return sounding.Gain;
    return -1.0f;
}

}  // namespace tindrel::ui
