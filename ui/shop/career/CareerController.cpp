/*
 * Runs the player's career screen by writing bus signals, button clicks and observed values into
 * the view. Initialize wires these sources and then fills the view once from stored state, so
 * later events update only what changed. Switches change the stored setting first and then redraw
 * the sliders from it. A nickname change is a dialogue with the server: opening the panel asks for
 * the price, the continue button sends a checked name, and the result signal either applies it or
 * shows an error. _isAuthorize, refreshed by SetActiveContainer, decides whether the name panel
 * may open.
 */
#include "ui/shop/career/CareerController.h"

#include <exception>
#include <string_view>
#include <utility>

#include "ecs/generated/Item/ItemEntity.h"
#include "economy/parameters/IBonusCatService.h"
#include "economy/signals/SubscribeTotal.h"
#include "economy/skills/ISwitchableSkillsManager.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "foundation/signals/SignalNicknameChangeResult.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalRegistrationComplete.h"
#include "foundation/signals/SignalSetNickName.h"
#include "foundation/signals/SignalSetNickNameChangePrice.h"
#include "foundation/signals/SignalStatusChange.h"
#include "foundation/signals/SignalUnclockAutoMergeSwitcher.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/ISettingsService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/PercentEncoding.h"
#include "platform/core/Text.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IClipboard.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/rankings/RankingViews.h"
#include "ui/framework/services/sound/SoundsManager.h"
#include "ui/framework/windows/TabGroup.h"
#include "ui/shop/account/UnknownErrorText.h"
#include "ui/shop/career/ReferralsController.h"
#include "ui/shop/shop/ShopController.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "CareerController";

// A character of the Cyrillic block U+0400..U+04FF: lead byte D0..D3 and a continuation byte.
bool HasCyrillic(std::string_view text) {
    // Writing the bound as i + 1 < size keeps text[i + 1] inside the view and also covers an empty
    // text, where size() - 1 would wrap around to a huge number.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // The cast is needed where char is signed: there the byte D0 would read as -48 and the
        // range test below would never match.
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        // One match anywhere is enough. Example: U+0416 is stored as D0 96; D0 is within the range
        // and 0x96 & 0xC0 gives 0x80, so the answer is true. The Latin letter U+00E9 is C3 A9,
        // whose lead byte lies below D0, so it passes as not Cyrillic.
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return true;
    }
    return false;
}

// The switches are drawn as sliders, so a flag becomes one of the two values 0 and 1.
float OnOff(bool on) { return on ? 1.0f : 0.0f; }

}  // namespace

