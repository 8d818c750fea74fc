#pragma once

#include <cstdint>
#include <memory>

#include "foundation/records/StatusVo.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/IServerSettingDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "economy/rewards/IStatusManager.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// The player's membership status and the multiplier of daily-task rewards, as
// every good token validation reports them. The status starts as Standart with
// multiplier 1 at each game scene; only a new status id changes either. An id
// the statuses table does not hold is logged and the status stays as it was.
class StatusManager final : public IStatusManager, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, StatusesDatabase, IIconsDatabase, IServerSettingDatabase, IValtorApiManager>;

    StatusManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<StatusesDatabase> statusesDatabase,
                  std::shared_ptr<IIconsDatabase> iconsDatabase,
                  std::shared_ptr<IServerSettingDatabase> serverSettingDatabase,
                  std::shared_ptr<IValtorApiManager> valtorApiManager);

    const StatusVo& CurrentStatus() const { return _currentStatus; }
    int32_t StatusMultiply() const override { return _statusMultiply; }

    void Initialize() override;
    void Dispose() override;

private:
    void HandleStatus(int32_t id, int32_t multiplier);
    void SetStatus(const StatusVo& status, int32_t multiplier);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<StatusesDatabase> _statusesDatabase;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<IServerSettingDatabase> _serverSettingDatabase;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    StatusVo _currentStatus;
    int32_t _statusMultiply = 0;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
