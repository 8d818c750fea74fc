#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/interfaces/ISoundsPoolManager.h"
#include "platform/ui/scene/Component.h"

namespace tindrel {

// Sounds that its object's animations call for by name. Muting silences the
// plays only: a stop still stops, so a muted object never leaves a loop behind.
class SoundCall final : public ui::Component {
public:
    explicit SoundCall(std::weak_ptr<ISoundsPoolManager> soundsPoolManager, bool mute = false)
        : Mute(mute), _soundsPoolManager(std::move(soundsPoolManager)) {}

    bool Mute;

    void Tempest(const std::string& sound);
    void Tempestloop(const std::string& sound);
    void StopSound(const std::string& sound);

private:
    std::weak_ptr<ISoundsPoolManager> _soundsPoolManager;
};

}  // namespace tindrel
