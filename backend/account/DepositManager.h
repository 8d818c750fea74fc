#pragma once

#include <cstdint>
#include <memory>

#include "foundation/content/settings/IServerSettingDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/settings/DepositSettingsVo.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IDepositManager {
public:
    virtual ~IDepositManager() = default;
    virtual const DepositSettingsVo& DepositSettings() const = 0;
    virtual void MakeDepositFromSite(int32_t amount) = 0;
    virtual int32_t GetMaxValtorForDeposit() const = 0;
};

// Deposits from the platform's site into the game. A deposit is followed at
// once by a token validation, whose reply brings the new hard balance; the
// deposit's own outcome reaches the deposit screen as
// SignalCompletedDepositFromSiteToGame.
class DepositManager final : public IDepositManager, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IValtorApiManager, IServerSettingDatabase>;

    DepositManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> valtorApiManager,
                   std::shared_ptr<IServerSettingDatabase> serverSettingDatabase);

    const DepositSettingsVo& DepositSettings() const override { return _depositSettings; }
    void MakeDepositFromSite(int32_t amount) override;
    int32_t GetMaxValtorForDeposit() const override;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IServerSettingDatabase> _serverSettingDatabase;
    DepositSettingsVo _depositSettings;
    rx::Disposable _subscription;
};

}  // namespace tindrel
