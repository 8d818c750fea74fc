#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/di/Inject.h"
#include "platform/engine/ITime.h"

namespace tindrel::ui {

// The keys the game reads. Letters and the top-row digits are the keys that
// type them; the keypad digits are apart.
enum class KeyCode : uint8_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Count,
};

// Key presses, as the frame's input stage delivers them: a press counts in
// the frame whose input stage received it, and only in that frame.
class Keyboard {
public:
    using Deps = di::Inject<engine::ITime>;

    explicit Keyboard(std::shared_ptr<engine::ITime> time);

    // A key went down (not a held key's repeat). None and unknown keys are ignored.
    void KeyDown(KeyCode key);
    // The key went down in this frame.
    bool GetKeyDown(KeyCode key) const;

private:
    static constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);

    std::shared_ptr<engine::ITime> _time;
    // The frame of each key's last press; 0: never (frames count from 1).
    std::array<int64_t, KeyCount> _pressedIn{};
};

}  // namespace tindrel::ui
