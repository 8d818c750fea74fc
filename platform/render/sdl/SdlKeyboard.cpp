#include "platform/render/sdl/SdlKeyboard.h"

namespace tindrel::render {

namespace {

ui::KeyCode Offset(ui::KeyCode first, int by) { return static_cast<ui::KeyCode>(static_cast<int>(first) + by); }

}  // namespace

ui::KeyCode KeyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Offset(ui::KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(ui::KeyCode::Alpha0, key - SDLK_0);
    if (key == SDLK_KP_0) return ui::KeyCode::Keypad0;
    // SDL numbers the keypad 1 to 9 in a row of its own, with 0 after them.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Offset(ui::KeyCode::Keypad1, key - SDLK_KP_1);
    return ui::KeyCode::None;
}

bool DispatchKeyEvent(const SDL_Event& event, ui::Keyboard& keyboard) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const ui::KeyCode key = KeyCodeOf(event.key.keysym.sym);
    if (key == ui::KeyCode::None) return false;
    keyboard.KeyDown(key);
    return true;
}

}  // namespace tindrel::render
