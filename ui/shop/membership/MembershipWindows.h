/*
 * Gives each membership controller a window type through WindowOf, adding little more than a name.
 * Each Name() repeats the text under which InstallMembershipScreens binds the view, so the two
 * have to stay equal, letter case included.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/shop/membership/MembershipDetailsController.h"
#include "ui/shop/membership/MembershipScreensControllers.h"

namespace tindrel {

class MembershipDetailsWindow final : public WindowOf<MembershipDetailsController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "MembershipDetails"; }
};

class StatusMembershipWindow final : public WindowOf<StatusMembershipController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "StatusMembership"; }
};

class MemberShipWindow final : public WindowOf<MemberShipController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "MemberShipWindow"; }
};

// The only window of this group that is also an IPopUp.
class SuccessfulPurchaseWindow final : public WindowOf<SuccessfulPurchaseController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "SuccessfulPurchaseWindow"; }
};

}  // namespace tindrel