// Only stores the dependencies. Nothing is subscribed or drawn before Initialize runs.
CareerController::CareerController(
    std::shared_ptr<CareerView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<IBonusCatService> bonusCatService,
    std::shared_ptr<PlayerProfile> playerProfile, std::shared_ptr<IDataService> dataService,
    std::shared_ptr<ISettingsService> settingsService, std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
    std::shared_ptr<SoundsManager> soundsManager, std::shared_ptr<UrlSettings> urlSettings,
    std::shared_ptr<ILocalizationProvider> localizationProvider,
    std::shared_ptr<IGameContentDatabase> gameContentDatabase,
    std::shared_ptr<ReferralsController> referralsController, std::shared_ptr<ShopController> shopController,
    std::shared_ptr<ICurrenciesService> currenciesService,
    std::shared_ptr<ISwitchableSkillsManager> switchableSkillsManager, std::shared_ptr<rx::Scheduler> scheduler,
    std::shared_ptr<engine::IUrlOpener> urlOpener, std::shared_ptr<engine::IClipboard> clipboard,
    std::shared_ptr<engine::IDeviceInfo> deviceInfo, std::shared_ptr<VersionSetting> versionSetting)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _bonusCatService(std::move(bonusCatService)),
      _playerProfile(std::move(playerProfile)),
      _dataService(std::move(dataService)),
      _settingsService(std::move(settingsService)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _soundsManager(std::move(soundsManager)),
      _urlSettings(std::move(urlSettings)),
      _localizationProvider(std::move(localizationProvider)),
      _gameContentDatabase(std::move(gameContentDatabase)),
      _referralsController(std::move(referralsController)),
      _shopController(std::move(shopController)),
      _currenciesService(std::move(currenciesService)),
      _switchableSkillsManager(std::move(switchableSkillsManager)),
      _scheduler(std::move(scheduler)),
      _urlOpener(std::move(urlOpener)),
      _clipboard(std::move(clipboard)),
      _deviceInfo(std::move(deviceInfo)),
      _versionSetting(std::move(versionSetting)) {}

std::string CareerController::Localized(const char* key) { return _localizationProvider->Find(key); }

// The subscriptions made here are kept in _disposables. Most handlers capture a raw this, so they
// must not outlive the controller.
void CareerController::Initialize() {
    _disposables += SubscribeTotal<SignalStatusChange>(*_signalBus, Tag,
                                                       [this](const SignalStatusChange& s) { SetStatus(s); });
    _disposables += SubscribeTotal<SignalNicknameChangeResult>(
        *_signalBus, Tag, [this](const SignalNicknameChangeResult& s) { OnNickNameChangeResult(s); });
    _disposables += SubscribeTotal<SignalUnclockAutoMergeSwitcher>(*_signalBus, Tag, [this] { SetAutoMergeSwitcher(); });
    // A reply without the player's own place leaves the rank text as it was.
    _disposables += SubscribeTotal<SignalLeaderboardList>(*_signalBus, Tag, [this](const SignalLeaderboardList& s) {
        if (s.Reply.MyPlace) ChangeRankPlace(s.Reply.MyPlace->Place);
    });
    _disposables += SubscribeTotal<SignalContentUnlocked>(*_signalBus, Tag,
                                                          [this](const SignalContentUnlocked& s) { OnContentUnlocked(s); });
    _disposables += SubscribeTotal<SignalAuthorize>(*_signalBus, Tag, [this](const SignalAuthorize& s) {
        SetEmail(s.Email);
        SetNickname(s.NickName);
    });
    _disposables += SubscribeTotal<SignalSetNickNameChangePrice>(
        *_signalBus, Tag, [this](const SignalSetNickNameChangePrice& s) { OnNickNamePrice(s); });

    _disposables += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    // Builds the handler for one tab. The captured references point at the view's own toggle and
    // container, not at the parameters, so they stay valid after this helper returns as long as
    // the view lives.
    auto tab = [this](ui::Toggle& toggle, ui::Node& container) {
        return [this, &toggle, &container](const bool& on) { ShowTab(toggle, container, on); };
    };
    _disposables += View->Stats.OnValueChanged().Subscribe(tab(View->Stats, View->StatsTab));
    _disposables += View->Glory.OnValueChanged().Subscribe(tab(View->Glory, View->GloryTab));
    _disposables += View->Profile.OnValueChanged().Subscribe(tab(View->Profile, View->ProfileTab));
    _disposables += View->Settings.OnValueChanged().Subscribe(tab(View->Settings, View->SettingsTab));
    // Keeps a pointer to the string and not a copy, so the address is read at the moment of the
    // click. The string has to live as long as the subscription, which holds for members of
    // _urlSettings because the controller shares its ownership.
    auto open = [this](const std::string* url) {
        return [this, url] {
            if (!_urlOpener->OpenURL(*url)) core::Log::Warning(Tag, "A link was not opened");
        };
    };
    _disposables += SubscribeClick(View->Login, [this] { _signalBus->Fire(SignalWindowOpen("AuthorizationWindow")); });
    _disposables += SubscribeClick(View->LoginSite, open(&_urlSettings->SiteLink));
    // The e-mail is one value of the address: escaped, so it cannot add parameters or a path.
    _disposables += SubscribeClick(View->UrlSite, [this] {
        if (!_urlOpener->OpenURL(_urlSettings->SiteLogin + core::PercentEncode(_playerProfile->Email))) {
            core::Log::Warning(Tag, "A link was not opened");
        }
    });
    _disposables += SubscribeClick(View->LoginTelegram, open(&_urlSettings->TelegramGroup));
    _disposables += SubscribeClick(View->UrlTelegram, open(&_urlSettings->TelegramGroup));
    // PrivacyPolicy() is called once, here, and the handler keeps the address of the string it
    // returns by reference. A click does not call it again.
    _disposables += SubscribeClick(View->PrivacyPolicy, open(&_urlSettings->PrivacyPolicy()));
    _disposables += SubscribeClick(View->ChangeNameOpen, [this] { ChangeNickNameContainerActive(true); });
    _disposables += SubscribeClick(View->ChangeNameClose, [this] { ChangeNickNameContainerActive(false); });
    // A registration signs the player in: the name panel follows it only on
    // this screen, and never as a second sign-in prompt.
    _disposables += SubscribeTotal<SignalRegistrationComplete>(*_signalBus, Tag, [this] {
        // Has to come first: it refreshes _isAuthorize, which the next line tests. With the old
        // value a player who has just registered would still count as signed out.
        SetActiveContainer();
        if (IsActive() && _isAuthorize) ChangeNickNameContainerActive(true);
    });
    _disposables += SubscribeClick(View->ChangeNameContinue, [this] { OnChangeNickClick(); });
    // Cleaning and the check of the button happen when an edit ends, not on each typed character.
    _disposables += View->ChangeNameInput.OnEndEdit().Subscribe([this](const std::string& text) {
        OnChangeNickValueEdit(text);
    });
    _disposables += SubscribeClick(View->Music, [this] { OnMusicClick(); });
    _disposables += SubscribeClick(View->Sound, [this] { OnSoundClick(); });
    _disposables += SubscribeClick(View->Finger, [this] { OnFingerHelperClick(); });
    _disposables += SubscribeClick(View->DropBox, [this] { OnDropBoxesClick(); });
    _disposables += SubscribeClick(View->ShowLowLevelCats, [this] { OnShowCatsClick(); });
    _disposables += SubscribeClick(View->ActivateAutoMerge, [this] { OnAutoMergeClick(); });
    _disposables += SubscribeClick(View->CopyId, [this] { CopyUserId(); });
    _disposables += SubscribeClick(View->SpecialBonusButton, [this] { OpenReferrals(); });
    _disposables += SubscribeClick(View->SurveysButton, [this] { OnSurveysClick(); });

    // The getter holds its own shared_ptr to the profile, so the profile stays alive for as long
    // as the scheduler may call it.
    _disposables += _scheduler->EveryValueChanged([profile = _playerProfile] { return profile->Level; },
                                                  [this](const int32_t& level) { View->Level->SetText(std::to_string(level)); });
    _disposables += _bonusCatService->OnIncomePerS().Subscribe(
        [this](const mpz_class& incomePerSecond) { OnWorkingUnitsChange(incomePerSecond); });
    // The explicit return type makes the getter return a reference. Without it the lambda would
    // return the mpz_class by value and copy the big number on each call.
    _disposables += _scheduler->EveryValueChanged(
        [profile = _playerProfile]() -> const mpz_class& { return profile->TotalEarningSoftCurrency; },
        [this](const mpz_class& total) { OnChangeTotalSoftCurrency(total); });

    // A change of either source recomputes the text from the current values of both, so the
    // arguments are ignored here and in the next subscription.
    _disposables += _referralsController->ClaimedRewards().Subscribe([this](const int32_t&) {
        OnReferralTasksCountChanged();
    });
    _disposables += _referralsController->MyTaskCompletionState().Subscribe([this](const bool&) {
        OnReferralTasksCountChanged();
    });

    // First fill of the view. SetLoginContainer also sets _isAuthorize through SetActiveContainer,
    // so the name panel knows the sign-in state from the start.
    SetLoginContainer();
    SetAudioSetting();
    SetFeaturesSettings();
    SetEmail(_playerProfile->Email);
    SetNickname(_playerProfile->Nick);
    View->ChangeNamePrice->SetText(std::to_string(_playerProfile->ChangeNickNamePrice));
    SetAutoMergeSwitcher();
    // A game without the switchable auto-merge skill keeps the slider off.
    try {
        // The auto-merge slider follows this stream of the skill's state. SetFeaturesSettings does
        // not touch it, although the settings hold an AutoMerge flag too.
        _disposables += _switchableSkillsManager->GetSwichableActiveState(ESwitchableSkillType::AutoMerge)
                            .Subscribe([this](const bool& active) { View->ActivateAutoMergeSlider.SetValue(OnOff(active)); });
    } catch (const std::exception& error) {
        View->ActivateAutoMergeSlider.SetValue(0.0f);
        core::Log::Warning(Tag, std::string("No auto-merge switch to follow: ") + error.what());
    }
}

// The sign-in state may have changed while the screen was hidden, so it is read again before the
// base class shows the window.
void CareerController::Show() {
    SetActiveContainer();
    UiController::Show();
}

// Tabs behave as one group: the tab turned on hides the others, and the tab
// on screen cannot be turned off by tapping it again.
void CareerController::ShowTab(ui::Toggle& toggle, ui::Node& container, bool on) {
    // The list has to name the same toggles that Initialize subscribes: a new tab needs an entry
    // in both places to take part in the switching.
    ShowGroupTab(toggle, container, on, {&View->Stats, &View->Glory, &View->Profile, &View->Settings});
}

void CareerController::SetLoginContainer() {
    std::string id = _deviceInfo->DeviceUniqueIdentifier();
    // Only the text on screen is cut; CopyUserId puts the whole identifier on the clipboard. An id
    // of exactly ShownIdLength bytes stays whole and gets no dots. Were the limit 8, "abcdefghij"
    // would show as "abcdefgh...".
    if (id.size() > ShownIdLength) id = id.substr(0, ShownIdLength) + "...";
    View->PlayerId->SetText(Localized("Ui.Career.Settings.UserId") + " " + id);
    View->Version->SetText(Localized("Ui.Career.Settings.Version") + " " + std::to_string(_versionSetting->Version));
    SetActiveContainer();
}

void CareerController::SetActiveContainer() {
    // Signed in means that the key exists in storage; its value is not read. The two containers
    // below are set from opposite values, so one of them is active at a time.
    _isAuthorize = _dataService->Has(StoredKeys::Siteauthorize);
    View->LoginContainer.SetActive(!_isAuthorize);
    View->UrlContainer.SetActive(_isAuthorize);
}

// Reads both values back from the sound manager, so the sliders show what it holds and not what
// was clicked.
void CareerController::SetAudioSetting() {
    View->MusicSlider.SetValue(OnOff(_soundsManager->GetSettings().Music));
    View->SoundSlider.SetValue(OnOff(_soundsManager->GetSettings().Sounds));
}

void CareerController::SetFeaturesSettings() {
    const auto settings = _settingsService->GetSetting();
    View->DropBoxSlider.SetValue(OnOff(settings->DropBoxes));
    View->FingerSlider.SetValue(OnOff(settings->FingerHelper));
    View->ShowLowLevelCatsSlider.SetValue(OnOff(settings->ShowLowLevelCats));
}

// An empty address hides the whole container. The text is written in either case, so the address
// of an earlier account does not remain in the hidden field.
void CareerController::SetEmail(const std::string& email) {
    View->EmailContainer.SetActive(!email.empty());
    View->EmailText->SetText(Localized("Ui.Login.Email") + ": " + email);
}

// The nickname is written as plain text: whatever markup it holds is shown as typed.
void CareerController::SetNickname(const std::string& nick) {
    // This is the name that OnChangeNickValueEdit and CheckValidNickName treat as unchanged, so a
    // new name has to come through this method to keep their comparison right.
    _currentNick = nick;
    View->NickName->SetText(nick);
    View->ChangeNamePlaceholder->SetText(nick);
    _signalBus->Fire(SignalSetNickName(nick));
}

// Called at start and again on the unlock signal, because the skill may become available later. It
// only ever turns the switch on; an exception from the skill manager is logged and leaves the view
// as it is.
void CareerController::SetAutoMergeSwitcher() {
    try {
        if (_switchableSkillsManager->HasSwitchableBonus(ESwitchableSkillType::AutoMerge)) {
            View->SetActiveAutoMergeSwitcher();
        }
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, std::string("No auto-merge switch to show: ") + error.what());
    }
}

