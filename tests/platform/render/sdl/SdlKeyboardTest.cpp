#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/EngineTime.h"
#include "platform/render/sdl/SdlKeyboard.h"

namespace tindrel::testing {
namespace {

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

TEST(SdlKeyboardTest, SdlKeysBecomeTheKeysTheGameReads) {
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
    EXPECT_FALSE(render::DispatchKeyEvent(Key(SDL_KEYUP, SDLK_d), keyboard));
    EXPECT_FALSE(render::DispatchKeyEvent(Key(SDL_KEYDOWN, SDLK_d, 1), keyboard));
    EXPECT_FALSE(render::DispatchKeyEvent(Key(SDL_KEYDOWN, SDLK_SPACE), keyboard));
    EXPECT_FALSE(keyboard.GetKeyDown(ui::KeyCode::D));
    EXPECT_TRUE(render::DispatchKeyEvent(Key(SDL_KEYDOWN, SDLK_d), keyboard));
    EXPECT_TRUE(keyboard.GetKeyDown(ui::KeyCode::D));
}

}  // namespace
}  // namespace tindrel::testing
