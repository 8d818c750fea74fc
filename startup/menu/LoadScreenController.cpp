/*
 * Polls the running loading at each tick and copies its progress and step name to the view. No
 * subscription is held, so nothing has to be released.
 */
#include "startup/menu/LoadScreenController.h"

#include <optional>
#include <string>
#include <utility>

#include "startup/loading/LoadLevelService.h"

namespace tindrel::Menu {

LoadScreenController::LoadScreenController(std::shared_ptr<LoadScreenView> view,
                                           std::shared_ptr<LoadLevelService> loadLevelService)
    : UiController(std::move(view)), _loadLevelService(std::move(loadLevelService)) {}

void LoadScreenController::Tick() {
    const std::shared_ptr<LoadingProcessor> processor = _loadLevelService->CurrentProcessor();
    View->Progress.SetValue(processor ? processor->Progress() : 0.0f);
    // The step count alone can't tell two loadings apart: a new processor at 2 started steps after
    // an old one at 2 still passes, because the processors are compared too.
    if (!processor || (_shownProcessor.lock() == processor && processor->StartedSteps() == _shownSteps)) return;
    _shownProcessor = processor;
    _shownSteps = processor->StartedSteps();
    const std::optional<std::string> name = processor->CurrentProcessName();
    // The pattern only: the localization fills in the step's text. A step
    // without a name leaves the last one's.
    if (!name || name->empty() || *name == _shownName) return;
    _shownName = *name;
    View->ProcessName->SetText("#" + _shownName);
}

}  // namespace tindrel::Menu
