#pragma once

#include "ui/framework/effects/AFxView.h"

namespace tindrel {

// A platform-currency coin flying to its counter.
class ValtorFxView final : public AActivatedFxView {
public:
    using AActivatedFxView::AActivatedFxView;
};

}  // namespace tindrel
