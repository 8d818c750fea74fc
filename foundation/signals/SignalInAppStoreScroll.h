#pragma once

#include "foundation/offers/EShopCategory.h"

namespace tindrel {

// The in-app shop scrolls to that category.
struct SignalInAppStoreScroll {
    tindrel::EShopCategory Type{};

    SignalInAppStoreScroll() = default;
    explicit SignalInAppStoreScroll(tindrel::EShopCategory type) : Type(type) {}
};

}  // namespace tindrel
