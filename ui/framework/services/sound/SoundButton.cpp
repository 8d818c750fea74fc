/*
 * Asks the sounds manager for the track on a press, if the manager still exists.
 */
#include "ui/framework/services/sound/SoundButton.h"

namespace tindrel {

void SoundButton::OnPointerDown(ui::PointerEventData&) {
    if (Mute) return;
    if (auto manager = _soundsPoolManager.lock()) manager->PlaySound(Track, false);
}

}  // namespace tindrel