void CareerController::CopyUserId() {
    _signalBus->Fire(SignalGameplayNotification("Ui.GameplayNotifications.Copied"));
    _clipboard->SetText(_deviceInfo->DeviceUniqueIdentifier());
}

std::string CareerController::RankPlaceText(int32_t place) {
    return ranking::RankPlaceText(place);
}

void CareerController::ChangeRankPlace(int32_t place) { View->LeaderRank->SetText(RankPlaceText(place)); }

void CareerController::SetStatus(const SignalStatusChange& signal) { View->StatusIcon.Sprite = signal.Image.Name; }

// Passes the opposite of the current setting and then redraws from the manager, as OnMusicClick
// does.
void CareerController::OnSoundClick() {
    _soundsManager->SetSound(!_soundsManager->GetSettings().Sounds);
    SetAudioSetting();
}

void CareerController::OnMusicClick() {
    _soundsManager->SetMusic(!_soundsManager->GetSettings().Music);
    SetAudioSetting();
}

// The flag is flipped in the object that GetSetting hands out, then saved, then read again for the
// sliders. Save has to follow the change. OnDropBoxesClick takes the same steps.
void CareerController::OnFingerHelperClick() {
    auto settings = _settingsService->GetSetting();
    settings->FingerHelper = !settings->FingerHelper;
    _settingsService->Save();
    SetFeaturesSettings();
}

