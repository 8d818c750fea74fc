#pragma once

#include "ui/framework/effects/AFxView.h"

namespace tindrel {

// A science flask flying to the science counter.
class ScienceFxView final : public AActivatedFxView {
public:
    using AActivatedFxView::AActivatedFxView;
};

}  // namespace tindrel
