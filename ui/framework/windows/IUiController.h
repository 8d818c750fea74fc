#pragma once

#include <memory>
#include <vector>

#include "ui/framework/windows/IUiElement.h"
#include "ui/framework/windows/UiStates.h"

namespace tindrel {

class IUiController {
public:
    virtual ~IUiController() = default;
    // A constant per controller class: lower values are drawn above higher ones
    // within a window.
    virtual int Order() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool InFocus() const = 0;
    virtual void SetState(const UiControllerState& state) = 0;
    virtual void Back() = 0;
    virtual std::vector<std::shared_ptr<IUiElement>> GetUiElements() const = 0;
};

}  // namespace tindrel
