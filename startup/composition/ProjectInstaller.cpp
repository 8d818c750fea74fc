/*
 * Fills the project container, whose services and data objects are shared across scene changes.
 * Classes are bound to contracts for the container to build, while the profiles, settings and
 * entity groups are created on the spot and handed over as instances. Content tables, the save
 * document's serialization, analytics, localization and audio are added by further installers,
 * some of which read the content folder straight away. Everything that touches entities goes
 * through one Contexts reference taken at the top. Binding order carries meaning in places, so
 * lines should not be sorted or regrouped freely.
 */
#include "startup/composition/ProjectInstaller.h"

#include <memory>

#include "backend/account/DynamicLinkDataVo.h"
#include "backend/account/UnlinkDeviceService.h"
#include "backend/membership/MembershipAmountService.h"
#include "ecs/bootstrap/EcsProjectInstaller.h"
#include "ecs/generated/Contexts.h"
#include "ecs/persistence/PlayerEntityGroups.h"
#include "ecs/persistence/SkillRecoveryCommands.h"
#include "economy/account/RestoreSavesService.h"
#include "economy/boxes/BoxManager.h"
#include "economy/currencies/CrossSceneManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/items/BoxFactory.h"
#include "economy/locations/CurrentLocationHolder.h"
#include "economy/offline/OfflineEarningService.h"
#include "economy/parameters/BonusCatService.h"
#include "economy/profile/ProfileManager.h"
#include "economy/recovery/CardRecoverySequence.h"
#include "economy/recovery/ItemsRecoverySequence.h"
#include "economy/recovery/LootboxesRecoverySequence.h"
#include "economy/recovery/ProgressRecoveryService.h"
#include "economy/rewards/LootboxRewardService.h"
#include "foundation/records/MembershipAmount.h"
#include "foundation/records/MembershipId.h"
#include "foundation/remoteconfig/RemoteConfigsRepository.h"
#include "foundation/remoteconfig/RemoteConfigsService.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/ContentTablesInstaller.h"
#include "foundation/persistence/PlayerProfileProgressInstaller.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/serialization/SerializationInstaller.h"
#include "foundation/settings/SettingsVo.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/storage/DataService.h"
#include "foundation/utils/Holder.h"
#include "foundation/settings/SwitchableSkillsSettings.h"
#include "platform/di/Container.h"
#include "progression/cards/CardService.h"
#include "ui/framework/UiFrameworkInstallers.h"
#include "ui/framework/services/LocalizationData.h"
#include "ui/framework/services/LocalizationInjector.h"
#include "ui/framework/services/sound/SoundInstallers.h"
#include "ui/framework/stage/UiStage.h"
#include "platform/engine/ITime.h"
#include "progression/skills/LevelLocationParametersService.h"
#include "progression/lootboxes/LootboxService.h"
#include "progression/skills/ParameterService.h"
#include "progression/skills/SkillService.h"
#include "progression/skills/strategies/AddLootboxStrategy.h"
#include "progression/skills/strategies/AutoMergeStrategy.h"
#include "progression/skills/strategies/CurrencyAccrualStrategy.h"
#include "progression/skills/strategies/DefaultLimitedSkillStrategy.h"
#include "progression/skills/strategies/DefaultSkillStrategy.h"
#include "progression/skills/strategies/DropBoxStrategy.h"
#include "progression/skills/strategies/TimeTravelOfferStrategy.h"
#include "progression/skills/strategies/TimeTravelStrategy.h"
#include "progression/skills/parameters/AdditionalHangarsParameterImpls.h"
#include "progression/skills/parameters/CatShopDiscountEarningParameterImpls.h"
#include "progression/skills/parameters/IncomeParameterImpls.h"
#include "progression/skills/parameters/MapLocationIncomeEarningParameterImpls.h"
#include "progression/skills/parameters/OfflineEarningParameterImpls.h"
#include "progression/skills/parameters/SpeedParameterImpls.h"
#include "progression/skills/parameters/TrackEarningCritAmountParameterImpls.h"
#include "progression/skills/parameters/TrackEarningCritChanceParameterImpls.h"
#include "monetisation/MonetisationInstallers.h"
#include "monetisation/logs/LogglySetting.h"
#include "monetisation/notifications/NotificationSettings.h"
#include "startup/installers/EngineWrappersInstaller.h"
#include "startup/installers/LocalizationLanguageInitialization.h"
#include "startup/loading/AfterGameLoadServices.h"
#include "startup/loading/LoadLevelService.h"
#include "startup/loading/LoadingFailureNotice.h"
#include "startup/loading/LocationStatsHolder.h"

