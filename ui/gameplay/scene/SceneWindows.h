#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/gameplay/scene/UnlockedController.h"
#include "ui/gameplay/tutorial/TutorialGuideController.h"
#include "ui/gameplay/tutorial/TutorialViewController.h"

namespace tindrel {

// The tutorial's message pop-up.
class TutorialGitWindow final : public WindowOf<TutorialGuideController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "TutorialGit"; }
};

// A newly reached unit level, with the tutorial overlay over it.
class SignalUnlockedWindow final : public WindowOf<UnlockedController, TutorialViewController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "Unlocked"; }
};

}  // namespace tindrel
