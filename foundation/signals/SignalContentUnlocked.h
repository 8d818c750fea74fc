#pragma once

#include <utility>

#include "foundation/settings/GameContentVo.h"

namespace tindrel {

// A feature opened: fired by GameContentUnlockedService; heard by MewBonusManager and the screens it opens.
struct SignalContentUnlocked {
    tindrel::GameContentVo GameContent;

    SignalContentUnlocked() = default;
    explicit SignalContentUnlocked(tindrel::GameContentVo gameContent) : GameContent(std::move(gameContent)) {}
};

}  // namespace tindrel
