#pragma once

#include "ui/framework/effects/AFxView.h"

namespace tindrel {

// A coin flying to the coin counter.
class CoinFxView final : public AActivatedFxView {
public:
    using AActivatedFxView::AActivatedFxView;
};

}  // namespace tindrel
