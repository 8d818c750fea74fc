/*
 * Declares a controller that joins one pop-up view to the services, databases and controllers it
 * is built with. The container reads Deps to find the constructor's arguments; Initialize and
 * Dispose then bracket the working life, and the subscriptions held in _disposables end with
 * Dispose. The small fields at the end of the class (nickname, unlock flags, task maximum, sign-in
 * flag) hold the state that belongs to the controller itself. The rest is reached through shared
 * pointers, so a change in the profile object is seen here without a copy being refreshed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gmpxx.h>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/CareerViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Declarations are enough here because the header uses these types only behind shared_ptr, by
// reference or as names in the Deps list. Code that calls them, or has the container construct the
// controller, must include the full definitions, as CareerScreensInstaller.cpp does for the
// dependencies.
class IBonusCatService;
class ICurrenciesService;
class IDataService;
class IGameContentDatabase;
class IGameSettingsDatabase;
class ILocalizationProvider;
class ISettingsService;
class ISwitchableSkillsManager;
class IValtorApiManager;
class ReferralsController;
class ShopController;
class SoundsManager;
struct PlayerProfile;
struct SignalContentUnlocked;
struct SignalNicknameChangeResult;
struct SignalSetNickNameChangePrice;
struct SignalStatusChange;
struct UrlSettings;
struct VersionSetting;

namespace engine {
class IClipboard;
class IDeviceInfo;
class IUrlOpener;
}  // namespace engine

namespace rx {
class Scheduler;
}  // namespace rx

// The player's profile pop-up: nickname and its change, status, leaderboard
// place, level and earnings, the device id and version, the sound and feature
// switches, the site and community links, and the referrals and surveys entries.
class CareerController final : public UiController<CareerView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<CareerView, di::SignalBus, IValtorApiManager, IBonusCatService, PlayerProfile, IDataService,
                            ISettingsService, IGameSettingsDatabase, SoundsManager, UrlSettings, ILocalizationProvider,
                            IGameContentDatabase, ReferralsController, ShopController, ICurrenciesService,
                            ISwitchableSkillsManager, rx::Scheduler, engine::IUrlOpener, engine::IClipboard,
                            engine::IDeviceInfo, VersionSetting>;

    // The device id is shown cut to this many characters and "...".
    static constexpr std::size_t ShownIdLength = 14;

    // The parameters follow the order of the types in Deps, one shared pointer for each. Keep the
    // two lists in step when a dependency is added, removed or moved.
    CareerController(std::shared_ptr<CareerView> view, std::shared_ptr<di::SignalBus> signalBus,
                     std::shared_ptr<IValtorApiManager> valtorApiManager,
                     std::shared_ptr<IBonusCatService> bonusCatService, std::shared_ptr<PlayerProfile> playerProfile,
                     std::shared_ptr<IDataService> dataService, std::shared_ptr<ISettingsService> settingsService,
                     std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                     std::shared_ptr<SoundsManager> soundsManager, std::shared_ptr<UrlSettings> urlSettings,
                     std::shared_ptr<ILocalizationProvider> localizationProvider,
                     std::shared_ptr<IGameContentDatabase> gameContentDatabase,
                     std::shared_ptr<ReferralsController> referralsController,
                     std::shared_ptr<ShopController> shopController,
                     std::shared_ptr<ICurrenciesService> currenciesService,
                     std::shared_ptr<ISwitchableSkillsManager> switchableSkillsManager,
                     std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<engine::IUrlOpener> urlOpener,
                     std::shared_ptr<engine::IClipboard> clipboard, std::shared_ptr<engine::IDeviceInfo> deviceInfo,
                     std::shared_ptr<VersionSetting> versionSetting);

    int Order() const override { return 2; }
    void Initialize() override;
    // Ends the subscriptions but leaves the service pointers set; they are released when the
    // controller itself is destroyed.
    void Dispose() override { _disposables.Dispose(); }

    void SetLoginContainer();
    void SetActiveContainer();
    void SetAudioSetting();
    void SetFeaturesSettings();
    void SetEmail(const std::string& email);
    void SetNickname(const std::string& nick);
    void SetAutoMergeSwitcher();
    void CopyUserId();
    void ChangeRankPlace(int32_t place);
    void SetStatus(const SignalStatusChange& signal);
    void OnSoundClick();
    void OnMusicClick();
    void OnFingerHelperClick();
    void OnDropBoxesClick();
    void OnShowCatsClick();
    void OnAutoMergeClick();
    void OnChangeNickClick();
    void OpenReferrals();
    void OnSurveysClick();
    void OnChangeNickValueEdit(const std::string& text);
    void SetButtonContinueInteractable(bool interactable);
    void ChangeNickNameContainerActive(bool active);
    void OnNickNamePrice(const SignalSetNickNameChangePrice& signal);
    bool CheckValidNickName(const std::string& nick);
    bool ClientDebitCheck(bool isSiteDebit);
    void SetErrorMessage(const std::string& text);
    void OnNickNameChangeResult(const SignalNicknameChangeResult& signal);
    void OnReferralTasksCountChanged();
    void OnContentUnlocked(const SignalContentUnlocked& signal);
    // The total is a GMP integer, so it may be larger than 64 bits can hold and must not be
    // narrowed on its way to text. It comes by reference because copying one allocates memory.
    void OnChangeTotalSoftCurrency(const mpz_class& total);
    void OnWorkingUnitsChange(const mpz_class& incomePerSecond);

    // The place with its thousands set apart by blanks, or "-" for no place.
    static std::string RankPlaceText(int32_t place);
    // The typed nickname as it is sent: trimmed, and without any blank.
    static std::string CleanNick(const std::string& text);

protected:
    // Protected, so other code holding a CareerController cannot call it directly.
    void Show() override;

private:
    void ShowTab(ui::Toggle& toggle, ui::Node& container, bool on);
    std::string Localized(const char* key);

    // Shared ownership keeps each collaborator alive for at least as long as the controller.
    // ReferralsController, held the same way, has no pointer back, so the pair forms no ownership
    // cycle; keep that so, or neither would be freed.
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IBonusCatService> _bonusCatService;
    std::shared_ptr<PlayerProfile> _playerProfile;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<ISettingsService> _settingsService;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<SoundsManager> _soundsManager;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<IGameContentDatabase> _gameContentDatabase;
    std::shared_ptr<ReferralsController> _referralsController;
    std::shared_ptr<ShopController> _shopController;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<ISwitchableSkillsManager> _switchableSkillsManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::shared_ptr<engine::IClipboard> _clipboard;
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
    std::shared_ptr<VersionSetting> _versionSetting;

    std::string _currentNick;
    bool _referralsUnlocked = false;
    bool _surveysUnlocked = false;
    int32_t _maxReferralTasksCount = 0;
    // Separate from the flag ReferralsController returns from IsAuthorize: setting one does not
    // change the other.
    bool _isAuthorize = false;
    // Declared last, so it is destroyed first, while the service pointers above are still valid.
    rx::CompositeDisposable _disposables;
};

}  // namespace tindrel