void CareerController::OnDropBoxesClick() {
    auto settings = _settingsService->GetSetting();
    settings->DropBoxes = !settings->DropBoxes;
    _settingsService->Save();
    SetFeaturesSettings();
}

void CareerController::OnShowCatsClick() {
    auto settings = _settingsService->GetSetting();
    settings->ShowLowLevelCats = !settings->ShowLowLevelCats;
    _settingsService->Save();
    // Refreshed only after the flag has changed, so a rebuild of the list that reads the setting
    // finds the new value.
    _shopController->RefreshItemsList();
    SetFeaturesSettings();
}

void CareerController::OnAutoMergeClick() {
    try {
        // The skill manager is asked first. When it refuses or throws, the method returns before
        // the stored flag is flipped or saved.
        if (!_switchableSkillsManager->TrySetSkillSettings(ESwitchableSkillType::AutoMerge)) return;
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, std::string("No auto-merge switch to turn: ") + error.what());
        return;
    }
    auto settings = _settingsService->GetSetting();
    settings->AutoMerge = !settings->AutoMerge;
    _settingsService->Save();
    SetFeaturesSettings();
}

// Trims the ends and then drops the spaces inside as well, so " Big Cat " becomes "BigCat". A text
// of spaces alone gives an empty string, which CheckValidNickName refuses. Both the request and
// the name stored after a success go through here, so they are cleaned by one rule.
std::string CareerController::CleanNick(const std::string& text) {
    std::string nick;
    for (char c : core::Trim(text)) {
        if (c != ' ') nick.push_back(c);
    }
    return nick;
}

