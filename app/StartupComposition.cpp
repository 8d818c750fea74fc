/*
 * Translates the command line's options into a game composition, once, and then answers the run's
 * questions about it. Compose must come first: until it has run and the project container has
 * started, the queries about the running game give none, false or null, while saving throws.
 * Answers are read from the live objects at each call, except the stage, which is kept after its
 * first lookup.
 */
#include "app/StartupComposition.h"

#include <utility>

#include "app/AppOptions.h"
#include "app/LowestSoftBalance.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Installer.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "startup/loading/LoadLevelService.h"
#include "startup/menu/MenuInstaller.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::app {

namespace {

class LowestSoftBalanceInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override {
        container.Bind<LowestSoftBalance>().AsSingle().NonLazy();
    }
};

}  // namespace

StartupComposition::StartupComposition(CompositionExtensions extensions) : _extensions(std::move(extensions)) {}

void StartupComposition::Compose(engine::Application& application, const AppOptions& options) {
    if (_composition) throw core::InvalidOperationException("[StartupComposition] Composed twice");
    CompositionSettings settings;
    settings.ContentFolder = options.Content;
    settings.DataFolder = options.DataFolder;
    settings.BackendAddress = options.Backend;
    settings.BuildSetting = BuildSetting::OfThisBuild(false);

    // Works on a copy, so the stored extensions stay as the caller gave them.
    CompositionExtensions extensions = _extensions;
    // The factory below holds its own copy of the content folder, so it does not depend on the
    // options outliving this call.
    const auto content = options.Content;
    extensions.Menu.insert(extensions.Menu.begin(), [content]() -> std::unique_ptr<di::Installer> {
        return std::make_unique<Menu::MenuInstaller>(content);
    });
    // The summary's lowest soft balance is followed from the game scene's first frame.
    extensions.Game.push_back([]() -> std::unique_ptr<di::Installer> {
        return std::make_unique<LowestSoftBalanceInstaller>();
    });
    _application = &application;
    // If this construction throws, _composition stays null and ProjectRuns keeps answering false.
    _composition = std::make_unique<GameComposition>(application, std::move(settings), std::move(extensions));
}

std::string StartupComposition::FirstScene() const { return LoadLevelService::MenuScene; }

bool StartupComposition::ProjectRuns() const {
    // A composition exists only once _application has been set, so the first test also guards the
    // pointer.
    return _composition && _application->Project().Container().IsStarted();
}

std::optional<LoadingStep> StartupComposition::CurrentStep() const {
    if (!ProjectRuns()) return std::nullopt;
    auto processor = _composition->CurrentProcessor();
    if (!processor) return std::nullopt;
    return LoadingStep{processor->CurrentProcessClassName(), processor->CurrentProcessName().value_or(""),
                       processor->Progress()};
}

bool StartupComposition::IsPlayable() const { return ProjectRuns() && _composition->IsPlayable(); }

void StartupComposition::SaveGame() {
    if (!ProjectRuns() || !_composition->SaveGame()) {
        throw core::InvalidOperationException("[StartupComposition] There is no game scene to save");
    }
}

UiStage* StartupComposition::Stage() {
    // Null is not kept as an answer: a call made before the project runs returns null, and a later
    // one tries again.
    if (_stage == nullptr && ProjectRuns()) _stage = _application->Project().Container().Resolve<UiStage>().get();
    return _stage;
}

std::optional<PlayerSummary> StartupComposition::Summary() {
    if (!ProjectRuns()) return std::nullopt;
    // Without a game scene there is no context, and a context may have no container; both give
    // none.
    auto context = _application->Scenes().FindSceneContext(LoadLevelService::GameContextName);
    if (!context || !context->Container()) return std::nullopt;
    return ReadPlayerSummary(*context->Container());
}

}  // namespace tindrel::app
