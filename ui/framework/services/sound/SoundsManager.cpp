/*
 * Carries the two switches between the stored settings and the mixer. Initialize copies them in
 * and applies them; each setter changes one, then Apply sends both to the mixer and saves.
 * Initialize has to come first: SetSound(true) before it would store Music as false, the default
 * of the unloaded copy.
 */
#include "ui/framework/services/sound/SoundsManager.h"

#include <utility>

#include "platform/core/Throw.h"

namespace tindrel {

namespace {
float DecibelsOf(bool on) { return on ? SoundsManager::OnDecibels : SoundsManager::OffDecibels; }
}  // namespace

SoundsManager::SoundsManager(std::shared_ptr<ISettingsService> settingsService, std::shared_ptr<ui::AudioMixer> mixer)
    : _settingsService(std::move(settingsService)), _mixer(std::move(mixer)) {
    if (!_settingsService) core::ThrowArgumentNullException("settingsService");
    if (!_mixer) core::ThrowArgumentNullException("mixer");
}

void SoundsManager::Initialize() {
    Load();
    Apply();
}

void SoundsManager::SetSound(bool value) {
    _settings.Sounds = value;
    Apply();
}

void SoundsManager::SetMusic(bool value) {
    _settings.Music = value;
    Apply();
}

void SoundsManager::Load() {
    const auto stored = _settingsService->GetSetting();
    // Filled by position, so the order must follow SoundsSettings: Sounds, then Music.
    _settings = SoundsSettings{stored->Sounds, stored->Music};
}

void SoundsManager::Apply() {
    _mixer->SetFloat(SoundsParameter, DecibelsOf(_settings.Sounds));
    _mixer->SetFloat(MusicParameter, DecibelsOf(_settings.Music));
    Save();
}

void SoundsManager::Save() {
    // Writes only the two switches into the settings object, leaving its other fields untouched.
    const auto stored = _settingsService->GetSetting();
    stored->Music = _settings.Music;
    stored->Sounds = _settings.Sounds;
    _settingsService->Save();
}

}  // namespace tindrel
