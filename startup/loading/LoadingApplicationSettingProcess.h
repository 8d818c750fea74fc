#pragma once

#include <memory>

#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/remoteconfig/IRemoteConfigsRepository.h"
#include "foundation/remoteconfig/IRemoteConfigsService.h"
#include "startup/installers/IBuildSetting.h"
#include "startup/loading/BackendRequestProcess.h"

namespace tindrel {

// Asks the backend for the application settings: stores the server settings and
// every downloaded config, and with downloaded configs on copies the card and
// lootbox rows into the project's tables for the recovery steps that follow.
class LoadingApplicationSettingProcess final : public BackendRequestProcess {
public:
    LoadingApplicationSettingProcess(std::shared_ptr<di::SignalBus> signalBus,
                                     std::shared_ptr<IValtorApiManager> valtorApiManager,
                                     std::shared_ptr<IRemoteConfigsRepository> remoteConfigsRepository,
                                     std::shared_ptr<IRemoteConfigsService> remoteConfigsService,
                                     std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                                     std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase,
                                     std::shared_ptr<IBuildSetting> buildSetting,
                                     std::shared_ptr<rx::Scheduler> scheduler);

protected:
    void Send() override;

private:
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IRemoteConfigsRepository> _remoteConfigsRepository;
    std::shared_ptr<IRemoteConfigsService> _remoteConfigsService;
    std::shared_ptr<ILootboxSettingsDatabase> _lootboxSettingsDatabase;
    std::shared_ptr<ICardSettingsDatabase> _cardSettingsDatabase;
    std::shared_ptr<IBuildSetting> _buildSetting;
};

}  // namespace tindrel
