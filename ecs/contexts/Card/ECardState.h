#pragma once

#include <cstdint>

namespace tindrel {

// Where a card stands in its progression; the values are saved, so they never change.
enum class ECardState : int32_t {
    Unavailable = 0,  // below the location level the card needs
    Accessible = 1,   // the location level is reached, no experience yet
    Available = 2,    // has a level and gathers experience
};

}  // namespace tindrel
