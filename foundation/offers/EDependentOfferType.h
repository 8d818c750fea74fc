#pragma once

#include <cstdint>

namespace tindrel {

enum class EDependentOfferType : int32_t {
    HangarSlot = 0,
};

}  // namespace tindrel
