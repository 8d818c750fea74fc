/*
 * Translates SDL key and text events into key presses for the keyboard and edits for the focused
 * input field. TextEditOf reads an event into a TextEdit without touching the field, and
 * DispatchTextEvent applies it. The last two functions keep SDL's text input state and the input
 * method's position in step with the field, and call SDL just when something changed.
 */
#include "platform/render/sdl/SdlKeyboard.h"

#include <cstring>
#include <string_view>

#include "platform/ui/widgets/InputField.h"

namespace tindrel::render {

namespace {

// Works just while both the SDL keys and the KeyCode values of a range are consecutive and in the
// same order.
ui::KeyCode Offset(ui::KeyCode first, int by) { return static_cast<ui::KeyCode>(static_cast<int>(first) + by); }

// SDL ends the text with a zero inside its fixed buffer; a missing one stops at
// the buffer's end. Control characters are left out.
std::string Printable(const char* buffer, std::size_t size) {
    const std::string_view typed(buffer, strnlen(buffer, size));
    std::string printable;
    for (char c : typed) {
        // Bytes of multi-byte UTF-8 characters are 0x80 and up. As a signed char they would be
        // negative, fail the test below and be lost.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) printable += c;
    }
    return printable;
}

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
        TextEdit edit{TextEditAction::Insert, Printable(event.text.text, sizeof(event.text.text))};
        // Text made up of control characters alone leaves nothing to insert.
        if (edit.Text.empty()) edit.Action = TextEditAction::None;
        return edit;
    }
    if (event.type == SDL_TEXTEDITING) {
        // An empty text stays a Compose, since that is what clears the composition in the field.
        return {TextEditAction::Compose, Printable(event.edit.text, sizeof(event.edit.text))};
    }
    if (event.type != SDL_KEYDOWN) return {};
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: return {TextEditAction::DeleteBackward, {}};
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
        // A held key's repeats do not end editing, unlike Backspace, whose repeats go on deleting.
        case SDLK_TAB: return event.key.repeat != 0 ? TextEdit{} : TextEdit{TextEditAction::EndEdit, {}};
        default: return {};
    }
}

bool IsTextEvent(const SDL_Event& event) {
    return event.type == SDL_TEXTINPUT || event.type == SDL_TEXTEDITING || event.type == SDL_KEYDOWN;
}

bool DispatchTextEvent(const SDL_Event& event, ui::InputField* focused) {
    if (focused == nullptr || !IsTextEvent(event)) return false;
    const TextEdit edit = TextEditOf(event);
    const bool composing = !focused->Composition().empty();
    switch (edit.Action) {
        case TextEditAction::Insert: focused->InsertText(edit.Text); break;
        case TextEditAction::Compose: focused->SetComposition(edit.Text); break;
        case TextEditAction::DeleteBackward:
            if (!composing) focused->DeleteBackward();
            break;
        case TextEditAction::EndEdit:
            if (!composing) focused->Blur();
            break;
        case TextEditAction::None: break;
    }
    // Reached for keys that edit nothing as well, so that the caller does not treat them as game
    // keys.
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

void PlaceTextInput(const SDL_Rect& rect) {
    // The negative size matches no real rect, so the first one is sent.
    static SDL_Rect last{0, 0, -1, -1};
    if (rect.x == last.x && rect.y == last.y && rect.w == last.w && rect.h == last.h) return;
    last = rect;
    SDL_Rect sent = rect;
    SDL_SetTextInputRect(&sent);
}

}  // namespace tindrel::render
