/*
 * Turns two application events, loss of focus and quitting, into analytics events that carry the
 * current step's class name. Initialize subscribes, Send reads the processor from LoadLevelService
 * at the moment of the event, and Dispose ends both subscriptions, whose callbacks hold a plain
 * this.
 */
#include "startup/loading/LoadingAnalyticService.h"

#include <string>
#include <utility>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "platform/engine/IApplication.h"
#include "startup/loading/LoadLevelService.h"

namespace tindrel {

LoadingAnalyticService::LoadingAnalyticService(std::shared_ptr<engine::IApplication> application,
                                               std::shared_ptr<IAnalyticsWrapper> analytics,
                                               std::shared_ptr<LoadLevelService> loadLevelService)
    : _application(std::move(application)),
      _analytics(std::move(analytics)),
      _loadLevelService(std::move(loadLevelService)) {}

void LoadingAnalyticService::Initialize() {
    _disposable += _application->FocusChanged().Subscribe([this](bool focused) {
        if (!focused) Send(false);
    });
    _disposable += _application->Quitting().Subscribe([this](const rx::Unit&) {
        // The flag is set before sending, so a repeated quit notice sends nothing.
        if (!std::exchange(_quitSent, true)) Send(true);
    });
}

void LoadingAnalyticService::Dispose() { _disposable.Dispose(); }

void LoadingAnalyticService::Send(bool quit) {
    const auto processor = _loadLevelService->CurrentProcessor();
    // Empty before the first scene change; after a finished one, still the last step's name.
    const std::string process = processor ? processor->CurrentProcessClassName() : std::string();
    _analytics->Event(quit ? EventKey::LoadingProcessQuit : EventKey::LoadingProcessFocus,
                      AnalyticsParameters{{"process", process}});
}

}  // namespace tindrel
