#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/interfaces/ISoundsPoolManager.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/scene/Component.h"

namespace tindrel {

// Plays its track when its object is pressed (pointer down), unless muted.
// Put it on the button's own node, so the press and the click meet there.
class SoundButton final : public ui::Component, public ui::IPointerDownHandler {
public:
    explicit SoundButton(std::weak_ptr<ISoundsPoolManager> soundsPoolManager, std::string track = {},
                         bool mute = false)
        : Track(std::move(track)), Mute(mute), _soundsPoolManager(std::move(soundsPoolManager)) {}

    std::string Track;
    bool Mute;

    void OnPointerDown(ui::PointerEventData& eventData) override;

private:
    std::weak_ptr<ISoundsPoolManager> _soundsPoolManager;
};

}  // namespace tindrel
