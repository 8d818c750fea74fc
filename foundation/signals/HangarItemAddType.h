#pragma once

#include <cstdint>

namespace tindrel {

// How an item came into a hangar.
enum class HangarItemAddType : int32_t {
    Add = 0,    // a new item
    Merge = 1,  // the result of a merge
    Swap = 2,   // moved there by a swap
};

}  // namespace tindrel
