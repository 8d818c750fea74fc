#pragma once

#include <filesystem>

#include "platform/di/Fwd.h"

namespace tindrel {

// The project container: the audio device over the bound ui::IAudioBackend
// (ticked on the frame's unscaled time), with the mixer groups and tone clips
// of <content>/audio/audio.json; the device's ui::AudioMixer and
// ui::AudioClipLibrary are bound too.
void InstallAudio(di::Container& project, const std::filesystem::path& contentFolder);

// The game scene: SoundsManager (eager, initialized in order -90), the pool of
// audio sources and the pool manager as ISoundsPoolManager.
void InstallSounds(di::Container& game);

}  // namespace tindrel
