#pragma once

#include <SDL.h>

#include "platform/ui/input/Keyboard.h"

namespace tindrel::render {

// The keyboard key an SDL key stands for; None for the keys the game does not read.
ui::KeyCode KeyCodeOf(SDL_Keycode key);

// Hands a key press to the keyboard: a first press (not a held key's repeat)
// of a key the game reads. Call it in the frame's input stage (post it as an
// input callback), so the press counts in that frame. True when the event was
// such a press.
bool DispatchKeyEvent(const SDL_Event& event, ui::Keyboard& keyboard);

}  // namespace tindrel::render