void CareerController::OnChangeNickClick() {
    const std::string nick = CleanNick(View->ChangeNameInput.GetText());
    // A refused name never reaches the server; apart from an unchanged name, CheckValidNickName
    // has already put the reason on screen.
    if (!CheckValidNickName(nick)) return;
    _valtorApiManager->ChangeNickname(nick);
    // Blocks a second press with the same name. The button is judged again when the next edit
    // ends, in OnChangeNickValueEdit.
    SetButtonContinueInteractable(false);
}

void CareerController::OpenReferrals() {
    // The flag is set by OnContentUnlocked. Until then a press shows a notification with the unit
    // level at which referrals open.
    if (_referralsUnlocked) {
        _valtorApiManager->TokenValidation();
        _signalBus->Fire(SignalWindowOpen("ReferralsWindow"));
        return;
    }
    // The row is tested before GetGameContent reads it, because the notification takes its level
    // from there. Without a row the press does nothing.
    if (!_gameContentDatabase->Contains(GameContentType::Referrals)) return;
    _signalBus->Fire(SignalGameplayNotification(
        "Ui.GameplayNotifications.UnlockedOn", {_gameContentDatabase->GetGameContent(GameContentType::Referrals).UnitLevel}));
}

// Works like OpenReferrals, but opens its window without a token request and logs a missing
// content row.
void CareerController::OnSurveysClick() {
    if (_surveysUnlocked) {
        _signalBus->Fire(SignalWindowOpen("SurveysWindow"));
        return;
    }
    if (!_gameContentDatabase->Contains(GameContentType::Surveys)) {
        core::Log::Warning(Tag, "The content table has no surveys row");
        return;
    }
    _signalBus->Fire(SignalGameplayNotification("Ui.GameplayNotifications.UnlockedOn.Profile",
                                                {_gameContentDatabase->GetContentUnitLevel(GameContentType::Surveys)}));
}

void CareerController::OnChangeNickValueEdit(const std::string& text) {
    // A first filter on the text as typed: empty input or the present name keeps the button off.
    // The cleaned name is judged in CheckValidNickName when the button is pressed.
    SetButtonContinueInteractable(!text.empty() && text != _currentNick);
    // Written without a notification, so that putting the cleaned text back does not count as
    // another edit.
    View->ChangeNameInput.SetTextWithoutNotify(CleanNick(text));
    View->ChangeNamePrice->SetText(std::to_string(_playerProfile->ChangeNickNamePrice));
}

void CareerController::SetButtonContinueInteractable(bool interactable) {
    View->ChangeNameContinue.Interactable = interactable;
}

