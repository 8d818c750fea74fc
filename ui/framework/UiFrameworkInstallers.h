#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "ui/framework/services/LanguageGroups.h"
#include "ui/framework/services/LocalizationData.h"

namespace tindrel {

// The project container: the localization table, the language groups, the
// look-up service, the language detector and the localization facade.
// SignalLanguageChanged is declared with the project's signals.
void InstallLocalization(di::Container& project, std::shared_ptr<LocalizationData> table,
                         std::shared_ptr<LanguageGroups> groups = std::make_shared<LanguageGroups>());

// Every scene with windows (the menu, the game scene): its window signals, its
// WindowState, the holder of its UI input, and its window stack, created when
// the scene starts. The scene's windows are bound as Window.
void InstallWindows(di::Container& scene);

// The game scene's window flow: the first window and the focus reports
// (eager, order 20), the pop-up queue and the rate-us prompt.
void InstallWindowFlow(di::Container& game);

}  // namespace tindrel
