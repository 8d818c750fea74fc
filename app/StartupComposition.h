#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/IGameComposition.h"
#include "startup/composition/GameComposition.h"

namespace tindrel::app {

// The executable's view of the start-up library: the project and game-scene
// composition with the menu's start-up flow, filled from the command line.
class StartupComposition final : public IGameComposition {
public:
    // The extensions are added after the start-up's own installers; Compose puts
    // the menu's start-up flow first among the menu scene's.
    explicit StartupComposition(CompositionExtensions extensions = {});

    void Compose(engine::Application& application, const AppOptions& options) override;
    std::string FirstScene() const override;
    std::optional<LoadingStep> CurrentStep() const override;
    bool IsPlayable() const override;
    void SaveGame() override;
    UiStage* Stage() override;
    std::optional<PlayerSummary> Summary() override;

    // None before Compose.
    GameComposition* Composition() const { return _composition.get(); }

private:
    bool ProjectRuns() const;

    CompositionExtensions _extensions;
    engine::Application* _application = nullptr;
    std::unique_ptr<GameComposition> _composition;
    // The project container's; it outlives every use during the run.
    UiStage* _stage = nullptr;
};

}  // namespace tindrel::app