void CareerController::ChangeNickNameContainerActive(bool active) {
    // Without a sign-in the panel is left alone and the authorization window opens instead,
    // whatever value was passed.
    if (!_isAuthorize) {
        _signalBus->Fire(SignalWindowOpen("AuthorizationWindow"));
        return;
    }
    View->ChangeNameContainer.SetActive(active);
    // The wait is opened before the request is sent, so that the answer finds a window to close:
    // WaitingController listens for SignalSetNickNameChangePrice, the signal that also leads to
    // OnNickNamePrice.
    _signalBus->Fire(SignalWindowOpen("WaitingWindow"));
    _valtorApiManager->GetNickNameChangePrice();
}

// The price the server answers is the one it takes: the local debit of a
// change uses it too, so the game's balance follows the server's.
void CareerController::OnNickNamePrice(const SignalSetNickNameChangePrice& signal) {
    // Without a price the panel is hidden, so no name is sent from it at an unknown cost. The
    // price stored earlier is kept.
    if (!signal.ErrorCode.IsSuccess()) {
        View->ChangeNameContainer.SetActive(false);
        return;
    }
    _playerProfile->ChangeNickNamePrice = signal.NickNameChangePrice;
    View->ChangeNamePrice->SetText(std::to_string(signal.NickNameChangePrice));
    // A price of 0 or less counts as free: the price and its image go off and the free label comes
    // on. With a price of 50 it is the other way round.
    const bool paid = signal.NickNameChangePrice > 0;
    View->ChangeNamePriceNode.SetActive(paid);
    View->ChangeNameValtorImage.SetActive(paid);
    View->ChangeNameFreeNode.SetActive(!paid);
    View->ChangeNameError.SetActive(false);
    // A new price starts the panel afresh. Clearing the input raises no edit event, so the button
    // has to be turned off by hand on the next line.
    View->ChangeNameInput.SetTextWithoutNotify("");
    SetButtonContinueInteractable(false);
}

// Expects a name that has been through CleanNick. The tests stop at the first failure, so one
// message is shown at a time.
bool CareerController::CheckValidNickName(const std::string& nick) {
    // An unchanged name is refused without a message, and no request is spent on it.
    if (nick == _currentNick) return false;
    const GameSettingVo& limits = _gameSettingsDatabase->GameSetting();
    if (nick.empty()) {
        SetErrorMessage(Localized("Error.NoNick"));
        return false;
    }
    // Tested before the length, so a name that is both Cyrillic and too short is reported as
    // invalid and not as short.
    if (HasCyrillic(nick)) {
        SetErrorMessage(Localized("Error.InvalidNick"));
        return false;
    }
    // The length counts UTF-16 units and not the bytes of the string. The letter U+00E9 takes two
    // bytes in UTF-8 but counts as 1, while a character above U+FFFF counts as 2.
    const auto length = static_cast<int64_t>(core::Utf16Length(nick));
    // Both limits are inclusive. With a minimum of 3 and a maximum of 16, lengths 3 and 16 pass,
    // while 2 and 17 are refused.
    if (length < limits.MinimumNickSize) {
        SetErrorMessage(core::Format(Localized("Error.NickTooShort"), {limits.MinimumNickSize}));
        return false;
    }
    if (length > limits.MaximumNickSize) {
        SetErrorMessage(core::Format(Localized("Error.NickTooLong"), {limits.MaximumNickSize}));
        return false;
    }
    return true;
}

// Settles the payment as well as checking it: true may mean that hard currency has just been
// taken, so it must run once for each accepted change. When the site made the debit, the local
// balance is left alone and the answer is true at once.
bool CareerController::ClientDebitCheck(bool isSiteDebit) {
    if (isSiteDebit) return true;
    // The price goes through long because GMP's mpz_class has no constructor for long long.
    const Currency price(ECurrencyType::Hard, mpz_class(static_cast<long>(_playerProfile->ChangeNickNamePrice)));
    // Testing first means that nothing is subtracted when the balance does not cover the price.
    if (!_currenciesService->IsCanBuy(price)) return false;
    _currenciesService->Substraction(price);
    return true;
}

void CareerController::SetErrorMessage(const std::string& text) {
    View->ChangeNameError.SetActive(true);
    View->ChangeNameErrorText->SetText(text);
}

