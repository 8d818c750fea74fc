#pragma once

#include "platform/ecs/Matcher.h"

namespace tindrel::ecs {

// Which group changes a collector gathers: entities entering, leaving, or both.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

// One trigger of a collector: the group of this matcher, on this event.
struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent = GroupEvent::Added;
};

}  // namespace tindrel::ecs
