#include "platform/render/sdl/SdlKeyboard.h"

#include <cstring>
#include <string_view>

#include "platform/ui/widgets/InputField.h"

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

TextEdit TextEditOf(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        // SDL ends the text with a zero inside its fixed buffer; a missing one stops at the buffer's end.
        const std::string_view typed(event.text.text, strnlen(event.text.text, sizeof(event.text.text)));
        TextEdit edit{TextEditAction::Insert, {}};
        for (char c : typed) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte != 0x7F) edit.Text += c;
        }
        if (edit.Text.empty()) edit.Action = TextEditAction::None;
        return edit;
    }
    if (event.type != SDL_KEYDOWN) return {};
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: return {TextEditAction::DeleteBackward, {}};
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
        case SDLK_TAB: return event.key.repeat != 0 ? TextEdit{} : TextEdit{TextEditAction::EndEdit, {}};
        default: return {};
    }
}

bool DispatchTextEvent(const SDL_Event& event, ui::InputField* focused) {
    if (focused == nullptr || (event.type != SDL_TEXTINPUT && event.type != SDL_KEYDOWN)) return false;
    const TextEdit edit = TextEditOf(event);
    switch (edit.Action) {
        case TextEditAction::Insert: focused->InsertText(edit.Text); break;
        case TextEditAction::DeleteBackward: focused->DeleteBackward(); break;
        case TextEditAction::EndEdit: focused->Blur(); break;
        case TextEditAction::None: break;
    }
    return true;
}

void FollowTextFocus(bool fieldFocused) {
    if (fieldFocused == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (fieldFocused) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace tindrel::render
