#pragma once

#include <SDL.h>

#include <string>

#include "platform/ui/input/Keyboard.h"

namespace tindrel::ui {
class InputField;
}  // namespace tindrel::ui

namespace tindrel::render {

// The keyboard key an SDL key stands for; None for the keys the game does not read.
ui::KeyCode KeyCodeOf(SDL_Keycode key);

// Hands a key press to the keyboard: a first press (not a held key's repeat)
// of a key the game reads. Call it in the frame's input stage (post it as an
// input callback), so the press counts in that frame. True when the event was
// such a press.
bool DispatchKeyEvent(const SDL_Event& event, ui::Keyboard& keyboard);

// What a text or key event does to the field being edited.
enum class TextEditAction { None, Insert, Compose, DeleteBackward, EndEdit };

struct TextEdit {
    TextEditAction Action = TextEditAction::None;
    // For Insert: the typed UTF-8; for Compose: the input method's uncommitted
    // text (empty: none left). Read within the event's buffer, control characters left out.
    std::string Text;
};

// A text event inserts; an editing event replaces the composition; Backspace
// (held: repeated) deletes backward; Return, keypad Enter, Escape and Tab end
// editing; anything else does nothing.
TextEdit TextEditOf(const SDL_Event& event);

// Hands a text or key event to the focused field (none: no field is focused).
// True when the field took it: every key press while a field is focused does,
// so typing never also fires a debug key. While a composition is open the
// editing keys belong to the input method and change nothing here. Call it in
// the frame's input stage, reading the focused field there, before DispatchKeyEvent.
bool DispatchTextEvent(const SDL_Event& event, ui::InputField* focused);

// True for the events DispatchTextEvent reads.
bool IsTextEvent(const SDL_Event& event);

// Starts the platform's text input while a field is focused and stops it
// otherwise (SDL starts it on its own at video init on desktops).
void FollowTextFocus(bool fieldFocused);

// Tells the input method where the edited text stands, in window points, so
// its candidate list opens beside it; a rect equal to the last one is not sent again.
void PlaceTextInput(const SDL_Rect& rect);

}  // namespace tindrel::render