void CareerController::OnNickNameChangeResult(const SignalNicknameChangeResult& signal) {
    const ValtorApiErrorCode code = signal.ErrorCode;
    // The order of the two conditions matters: ClientDebitCheck can take currency, so it may run
    // only after the server has reported success.
    if (code.IsSuccess() && ClientDebitCheck(signal.IsSiteDebit)) {
        // The name is read before the panel is closed. Closing it asks for the price again, and
        // that answer empties the input.
        _playerProfile->Nick = CleanNick(View->ChangeNameInput.GetText());
        SetNickname(_playerProfile->Nick);
        ChangeNickNameContainerActive(false);
        return;
    }
    // The limits quoted for a server refusal come from the local settings, the same ones that
    // CheckValidNickName applies before sending.
    const GameSettingVo& limits = _gameSettingsDatabase->GameSetting();
    if (code == ValtorApiErrorCode::NickNameChangeCooldownIsNotExpired) {
        SetErrorMessage(Localized("Error.NickNameChangeCooldownIsNotExpired"));
    } else if (code == ValtorApiErrorCode::NickAlreadyExists) {
        SetErrorMessage(Localized("Error.NickAlreadyExists"));
    } else if (code == ValtorApiErrorCode::InvalidNick) {
        SetErrorMessage(Localized("Error.InvalidNick"));
    } else if (code == ValtorApiErrorCode::NickTooLong) {
        SetErrorMessage(core::Format(Localized("Error.NickTooLong"), {limits.MaximumNickSize}));
    } else if (code == ValtorApiErrorCode::NickTooShort) {
        SetErrorMessage(core::Format(Localized("Error.NickTooShort"), {limits.MinimumNickSize}));
    } else if (code == ValtorApiErrorCode::NoNick) {
        SetErrorMessage(Localized("Error.NoNick"));
    } else if (code == ValtorApiErrorCode::InvalidBalance) {
        // The currency entry may carry no amount, and reading one that is absent has to be
        // avoided. It then counts as a balance of 0.
        const mpz_class hard = _currenciesService->GetCurrency(ECurrencyType::Hard).hasCurrencyAmount()
                                   ? _currenciesService->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value
                                   : mpz_class(0);
        // The shortfall: a price of 100 with 30 in hand gives 70. It is computed in GMP integers,
        // because the balance may not fit a built-in type.
        const mpz_class missing = mpz_class(static_cast<long>(_playerProfile->ChangeNickNamePrice)) - hard;
        // get_si returns only the low part of a number too large for a long, so the fit is tested
        // first and a shortfall out of range is sent as 0.
        _signalBus->Fire(SignalNotEnoughHard(missing.fits_slong_p() ? missing.get_si() : 0));
        _signalBus->Fire(SignalWindowOpen("NotEnoughCashWindow"));
        SetErrorMessage(Localized("Error.InvalidBalance"));
    } else {
        SetErrorMessage(UnknownErrorText(*_localizationProvider, code));
    }
}

void CareerController::OnReferralTasksCountChanged() {
    // The player's own finished task counts as one more on top of the claimed rewards. With 3
    // claimed, the own task done and a maximum of 10, the text reads "4 / 10".
    const int32_t claimed = _referralsController->ClaimedRewards().Value() +
                            (_referralsController->MyTaskCompletionState().Value() ? 1 : 0);
    View->SpecialBonusStats->SetText(core::Format("{0} / {1}", {claimed, _maxReferralTasksCount}));
}

// The flags only go from false to true. They decide whether OpenReferrals and OnSurveysClick open
// a window or name the level required; other content keys are ignored here.
void CareerController::OnContentUnlocked(const SignalContentUnlocked& signal) {
    if (signal.GameContent.Key == GameContentType::Referrals) _referralsUnlocked = true;
    if (signal.GameContent.Key == GameContentType::Surveys) _surveysUnlocked = true;
}

// The total is an integer without an upper bound, so it is shortened to a value with a suffix
// before it is shown.
void CareerController::OnChangeTotalSoftCurrency(const mpz_class& total) {
    View->TotalEarning->SetText(SIUtils::GetValueWithSuffix(total));
}

void CareerController::OnWorkingUnitsChange(const mpz_class& incomePerSecond) {
    // The localized unit is appended directly, so any space between the number and the unit has to
    // come from the translation.
    View->EarningPerSec->SetText(SIUtils::GetValueWithSuffix(incomePerSecond) + Localized("Ui.Shop.EarningsPerSec"));
}

}  // namespace tindrel
