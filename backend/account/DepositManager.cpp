/*
 * Keeps the site balance and deposit limits together for the deposit screen and sends deposits to
 * the backend. The settings hold their defaults until the first SignalSiteBalance arrives.
 */
#include "backend/account/DepositManager.h"

#include <algorithm>
#include <utility>

#include "foundation/signals/SignalSiteBalance.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

DepositManager::DepositManager(std::shared_ptr<di::SignalBus> signalBus,
                               std::shared_ptr<IValtorApiManager> valtorApiManager,
                               std::shared_ptr<IServerSettingDatabase> serverSettingDatabase)
    : _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _serverSettingDatabase(std::move(serverSettingDatabase)) {}

void DepositManager::Initialize() {
    _subscription = _signalBus->Subscribe<SignalSiteBalance>([this](const SignalSiteBalance& signal) {
        _depositSettings.SiteBalance = signal.Reply.ValtorBalance;
        // The limits are read again with each balance, so a changed server setting shows only once
        // the next balance comes.
        const ServerSettingVo& setting = _serverSettingDatabase->Setting();
        _depositSettings.DepositLowerLimit = setting.DepositLowerLimit;
        _depositSettings.DepositUpperLimit = setting.DepositUpperLimit;
    });
}

void DepositManager::Dispose() { _subscription.Dispose(); }

void DepositManager::MakeDepositFromSite(int32_t amount) {
    _valtorApiManager->DepositFromSite(amount);
    _valtorApiManager->TokenValidation();
}

int32_t DepositManager::GetMaxValtorForDeposit() const {
    // A balance of 500 with an upper limit of 300 gives 300, a balance of 120 gives 120. The lower
    // limit plays no part here.
    return std::min(_depositSettings.SiteBalance, _depositSettings.DepositUpperLimit);
}

}  // namespace tindrel
