#pragma once

#include <cstdint>

namespace tindrel {

enum class EOfferAppearanceCondition : int32_t {
    CatLevel = 0,
    LocationLevel = 1,
    ProfileLevel = 2,
    ExactStatus = 3,
    MinimalStatus = 4,
};

}  // namespace tindrel
