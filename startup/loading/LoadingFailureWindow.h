#pragma once

#include <string>

#include "startup/loading/LoadingFailureController.h"
#include "ui/framework/windows/Window.h"

namespace tindrel::di {
class Container;
}

namespace tindrel {

// The notice of a failed scene change, a pop-up over whatever the scene shows.
// An extra window of the scenes that change to another: not one of the game's
// catalogue.
class LoadingFailureWindow final : public WindowOf<LoadingFailureController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "LoadingFailure"; }
};

// Binds the window, its controller and its view (under the scene's Ui canvas)
// into a scene that has its window stack (InstallWindows) and its canvases.
// sceneName: the scene's own name (LoadLevelService's scene names).
void BindLoadingFailureWindow(di::Container& scene, std::string sceneName);

}  // namespace tindrel
