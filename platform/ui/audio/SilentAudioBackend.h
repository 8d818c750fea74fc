#pragma once

#include "platform/ui/audio/IAudioBackend.h"

namespace tindrel::ui {

// The back end of a run without sound: it plays and keeps nothing, so a long
// headless run costs no memory for its sounds.
class SilentAudioBackend final : public IAudioBackend {
public:
    void Start(int, const AudioClip&, bool, float) override {}
    void SetGain(int, float) override {}
    void SetLoop(int, bool) override {}
    void Stop(int) override {}
};

}  // namespace tindrel::ui
