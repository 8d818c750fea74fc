#pragma once

#include <utility>

#include "foundation/settings/GameContentVo.h"

namespace tindrel {

struct SignalContentUnlocked {
    tindrel::GameContentVo GameContent;

    SignalContentUnlocked() = default;
    explicit SignalContentUnlocked(tindrel::GameContentVo gameContent) : GameContent(std::move(gameContent)) {}
};

}  // namespace tindrel
