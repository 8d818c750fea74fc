#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The player's nickname changed: fired by the nickname window; heard by the HUD and the profile screen.
struct SignalSetNickName {
    std::string NickName;

    SignalSetNickName() = default;
    explicit SignalSetNickName(std::string nickName) : NickName(std::move(nickName)) {}
};

}  // namespace tindrel
