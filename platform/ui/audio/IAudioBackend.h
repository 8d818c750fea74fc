#pragma once

#include "platform/ui/audio/AudioClip.h"

namespace tindrel::ui {

// What actually makes sound: numbered voices (mixing channels), each playing one
// clip at a linear gain. The device decides which voice plays what and when a
// voice ends; the back end only follows.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual void Start(int voice, const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace tindrel::ui
