/*
 * Fetches the application settings from the backend as one step of the load and puts the reply
 * into the config stores. The reply comes back as a signal, so Send sets up its listeners first
 * and makes the call last. The handler then does its work in order: store the settings, copy the
 * card and lootbox tables if the build setting asks for it, finish the step.
 */
#include "startup/loading/LoadingApplicationSettingProcess.h"

#include "foundation/remoteconfig/ApplicationSettingsConfigs.h"
#include "foundation/signals/SignalApplicationSettings.h"
#include "platform/core/Log.h"

namespace tindrel {

LoadingApplicationSettingProcess::LoadingApplicationSettingProcess(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> valtorApiManager,
    std::shared_ptr<IRemoteConfigsRepository> remoteConfigsRepository,
    std::shared_ptr<IRemoteConfigsService> remoteConfigsService,
    std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
    std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase, std::shared_ptr<IBuildSetting> buildSetting,
    std::shared_ptr<rx::Scheduler> scheduler)
    : BackendRequestProcess(std::move(signalBus), std::move(scheduler), "Loading.Process.LoadingApplicationSetting",
                            0.35f),
      _valtorApiManager(std::move(valtorApiManager)),
      _remoteConfigsRepository(std::move(remoteConfigsRepository)),
      _remoteConfigsService(std::move(remoteConfigsService)),
      _lootboxSettingsDatabase(std::move(lootboxSettingsDatabase)),
      _cardSettingsDatabase(std::move(cardSettingsDatabase)),
      _buildSetting(std::move(buildSetting)) {}

void LoadingApplicationSettingProcess::Send() {
    Listen<SignalApplicationSettings>([this](const SignalApplicationSettings& signal) {
        ApplicationSettingsConfigs::Store(signal.Reply, *_remoteConfigsRepository);
        // With ConfigsDownload off, the reply is still stored above, but this step leaves the card
        // and lootbox databases untouched.
        if (_buildSetting->ConfigsDownload()) {
            ApplicationSettingsConfigs::CopyProjectTables(*_remoteConfigsService, *_cardSettingsDatabase,
                                                          *_lootboxSettingsDatabase);
        }
        core::Log::Info("LoadingApplicationSettingProcess", "Application setting downloaded");
        // Comes after the stores are filled, because completion is what lets LoadingProcessor
        // start the next step.
        Finish(0.6f);
    });
    ListenForFailure(RequestType::ApplicationSettings);
    _valtorApiManager->GetApplicationSettings();
}

}  // namespace tindrel
