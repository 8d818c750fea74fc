#pragma once

#include <string>
#include <utility>

namespace tindrel {

struct SignalSetNickName {
    std::string NickName;

    SignalSetNickName() = default;
    explicit SignalSetNickName(std::string nickName) : NickName(std::move(nickName)) {}
};

}  // namespace tindrel
