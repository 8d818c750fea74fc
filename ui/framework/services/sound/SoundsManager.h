#pragma once

#include <memory>

#include "foundation/storage/ISettingsService.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ui/audio/AudioMixer.h"
#include "ui/framework/services/sound/SoundsSettings.h"

namespace tindrel {

// The sound and music switches: each sets its exposed mixer volume to 0 dB
// (on) or -80 dB (off), and every change is stored with the player's settings.
class SoundsManager final : public di::IInitializable {
public:
    static constexpr const char* SoundsParameter = "Sounds";
    static constexpr const char* MusicParameter = "Music";
    static constexpr float OnDecibels = 0.0f;
    static constexpr float OffDecibels = -80.0f;
    // After the settings service (-100) has loaded the stored switches.
    static constexpr int ExecutionOrder = -90;

    using Deps = di::Inject<ISettingsService, ui::AudioMixer>;

    SoundsManager(std::shared_ptr<ISettingsService> settingsService, std::shared_ptr<ui::AudioMixer> mixer);

    void Initialize() override;
    const SoundsSettings& GetSettings() const { return _settings; }
    void SetSound(bool value);
    void SetMusic(bool value);

private:
    void Load();
    void Apply();
    void Save();

    std::shared_ptr<ISettingsService> _settingsService;
    std::shared_ptr<ui::AudioMixer> _mixer;
    SoundsSettings _settings;
};

}  // namespace tindrel
