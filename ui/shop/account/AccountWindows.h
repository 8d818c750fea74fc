/*
 * Gives six account screens a window type each, so that the installer can bind them by type. The
 * classes add just a name to WindowOf, which takes the controller as its template argument; what a
 * window does lies in that controller. Constructors are inherited, so a change to those of
 * WindowOf needs no edit here.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/shop/account/AccountPopUpControllers.h"
#include "ui/shop/account/UnlinkDeviceController.h"
#include "ui/shop/account/WaitingController.h"

namespace tindrel {

class WaitingWindow final : public WindowOf<WaitingController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    // Must stay the same text as the key the installer passes to BindUiView for this screen.
    std::string Name() const override { return "Waiting"; }
};

class ReconnectWindow final : public WindowOf<ReconnectController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "Reconnect"; }
};

class UnlinkDeviceWindow final : public WindowOf<UnlinkDeviceController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "UnlinkDevice"; }
};

class RateUsWindow final : public WindowOf<RateUsController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "RateUs"; }
};

class SurveysWindow final : public WindowOf<SurveysController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "Surveys"; }
};

class SurveyRewardWindow final : public WindowOf<SurveyRewardController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "SurveyReward"; }
};

}  // namespace tindrel
