#pragma once

#include <optional>
#include <string>

#include "app/PlayerSummary.h"

namespace tindrel::engine {
class Application;
}

namespace tindrel {
class UiStage;
}

namespace tindrel::app {

struct AppOptions;

// The loading step that runs, as the loading screen shows it.
struct LoadingStep {
    std::string ClassName;
    // The step's display key; empty when it has none.
    std::string ProcessName;
    // The processor's overall progress.
    float Progress = 0.0f;

    bool operator==(const LoadingStep&) const = default;
};

// What the executable needs of the composition root: fill the application,
// name the first scene, and report how far the start has come.
class IGameComposition {
public:
    virtual ~IGameComposition() = default;

    // Adds the project container's installers and the build's scenes.
    virtual void Compose(engine::Application& application, const AppOptions& options) = 0;
    // The scene the application starts in, loaded once the project container runs.
    virtual std::string FirstScene() const = 0;
    // The step of the current scene change; none before the first one.
    virtual std::optional<LoadingStep> CurrentStep() const = 0;
    // The game scene's container runs and the loading has ended.
    virtual bool IsPlayable() const = 0;
    // Saves the profile locally and sends its backup; the backend's answer
    // arrives as SignalServerSaveProgressResult.
    virtual void SaveGame() = 0;
    // The UI every scene shows, for drawing and pointer input; none before the
    // project container runs, or in a composition without one.
    virtual UiStage* Stage() = 0;
    // The player's state in the game scene; none outside it.
    virtual std::optional<PlayerSummary> Summary() = 0;
};

}  // namespace tindrel::app
