#pragma once

#include <cstdint>

namespace tindrel {

enum class EOfferType : int32_t {
    Constant = 0,
    OneTime = 1,
    Temporary = 2,
};

}  // namespace tindrel
