/*
 * Checks how SDL events become keys for the game and edits for a text field. The events are made
 * by hand with Key, Typed and Editing, so no window is needed. TypingRig joins a field, focused or
 * not, to a keyboard and offers each event to the field first; what the field does not take goes
 * on to the keyboard. That order keeps typing from also firing debug keys. Non-ASCII text is
 * written as UTF-8 bytes, so deleting and masking can be checked by character.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineTime.h"
#include "platform/render/sdl/SdlKeyboard.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/InputField.h"

namespace tindrel::testing {
namespace {

// SDL gives the presses it generates for a held key a non-zero repeat, which is how the tests tell
// them from a first press.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

TEST(SdlKeyboardTest, SdlKeysBecomeTheKeysTheGameReads) {
    // The keypad needs both 0 and 1 checked: SDL orders its keypad codes 1 to 9 and then 0, so an
    // offset counted from SDLK_KP_0 would go wrong, while the top-row digits run from 0 to 9. Keys
    // without a counterpart become None.
    const std::pair<SDL_Keycode, ui::KeyCode> cases[] = {
        {SDLK_a, ui::KeyCode::A},           {SDLK_z, ui::KeyCode::Z},           {SDLK_m, ui::KeyCode::M},
        {SDLK_0, ui::KeyCode::Alpha0},      {SDLK_1, ui::KeyCode::Alpha1},      {SDLK_9, ui::KeyCode::Alpha9},
        {SDLK_KP_0, ui::KeyCode::Keypad0},  {SDLK_KP_1, ui::KeyCode::Keypad1},  {SDLK_KP_4, ui::KeyCode::Keypad4},
        {SDLK_KP_9, ui::KeyCode::Keypad9},  {SDLK_SPACE, ui::KeyCode::None},    {SDLK_F1, ui::KeyCode::None},
    };
    for (const auto& [sdl, key] : cases) EXPECT_EQ(render::KeyCodeOf(sdl), key) << SDL_GetKeyName(sdl);
}

TEST(SdlKeyboardTest, OnlyAFirstPressOfAReadKeyReachesTheKeyboard) {
    auto time = std::make_shared<engine::EngineTime>();
    time->BeginFrame(0.02f);
    ui::Keyboard keyboard(time);
    // A release, a repeat and a key that maps to None are refused. D is checked before the real
    // press, since afterwards it would be down anyway.
    EXPECT_FALSE(render::DispatchKeyEvent(Key(SDL_KEYUP, SDLK_d), keyboard));
    EXPECT_FALSE(render::DispatchKeyEvent(Key(SDL_KEYDOWN, SDLK_d, 1), keyboard));
    EXPECT_FALSE(render::DispatchKeyEvent(Key(SDL_KEYDOWN, SDLK_SPACE), keyboard));
    EXPECT_FALSE(keyboard.GetKeyDown(ui::KeyCode::D));
    EXPECT_TRUE(render::DispatchKeyEvent(Key(SDL_KEYDOWN, SDLK_d), keyboard));
    EXPECT_TRUE(keyboard.GetKeyDown(ui::KeyCode::D));
}

SDL_Event Typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds; strncpy fills the rest of that length
    // with zeros, so a shorter text is terminated.
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

// A field being edited, already holding "ab", and the keyboard the debug keys read.
struct TypingRig {
    explicit TypingRig(bool focused) {
        time->BeginFrame(0.02f);
        field.SetTextWithoutNotify("ab");
        ended = field.OnEndEdit().Subscribe([this](const std::string& text) { endings.push_back(text); });
        if (focused) field.Focus();
    }

    // As the window's input stage runs an event.
    bool Run(const SDL_Event& event) {
        // With no field in focus the text dispatch returns false, and the event goes on to the
        // keyboard.
        const bool typed = render::DispatchTextEvent(event, ui::InputField::Focused().get());
        if (!typed) render::DispatchKeyEvent(event, keyboard);
        return typed;
    }

    // Member order matters: the keyboard is made from time, and field refers to a component owned
    // by node, so each comes after what it uses. The subscription is last and thus destroyed
    // first, before the vector its callback writes to.
    std::shared_ptr<engine::EngineTime> time = std::make_shared<engine::EngineTime>();
    ui::Keyboard keyboard{time};
    std::shared_ptr<ui::Node> node = ui::Node::Create("Field");
    ui::InputField& field = node->AddComponent<ui::InputField>();
    std::vector<std::string> endings;
    rx::Disposable ended;
};

TEST(SdlKeyboardTest, TextAndEditingKeysGoToTheFocusedFieldAndNeverFireADebugKey) {
    struct Case {
        const char* name;
        SDL_Event event;
        bool focused;
        bool taken;
        std::string text;
        std::size_t endings;
        bool debugKey;
    };
    // The four keys that end an edit also take the focus away, which the loop derives from
    // endings. The debug key pressed while typing is taken without changing the text, because the
    // letter itself arrives as a separate text event.
    const Case cases[] = {
        {"text", Typed("d\xC3\xA9"), true, true, "abd\xC3\xA9", 0, false},
        {"text, no field", Typed("d"), false, false, "ab", 0, false},
        {"control characters", Typed("x\ty\r"), true, true, "abxy", 0, false},
        {"backspace", Key(SDL_KEYDOWN, SDLK_BACKSPACE), true, true, "a", 0, false},
        {"held backspace", Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), true, true, "a", 0, false},
        {"backspace, no field", Key(SDL_KEYDOWN, SDLK_BACKSPACE), false, false, "ab", 0, false},
        {"return", Key(SDL_KEYDOWN, SDLK_RETURN), true, true, "ab", 1, false},
        {"keypad enter", Key(SDL_KEYDOWN, SDLK_KP_ENTER), true, true, "ab", 1, false},
        {"escape", Key(SDL_KEYDOWN, SDLK_ESCAPE), true, true, "ab", 1, false},
        {"tab", Key(SDL_KEYDOWN, SDLK_TAB), true, true, "ab", 1, false},
        {"return, no field", Key(SDL_KEYDOWN, SDLK_RETURN), false, false, "ab", 0, false},
        {"debug key while typing", Key(SDL_KEYDOWN, SDLK_d), true, true, "ab", 0, false},
        {"debug key, no field", Key(SDL_KEYDOWN, SDLK_d), false, false, "ab", 0, true},
        {"key release", Key(SDL_KEYUP, SDLK_d), true, false, "ab", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own rig. Several rows leave their field focused, so the rows without a
        // field also rely on a destroyed field no longer counting as the focused one.
        TypingRig rig(c.focused);
        EXPECT_EQ(rig.Run(c.event), c.taken);
        EXPECT_EQ(rig.field.GetText(), c.text);
        EXPECT_EQ(rig.endings.size(), c.endings);
        EXPECT_EQ(rig.field.IsFocused(), c.focused && c.endings == 0);
        EXPECT_EQ(rig.keyboard.GetKeyDown(ui::KeyCode::D), c.debugKey);
    }
}

TEST(SdlKeyboardTest, TypedTextIsReadWithinTheEventsBuffer) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::memset(event.text.text, 'x', sizeof(event.text.text));  // no terminating zero
    const render::TextEdit edit = render::TextEditOf(event);
    EXPECT_EQ(edit.Action, render::TextEditAction::Insert);
    EXPECT_EQ(edit.Text, std::string(sizeof(event.text.text), 'x'));
    // Once the control character is dropped nothing is left to insert, so there is no action.
    EXPECT_EQ(render::TextEditOf(Typed("\n")).Action, render::TextEditAction::None);
}

SDL_Event Editing(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, text, sizeof(event.edit.text) - 1);
    return event;
}

TEST(SdlKeyboardTest, AnInputMethodsCompositionStaysApartFromTheTextUntilItIsCommitted) {
    TypingRig rig(true);
    std::vector<std::string> changes;
    rx::Disposable changed = rig.field.OnValueChanged().Subscribe([&](const std::string& t) { changes.push_back(t); });

    EXPECT_TRUE(rig.Run(Editing("\xE3\x81\xAB")));
    EXPECT_EQ(rig.field.Composition(), "\xE3\x81\xAB");
    EXPECT_EQ(rig.field.GetText(), "ab");
    // The input method's own keys: its Backspace and Return change nothing here.
    EXPECT_TRUE(rig.Run(Key(SDL_KEYDOWN, SDLK_BACKSPACE)));
    EXPECT_TRUE(rig.Run(Key(SDL_KEYDOWN, SDLK_RETURN)));
    EXPECT_EQ(rig.field.GetText(), "ab");
    EXPECT_TRUE(rig.field.IsFocused());
    EXPECT_TRUE(changes.empty()) << "a composition is never announced";

    EXPECT_TRUE(rig.Run(Typed("\xE6\x97\xA5")));
    EXPECT_EQ(rig.field.GetText(), "ab\xE6\x97\xA5");
    EXPECT_EQ(rig.field.Composition(), "") << "the commit ends it";
    EXPECT_EQ(changes.size(), 1u);

    EXPECT_TRUE(rig.Run(Editing("x")));
    EXPECT_TRUE(rig.Run(Editing("")));
    EXPECT_EQ(rig.field.Composition(), "") << "an empty one clears it";
    // Backspace removes all three bytes of the last character, not just one.
    EXPECT_TRUE(rig.Run(Key(SDL_KEYDOWN, SDLK_BACKSPACE)));
    EXPECT_EQ(rig.field.GetText(), "ab") << "with none open, Backspace is the field's again";

    rig.field.ContentType = ui::InputContentType::Password;
    EXPECT_TRUE(rig.Run(Editing("pw\xC3\xA9")));
    // Four bytes but three characters, hence three stars.
    EXPECT_EQ(rig.field.CompositionDisplayText(), "***");
    rig.field.Blur();
    EXPECT_EQ(rig.field.Composition(), "") << "ending the edit drops it";
    rig.field.SetComposition("late");
    EXPECT_EQ(rig.field.Composition(), "") << "a field out of focus composes nothing";

    SDL_Event unterminated{};
    unterminated.type = SDL_TEXTEDITING;
    // As with typed text, a buffer without a terminating zero is read to exactly its full size and
    // no further.
    std::memset(unterminated.edit.text, 'y', sizeof(unterminated.edit.text));
    EXPECT_EQ(render::TextEditOf(unterminated).Text, std::string(sizeof(unterminated.edit.text), 'y'));
}

}  // namespace
}  // namespace tindrel::testing