namespace tindrel {

namespace {

// The world's contexts live for the whole run; the binding does not own them.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    // The aliasing constructor pairs an empty owner with the object's address. The result points
    // at the object, yet its use_count is 0 and no deleter runs when the last copy goes. A plain
    // shared_ptr made from the address would delete an object it does not own. One consequence: a
    // weak_ptr taken from this pointer counts as expired from the start.
    return std::shared_ptr<T>(std::shared_ptr<T>{}, &object);
}

}  // namespace

void ProjectInstaller::InstallBindings(di::Container& container) {
    // One reference serves the binding, the entity groups, the recovery commands and the project
    // systems, so all of them see the same entities.
    Contexts& world = Contexts::sharedInstance();
    container.Bind<Contexts>().FromInstance(Unowned(world));
    // The container gets its own copy of the build setting, so it does not depend on how long this
    // installer lives.
    container.Bind<IBuildSetting>().FromInstance(std::make_shared<BuildSetting>(_settings.BuildSetting));

    container.Bind<IProgressRecoverySequence>().To<ItemsRecoverySequence>();
    container.Bind<ICardRecoverySequence>().To<CardRecoverySequence>();
    container.Bind<ILootboxRecoverySequence>().To<LootboxesRecoverySequence>();

    container.Bind<IBoxFactory>().To<BoxFactory>();

    DeclareProjectSignals(container);

    // The class is a contract here as well as the interface because
    // GameComposition::CurrentProcessor resolves LoadLevelService by class. With the interface
    // alone, that call would have no binding to find.
    container.Bind<ILoadLevelService, LoadLevelService>().To<LoadLevelService>();
    container.Bind<LoadingFailureNotice>().NonLazy();
    container.Bind<AfterGameLoadServices>();
    container.Bind<IDataService>().To<DataService>();
    container.Bind<CrossSceneManager>().NonLazy();
    container.Bind<ILocationStatsHolder, LocationStatsHolder>().To<LocationStatsHolder>();
    // Each template argument makes a contract of its own, so the id holder and the amount holder
    // do not compete for the same request.
    container.Bind<IHolder<MembershipId>>().To<Holder<MembershipId>>();
    container.Bind<IHolder<MembershipAmount>>().To<Holder<MembershipAmount>>();
    container.Bind<IMembershipAmountService>().To<MembershipAmountService>();
    container.Bind<IRestoreSavesService>().To<RestoreSavesService>();
    container.Bind<IUnlinkDeviceService>().To<UnlinkDeviceService>().NonLazy();
    container.Bind<IProgressRecoveryService>().To<ProgressRecoveryService>();
    container.Bind<IRemoteConfigsRepository>().To<RemoteConfigsRepository>();
    container.Bind<IRemoteConfigsService>().To<RemoteConfigsService>();
    container.Bind<ICurrentLocationHolder>().To<CurrentLocationHolder>();
    // Bound for the whole run, unlike the other reward services, which GameInstaller binds for the
    // game scene.
    container.Bind<ILootboxRewardService, LootboxRewardService>().To<LootboxRewardService>().NonLazy();
    // The after-load list follows binding order.
    container.Bind<IBonusCatService>().To<BonusCatService>();
    // Moving a service up or down in this run of bindings can change its place in the after-load
    // list, even though the code would still compile.
    container.Bind<IOfflineEarningService>().To<OfflineEarningService>();
    container.Bind<ICurrenciesService>().To<CurrenciesService>().NonLazy();
    // Reachable through its two interfaces only: the class itself is not named as a contract, so a
    // request for CardService would not be met by this binding.
    container.Bind<ICardService, ICardLevelUpProcess>().To<CardService>().NonLazy();
    container.Bind<ILootboxService>().To<LootboxService>().NonLazy();
    container.Bind<ILevelLocationParametersService>().To<LevelLocationParametersService>();
    container.Bind<IBoxManager>().To<BoxManager>();
    container.Bind<IDynamicLinkDataHolder>().To<DynamicLinkDataHolder>();

    // The profile objects and the settings exist from this moment, default-constructed, and are
    // filled later. Code that takes one before the player's data is loaded sees the defaults.
    // Since they are single instances, whatever is written to them is seen by every holder.
    container.Bind<PlayerProfile>().FromInstance(std::make_shared<PlayerProfile>());
    container.Bind<RemoteProfile>().FromInstance(std::make_shared<RemoteProfile>());
    container.Bind<IProfileManager>().To<ProfileManager>();
    container.Bind<SettingsVo>().FromInstance(std::make_shared<SettingsVo>());

    container.Bind<IParameterService>().To<ParameterService>();
    container.Bind<ISkillService>().To<SkillService>();
    // Eight bindings share the contract ISkillStrategy without ids, so they are meant to be taken
    // together as a list; a request for a single one would have nothing to choose by. A new
    // strategy joins by getting a line of its own here.
    container.Bind<ISkillStrategy>().To<DefaultSkillStrategy>();
    container.Bind<ISkillStrategy>().To<DefaultLimitedSkillStrategy>();
    container.Bind<ISkillStrategy>().To<DropBoxStrategy>();
    container.Bind<ISkillStrategy>().To<TimeTravelStrategy>();
    container.Bind<ISkillStrategy>().To<CurrencyAccrualStrategy>();
    container.Bind<ISkillStrategy>().To<TimeTravelOfferStrategy>();
    container.Bind<ISkillStrategy>().To<AutoMergeStrategy>();
    container.Bind<ISkillStrategy>().To<AddLootboxStrategy>();
    // The parameters follow the same pattern as the strategies: one contract, no ids, one line for
    // each implementation.
    container.Bind<IParameterImpl>().To<SpeedParameterImpls>();
    container.Bind<IParameterImpl>().To<IncomeParameterImpls>();
    container.Bind<IParameterImpl>().To<OfflineEarningParameterImpls>();
    container.Bind<IParameterImpl>().To<CatShopDiscountEarningParameterImpls>();
    container.Bind<IParameterImpl>().To<TrackEarningCritAmountParameterImpls>();
    container.Bind<IParameterImpl>().To<TrackEarningCritChanceParameterImpls>();
    container.Bind<IParameterImpl>().To<MapLocationIncomeEarningParameterImpls>();
    container.Bind<IParameterImpl>().To<AdditionalHangarsParameterImpls>();

    // The project asset installer's tables. The switchable skills have no table in
    // the content pack: none is switchable until one is authored.
    ContentTablesInstaller::BindProjectTables(container, ContentLoader(_settings.ContentFolder));
    container.Bind<ISwitchableSkillsSettings>().FromInstance(std::make_shared<SwitchableSkillsSettings>());
    // The dynamic link tables are bound just ahead of the installer for the links, from the same
    // content folder as the project tables.
    ContentTablesInstaller::BindDynamicLinkTables(container, ContentLoader(_settings.ContentFolder));
    InstallDynamicLinks(container);

    // What the save document is read into and written from.
    container.Bind<IPlayerEntityGroups>().FromInstance(std::make_shared<PlayerEntityGroups>(world));
    // The recovery commands get only the command context, while the entity groups above take the
    // whole world. Both are built here at once, not on first request.
    container.Bind<ISkillRecoveryCommands>().FromInstance(std::make_shared<SkillRecoveryCommands>(world.command()));
    // These two installers need no settings, so they are named by type; the ones that take
    // arguments are built as objects and passed in.
    container.Install<SerializationInstaller>();
    container.Install<PlayerProfileProgressInstaller>();

    // The analytics, localization and localization-injector installers.
    InstallAnalytics(container);
    // A named loader, since both the notification settings and the localization data are read
    // through it. The reads happen while the bindings are being made, so the content folder has to
    // be in place before this installer runs.
    const ContentLoader content(_settings.ContentFolder);
    // The remote log sender and the local notifications, for the whole run.
    InstallRemoteLogs(container, std::make_shared<LogglySetting>(LogglySetting::FromEnvironment()));
    InstallNotifications(container, LoadNotificationSettings(content));
    InstallLocalization(container, content.Load<LocalizationData>());
    container.Bind<ILocalizationInjector>().To<LocalizationInjector>().NonLazy();
    // After the language detector: the device's language replaces its choice.
    container.Bind<LocalizationLanguageInitialization>().NonLazy();

    // The one UI every scene puts its canvases on, headless or in a window.
    const auto contentFolder = _settings.ContentFolder;
    // The stage is made by a function because it needs ITime, which is resolved from the container
    // only when the stage is built. The folder is captured as a copy; capturing the settings
    // member instead would tie the function to this installer's lifetime.
    container.Bind<UiStage>().FromMethod([contentFolder](di::Container& owner) {
        return std::make_shared<UiStage>(contentFolder, owner.Resolve<engine::ITime>());
    });
    InstallEngineWrappers(container);
    // The sound device over the platform's audio back end.
    InstallAudio(container, _settings.ContentFolder);

    // The counterpart of the entity installer in GameInstaller: the same world and the same
    // registry, under the name ProjectContext instead of GameContext. The registry must be filled
    // by now, which GameComposition sees to by registering the systems before it adds any
    // installer.
    EcsProjectInstaller ecs("ProjectContext", _settings.BuildSetting.IsDebug(), *_registry, world);
    container.Install(ecs);
}

}  // namespace tindrel
