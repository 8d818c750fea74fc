#pragma once

#include <memory>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "startup/loading/ILoadingAnalyticService.h"

namespace tindrel {

class IAnalyticsWrapper;
class LoadLevelService;
namespace engine {
class IApplication;
}

// While the loading scene lives: each loss of focus sends "loading.focus" and
// the quit, once, "loading.quit", both with the running step's class name.
class LoadingAnalyticService final : public ILoadingAnalyticService, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<ILoadingAnalyticService>;
    using Deps = di::Inject<engine::IApplication, IAnalyticsWrapper, LoadLevelService>;

    LoadingAnalyticService(std::shared_ptr<engine::IApplication> application,
                           std::shared_ptr<IAnalyticsWrapper> analytics,
                           std::shared_ptr<LoadLevelService> loadLevelService);

    void Initialize() override;
    void Dispose() override;

private:
    void Send(bool quit);

    std::shared_ptr<engine::IApplication> _application;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::shared_ptr<LoadLevelService> _loadLevelService;
    bool _quitSent = false;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
