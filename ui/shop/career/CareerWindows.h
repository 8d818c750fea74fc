/*
 * Gives each career controller a window class that adds a name to WindowOf and, for the profile
 * and sharing windows, the IPopUp base.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/shop/career/CareerController.h"
#include "ui/shop/career/ReferralsController.h"
#include "ui/shop/career/ShareInSocialNetworksController.h"
#include "ui/shop/career/TransactionListController.h"

namespace tindrel {

class CareerWindow final : public WindowOf<CareerController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    // Matches the string InstallCareerScreens binds the view under; change both together.
    std::string Name() const override { return "CareerWindow"; }
};

class ReferralsWindow final : public WindowOf<ReferralsController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "Referrals"; }
};

class ShareInSocialNetworksWindow final : public WindowOf<ShareInSocialNetworksController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "ShareInSocialNetworksWindow"; }
};

class TransactionsListWindow final : public WindowOf<TransactionListController> {
public:
    using WindowOf::WindowOf;
    // Differs from the class name: "TransactionList", as in the view binding.
    std::string Name() const override { return "TransactionList"; }
};

}  // namespace tindrel
