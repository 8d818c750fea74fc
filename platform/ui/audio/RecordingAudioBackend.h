#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ui/audio/IAudioBackend.h"

namespace tindrel::ui {

// The headless back end: plays nothing and writes down what it was told, for
// tests and display-free runs.
class RecordingAudioBackend final : public IAudioBackend {
public:
    enum class Kind { Start, Gain, Loop, Stop };

    struct Event {
        Kind What;
        int Voice;
        std::string Clip;  // Start only
        bool Loop = false;
        float Gain = 0.0f;
        bool Placeholder = false;
    };

    struct Voice {
        std::string Clip;
        bool Loop = false;
        float Gain = 0.0f;
    };

    void Start(int voice, const AudioClip& clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    void SetLoop(int voice, bool loop) override;
    void Stop(int voice) override;

    const std::vector<Event>& Events() const { return _events; }
    // The voices sounding now, by number.
    const std::map<int, Voice>& Sounding() const { return _sounding; }
    // The gain of the voice playing `clip`, or -1 when none does.
    float GainOf(const std::string& clip) const;
    void Clear() { _events.clear(); }

private:
    std::vector<Event> _events;
    std::map<int, Voice> _sounding;
};

}  // namespace tindrel::ui
