/*
 * Holds the analytics keys for card events as inline constants, one shared object each across the
 * program.
 */
#pragma once

#include "foundation/services/IAnalyticsWrapper.h"

namespace tindrel::CardEventKeys {

inline const EventKey CardActivate{"cards.activate"};
inline const EventKey CardLevelUp{"cards.levelUp"};
inline const EventKey CardInfoOpen{"cards.infoOpen"};

}  // namespace tindrel::CardEventKeys
