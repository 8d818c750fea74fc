/*
 * Holds the current membership status and its reward multiplier, and replaces both when a
 * validated token reports a different status id. Initialize sets the default and subscribes before
 * it asks for validation, so the reply finds a handler and a status to compare with. A change is
 * stored first and announced afterwards, so listeners that read the manager see the new values.
 */
#include "backend/membership/StatusManager.h"

#include <utility>

#include "foundation/signals/SignalStatusChange.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "StatusManager";
}

StatusManager::StatusManager(std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<StatusesDatabase> statusesDatabase,
                             std::shared_ptr<IIconsDatabase> iconsDatabase,
                             std::shared_ptr<IServerSettingDatabase> serverSettingDatabase,
                             std::shared_ptr<IValtorApiManager> valtorApiManager)
    : _signalBus(std::move(signalBus)),
      _statusesDatabase(std::move(statusesDatabase)),
      _iconsDatabase(std::move(iconsDatabase)),
      _serverSettingDatabase(std::move(serverSettingDatabase)),
      _valtorApiManager(std::move(valtorApiManager)) {}

void StatusManager::Initialize() {
    // The default is set without firing a status change signal.
    SetStatus(_statusesDatabase->GetStatusByType(StatusType::Standart), 1);
    _disposable += _signalBus->Subscribe<SignalTokenValidationSuccess>(
        [this](const SignalTokenValidationSuccess& signal) { HandleStatus(signal.Reply.Membership, signal.Reply.Multiplier); });
    _valtorApiManager->TokenValidation();
}

void StatusManager::Dispose() { _disposable.Dispose(); }

void StatusManager::HandleStatus(int32_t id, int32_t multiplier) {
    const StatusVo* status = nullptr;
    try {
        status = &_statusesDatabase->GetStatus(id);
    } catch (const core::Exception& e) {
        // A status added on the backend before the content knows it.
        core::Log::Error(kTag, std::string(e.what()) + "; the status stays " + _currentStatus.Name);
        return;
    }
    // Only the id is compared: a reply with the same id but multiplier 2 instead of 1 changes
    // nothing and fires nothing.
    if (_currentStatus.Id == id) return;
    SetStatus(*status, multiplier);
    _signalBus->Fire(SignalStatusChange(_iconsDatabase->Get(_currentStatus.Icon), _currentStatus.Name));
}

void StatusManager::SetStatus(const StatusVo& status, int32_t multiplier) {
    // The row is copied, so a reference obtained from CurrentStatus shows the new status after a
    // change.
    _currentStatus = status;
    // The setting is read at each status change: a multiplier of 3 is kept as 3 when it is on and
    // becomes 1 when it is off.
    _statusMultiply = _serverSettingDatabase->Setting().IsMembershipInfluenceDailyTaskReward ? multiplier : 1;
}

}  // namespace tindrel
