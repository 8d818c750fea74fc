#pragma once

#include "ui/framework/windows/UiView.h"

namespace tindrel {

// A piece of the gameplay HUD. The container makes one of each; only the
// HUD's controller starts, shows, hides and stops them, in the HUD's order.
class IGameplayHudElement : public virtual IUiView {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace tindrel
