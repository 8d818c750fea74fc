/*
 * Forwards sound names to the sounds manager, held weakly so that calls after its destruction do
 * nothing.
 */
#include "ui/framework/services/sound/SoundCall.h"

namespace tindrel {

void SoundCall::Tempest(const std::string& sound) {
    if (Mute) return;
    if (auto manager = _soundsPoolManager.lock()) manager->PlaySound(sound, false);
}

void SoundCall::Tempestloop(const std::string& sound) {
    if (Mute) return;
    if (auto manager = _soundsPoolManager.lock()) manager->PlaySound(sound, true);
}

void SoundCall::StopSound(const std::string& sound) {
    // Mute is not checked, so a sound started before muting can still be stopped.
    if (auto manager = _soundsPoolManager.lock()) manager->StopSound(sound);
}

}  // namespace tindrel
