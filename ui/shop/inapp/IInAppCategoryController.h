#pragma once

#include "ui/framework/windows/UiView.h"

namespace tindrel {

// One section filler of the in-app shop. The window calls the lifecycle
// operations; Show and Hide follow the window.
class IInAppCategoryController : public IUiView {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void OnInitialized() = 0;
    virtual void OnDisposed() = 0;
};

}  // namespace tindrel
