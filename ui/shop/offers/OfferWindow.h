/*
 * Makes the offer controller a pop-up window, named by the same constant that queues it.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/shop/offers/OfferController.h"

namespace tindrel {

class OfferWindow final : public WindowOf<OfferController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return OfferController::WindowName; }
};

}  // namespace tindrel
