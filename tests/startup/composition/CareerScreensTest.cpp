/*
 * Exercises the career pop-up and the windows around it: changing the nickname, signing in,
 * switching settings, and referral links and lists. Taps go through the rig, while the test plays
 * the server by firing reply signals on the game's bus, then reads the views, the profile and the
 * headless platform services. Being signed in reaches the screens by two routes, a stored key that
 * has to be written before the pop-up is shown and the SignalAuthorize message, and tests use one
 * or both. Signals the game sends out are gathered in the fixture's vectors for later comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "foundation/signals/SignalNicknameChangeResult.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalReferralsList.h"
#include "foundation/signals/SignalSetNickName.h"
#include "foundation/signals/SignalSetNickNameChangePrice.h"
#include "foundation/signals/SignalSiteReferralResponse.h"
#include "foundation/signals/SignalSiteReferrerCode.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/ISettingsService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/PercentEncoding.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/HeadlessClipboard.h"
#include "platform/engine/HeadlessShareIntent.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/rx/Disposable.h"
#include "platform/sdk/dynamiclinks/DynamicLinksSdkStandIn.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/services/sound/SoundsManager.h"
#include "ui/framework/shop/CareerViews.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/shop/career/CareerController.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel::testing {
namespace {

// The game scene of a player whose tutorial is done, with the career pop-up
// open; every tap goes through the stage's event system.
class CareerScreens : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        localization = game->Resolve<ILocalizationProvider>();
        view = game->Resolve<CareerView>();
        profile = game->Resolve<PlayerProfile>();
        // This is a copy, so the new limits count only once they are handed back with
        // SetGameSetting. Names of 3 to 8 characters are valid from then on, and the refusal tests
        // build their messages from the same two numbers.
        GameSettingVo limits = game->Resolve<IGameSettingsDatabase>()->GameSetting();
        limits.MinimumNickSize = 3;
        limits.MaximumNickSize = 8;
        game->Resolve<IGameSettingsDatabase>()->SetGameSetting(limits);
        subscriptions += game->Bus().Subscribe<SignalGameplayNotification>(
            [this](const SignalGameplayNotification& s) { notifications.push_back(s); });
        subscriptions += game->Bus().Subscribe<SignalNotEnoughHard>(
            [this](const SignalNotEnoughHard& s) { missingHard.push_back(s._value); });
        subscriptions += game->Bus().Subscribe<SignalSetNickName>(
            [this](const SignalSetNickName& s) { hudNicks.push_back(s.NickName); });
    }

    // The handlers append to vectors that are declared after subscriptions and so are destroyed
    // before it; clearing here makes sure that no handler can run once they are gone.
    void TearDown() override { subscriptions.Clear(); }

    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& window : game->Resolve<WindowController>()->Stack()) names.push_back(window->Name());
        return names;
    }
    std::string TopWindow() { return Stack().back(); }
    void Open(const std::string& type) {
        // The depth is taken before the signal, so the check below proves that exactly one window
        // was added, whatever was open already.
        const std::size_t open = Stack().size();
        game->Bus().Fire(SignalWindowOpen(type));
        rig.Frame();
        ASSERT_EQ(Stack().size(), open + 1) << type;
    }
    void BackToHud() {
        // The bottom entry is the HUD and stays. Each pass has to close a window for the loop to
        // end, and the frame lets the stack settle before it is measured again.
        while (Stack().size() > 1) {
            game->Bus().Fire(SignalWindowBack());
            rig.Frame();
        }
    }
    // Writes the stored flag and sends no signal, so call it before OpenCareer; a test that also
    // needs a nickname from the server fires SignalAuthorize on top.
    void SignIn() { game->Resolve<IDataService>()->SetString(StoredKeys::Siteauthorize, "1"); }
    // The career pop-up on screen, freshly shown so it reads the sign-in.
    void OpenCareer() {
        BackToHud();
        Open("CareerWindow");
        ASSERT_EQ(TopWindow(), "CareerWindow");
    }
    // Opens the nickname panel, answers its price and closes the wait.
    void OpenNamePanel(int64_t price) {
        // Needs the career pop-up on top and a signed-in player: when signed out, this tap leads
        // to the login prompt and no price is awaited.
        ASSERT_TRUE(rig.Click("CareerChangeNameOpen"));
        game->Bus().Fire(SignalSetNickNameChangePrice(ValtorApiErrorCode::Success, price));
        rig.Frame();
        ASSERT_EQ(TopWindow(), "CareerWindow") << "the price answer closes the wait";
        ASSERT_TRUE(view->ChangeNameContainer.ActiveSelf());
    }
    // Taps the field, types and ends the edit as the keyboard's done key does.
    void Type(const std::string& text) {
        ASSERT_TRUE(rig.Click("CareerChangeNameInput"));
        // Empties the field silently, so that listeners react to the new text and not to an empty
        // value in between.
        view->ChangeNameInput.SetTextWithoutNotify("");
        view->ChangeNameInput.InsertText(text);
        view->ChangeNameInput.Blur();
    }
    std::string Text(const std::shared_ptr<LocalizedText>& text) { return text->Text(); }
    std::string ErrorShown() {
        // The placeholder keeps a hidden error from passing for a shown one, even if its text
        // object still holds an earlier message.
        return view->ChangeNameError.ActiveSelf() ? Text(view->ChangeNameErrorText) : std::string("(none)");
    }
    void SetHard(long amount) {
        // Sets the balance to this amount instead of adding to it, so tests can state the exact
        // sum before and after a payment.
        game->Resolve<ICurrenciesService>()->SetCurrency(ECurrencyType::Hard, mpz_class(amount));
    }
    mpz_class Hard() {
        return game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value;
    }
    template <class T>
    std::shared_ptr<T> Platform() {
        // The container knows these services by interface, so the concrete type asked for selects
        // the interface at compile time. A type other than the first two falls through to the
        // share intent. The result is null if the container holds a different implementation.
        if constexpr (std::is_same_v<T, engine::HeadlessUrlOpener>) {
            return std::dynamic_pointer_cast<T>(game->Resolve<engine::IUrlOpener>());
        } else if constexpr (std::is_same_v<T, engine::HeadlessClipboard>) {
            return std::dynamic_pointer_cast<T>(game->Resolve<engine::IClipboard>());
        } else {
            return std::dynamic_pointer_cast<T>(game->Resolve<engine::IShareIntent>());
        }
    }

    StartupRig rig{RigTutorial::Done};
    di::Container* game = nullptr;
    std::shared_ptr<ILocalizationProvider> localization;
    std::shared_ptr<CareerView> view;
    std::shared_ptr<PlayerProfile> profile;
    rx::CompositeDisposable subscriptions;
    std::vector<SignalGameplayNotification> notifications;
    // Holds the shortfall carried by each signal, not the price: with a price of 100 and 30 in
    // hand the entry is 70.
    std::vector<int64_t> missingHard;
    std::vector<std::string> hudNicks;
};

TEST_F(CareerScreens, SignedOutTheNicknameButtonOpensTheLoginPromptAndAsksNothing) {
    OpenCareer();
    ASSERT_TRUE(rig.Click("CareerChangeNameOpen"));
    EXPECT_EQ(TopWindow(), "Authorization");
    // The login prompt has to come before the price request, so a signed-out tap leaves the server
    // alone.
    EXPECT_EQ(rig.Api->Count("GetNickNameChangePrice"), 0u);
    EXPECT_FALSE(view->ChangeNameContainer.ActiveSelf());
}

TEST_F(CareerScreens, APriceOfNoneShowsTheFreeLabelAndAPaidOneTheAmountWithTheValtorIcon) {
    SignIn();
    OpenCareer();
    ASSERT_TRUE(rig.Click("CareerChangeNameOpen"));
    // The same tap that led to the login prompt when signed out now asks for the price and covers
    // the screen until the answer comes.
    EXPECT_EQ(TopWindow(), "Waiting");
    EXPECT_EQ(rig.Api->Count("GetNickNameChangePrice"), 1u);

    // Two answers in a row without a new tap, so the second also shows that the free label is
    // taken away again once a price of 50 arrives.
    for (const int64_t price : {int64_t{0}, int64_t{50}}) {
        SCOPED_TRACE(price);
        game->Bus().Fire(SignalSetNickNameChangePrice(ValtorApiErrorCode::Success, price));
        rig.Frame();
        EXPECT_EQ(view->ChangeNameFreeNode.ActiveSelf(), price == 0);
        EXPECT_EQ(view->ChangeNamePriceNode.ActiveSelf(), price > 0);
        EXPECT_EQ(view->ChangeNameValtorImage.ActiveSelf(), price > 0);
        // The amount is written even when its node is hidden, so a free change still has \"0\" in
        // the text.
        EXPECT_EQ(Text(view->ChangeNamePrice), std::to_string(price));
        // Nothing has been typed yet, and knowing the price alone must not allow sending.
        EXPECT_FALSE(view->ChangeNameContinue.Interactable);
    }
    // A failed price answer takes the panel away.
    game->Bus().Fire(SignalSetNickNameChangePrice(ValtorApiErrorCode::InvalidBalance, 0));
    rig.Frame();
    EXPECT_FALSE(view->ChangeNameContainer.ActiveSelf());
}

TEST_F(CareerScreens, TypingEnablesContinueOnlyForANewNameAndTheFieldLosesItsBlanks) {
    profile->Nick = "Whiskers";
    SignIn();
    OpenCareer();
    game->Bus().Fire(SignalAuthorize(ValtorApiErrorCode::Success, true, 0, 0, "", "Whiskers"));
    OpenNamePanel(0);

    Type("Whiskers");
    EXPECT_FALSE(view->ChangeNameContinue.Interactable) << "the current nickname";
    // Blanks go from the middle as well as from the ends, which leaves \"ab\". That is below the
    // minimum of 3, yet Continue is enabled: typing only compares with the current name, and the
    // length is judged on the tap.
    Type(" a b ");
    EXPECT_TRUE(view->ChangeNameContinue.Interactable);
    EXPECT_EQ(view->ChangeNameInput.GetText(), "ab");
}

TEST_F(CareerScreens, ARefusedNameShowsItsMessageAndSendsNothing) {
    SignIn();
    OpenCareer();
    game->Bus().Fire(SignalAuthorize(ValtorApiErrorCode::Success, true, 0, 0, "", "Whiskers"));
    OpenNamePanel(0);
    struct Case {
        const char* Typed;
        std::string Message;
    };
    // Three blanks are stripped to nothing and count as no name. The letter in the second case is
    // one character long, so it would also be too short, which is what makes the order of checks
    // visible. Then \"ab\" misses the minimum of 3 by one and the nine letters exceed the maximum
    // of 8 by one.
    const std::vector<Case> cases = {
        {"   ", localization->Find("Error.NoNick")},
        // Cyrillic is refused before the length is looked at.
        {"\xD0\xAF", localization->Find("Error.InvalidNick")},
        {"ab", core::Format(localization->Find("Error.NickTooShort"), {3})},
        {"abcdefghi", core::Format(localization->Find("Error.NickTooLong"), {8})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Type(c.Typed);
        ASSERT_TRUE(rig.Click("CareerChangeNameContinue"));
        EXPECT_EQ(ErrorShown(), c.Message);
    }
    // Counted after all the cases, so none of the refusals may have reached the server.
    EXPECT_EQ(rig.Api->Count("ChangeNickname"), 0u);

    // The limits themselves pass.
    for (const char* typed : {"abc", "abcdefgh"}) {
        Type(typed);
        ASSERT_TRUE(rig.Click("CareerChangeNameContinue"));
        ASSERT_FALSE(rig.Api->Nicknames.empty());
        EXPECT_EQ(rig.Api->Nicknames.back(), typed);
        EXPECT_FALSE(view->ChangeNameContinue.Interactable) << "sent once";
    }
}

TEST_F(CareerScreens, EachRefusalOfTheServerShowsItsMessage) {
    SignIn();
    OpenCareer();
    OpenNamePanel(100);
    // Leaves 30 against a price of 100, which only matters for the last case, where the shortfall
    // is computed.
    SetHard(30);
    struct Case {
        ValtorApiErrorCode Code;
        std::string Message;
    };
    // Refusals the player can act on have a text of their own, and the length ones name the limit.
    // NoDeviceId has none, so it gets the general message with its numeric code in brackets.
    const std::vector<Case> cases = {
        {ValtorApiErrorCode::NickNameChangeCooldownIsNotExpired,
         localization->Find("Error.NickNameChangeCooldownIsNotExpired")},
        {ValtorApiErrorCode::NickAlreadyExists, localization->Find("Error.NickAlreadyExists")},
        {ValtorApiErrorCode::InvalidNick, localization->Find("Error.InvalidNick")},
        {ValtorApiErrorCode::NickTooLong, core::Format(localization->Find("Error.NickTooLong"), {8})},
        {ValtorApiErrorCode::NickTooShort, core::Format(localization->Find("Error.NickTooShort"), {3})},
        {ValtorApiErrorCode::NoNick, localization->Find("Error.NoNick")},
        {ValtorApiErrorCode::NoDeviceId, localization->Find("Error.UnknownError") + " (" +
                                             std::to_string(ValtorApiErrorCode::NoDeviceId.ErrorCode()) + ")"},
        // Last: it opens the not-enough pop-up over the panel.
        {ValtorApiErrorCode::InvalidBalance, localization->Find("Error.InvalidBalance")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code.ErrorCode());
        // Typed anew on each pass, so every refusal meets a filled field and the check that the
        // text survives does not lean on the previous case.
        Type("Tabby");
        game->Bus().Fire(SignalNicknameChangeResult(false, c.Code));
        rig.Frame();
        EXPECT_EQ(ErrorShown(), c.Message);
        EXPECT_TRUE(view->ChangeNameContainer.ActiveSelf()) << "the panel stays with the typed text";
        EXPECT_EQ(view->ChangeNameInput.GetText(), "Tabby");
    }
    // One entry after eight refusals: a lack of balance is the only one that reports missing
    // currency.
    ASSERT_EQ(missingHard.size(), 1u);
    EXPECT_EQ(missingHard[0], 70) << "price 100 less the 30 held";
    EXPECT_EQ(TopWindow(), "NotEnoughCash");
}

TEST_F(CareerScreens, AnAcceptedChangeIsPaidFromTheGameBalanceAtTheServersPriceOrNotMadeAtAll) {
    profile->Nick = "Old";
    profile->ChangeNickNamePrice = 0;  // as loaded: the first change was free
    SignIn();
    OpenCareer();
    game->Bus().Fire(SignalAuthorize(ValtorApiErrorCode::Success, true, 0, 0, "", "Old"));
    OpenNamePanel(100);  // the server's price now
    SetHard(30);

    Type("Tabby");
    // The result carries no name, and Continue was not tapped here, so the name to apply is the
    // one typed into the field. The first argument is false when the game balance has to pay.
    game->Bus().Fire(SignalNicknameChangeResult(false, ValtorApiErrorCode::Success));
    rig.Frame();
    // The server agreed, but 30 cannot cover 100, so the change is dropped as a whole: name and
    // balance stay as they were. The zero in brackets is the code of the Success answer.
    EXPECT_EQ(ErrorShown(), localization->Find("Error.UnknownError") + " (0)");
    EXPECT_EQ(profile->Nick, "Old");
    EXPECT_EQ(Hard(), 30);

    // Now 130 less 100 leaves 30. Had the loaded price of 0 been used, the balance would still be
    // 130.
    SetHard(130);
    game->Bus().Fire(SignalNicknameChangeResult(false, ValtorApiErrorCode::Success));
    rig.Frame();
    EXPECT_EQ(Hard(), 30) << "the price the server answered, not the one loaded";
    // An accepted name has to reach three places: the profile, the label in the pop-up and,
    // through SignalSetNickName, whoever listens outside it.
    EXPECT_EQ(profile->Nick, "Tabby");
    EXPECT_EQ(Text(view->NickName), "Tabby");
    ASSERT_FALSE(hudNicks.empty());
    EXPECT_EQ(hudNicks.back(), "Tabby");
    EXPECT_FALSE(view->ChangeNameContainer.ActiveSelf());
    // The first request came from opening the panel, the second follows the accepted change, since
    // the next change may cost something else.
    EXPECT_EQ(rig.Api->Count("GetNickNameChangePrice"), 2u) << "the price is asked again";

    // Paid from the site balance: nothing is taken here.
    rig.Frame();
    OpenCareer();
    OpenNamePanel(100);
    Type("Tom");
    // With true the site has already paid. The 30 left here would not cover the price of 100, so
    // this also shows that the game balance is not even consulted.
    game->Bus().Fire(SignalNicknameChangeResult(true, ValtorApiErrorCode::Success));
    rig.Frame();
    EXPECT_EQ(Hard(), 30);
    EXPECT_EQ(profile->Nick, "Tom");
}

TEST_F(CareerScreens, AMarkedUpNicknameIsShownAsTyped) {
    OpenCareer();
    // Nicknames come from other people's typing, so tags in them have to appear as plain
    // characters and must not colour the label.
    game->Bus().Fire(SignalAuthorize(ValtorApiErrorCode::Success, true, 0, 0, "", "<color=red>Cat</color>"));
    EXPECT_EQ(Text(view->NickName), "<color=red>Cat</color>");
}

TEST_F(CareerScreens, TheDeviceIdIsCutAfterFourteenCharactersAndCopiedWhole) {
    const std::string id = game->Resolve<engine::IDeviceInfo>()->DeviceUniqueIdentifier();
    // Pins the device's id, because the shortened text below is written out by hand: the first
    // fourteen of its 32 characters, then three dots.
    ASSERT_EQ(id, "0123456789abcdef0123456789abcdef");
    // Read before the pop-up is opened, so the label has to be filled when the scene starts and
    // not on first show.
    EXPECT_EQ(Text(view->PlayerId), "ID: 0123456789abcd...");
    OpenCareer();
    ASSERT_TRUE(rig.Click("CareerProfile"));
    EXPECT_TRUE(view->ProfileTab.ActiveSelf());
    EXPECT_FALSE(view->StatsTab.ActiveSelf()) << "one tab at a time";
    ASSERT_TRUE(rig.Click("CareerCopyId"));
    EXPECT_EQ(Platform<engine::HeadlessClipboard>()->GetText(), id);
    ASSERT_FALSE(notifications.empty());
    EXPECT_EQ(notifications.back().Message, "Ui.GameplayNotifications.Copied");
}

TEST_F(CareerScreens, ALeaderboardPlaceIsGroupedByBlanksAndNoPlaceIsADash) {
    struct Case {
        int32_t Place;
        const char* Shown;
    };
    // Only a negative place means unranked; 0 is shown as a number. Groups of three are counted
    // from the right, so 1234567 becomes \"1 234 567\".
    for (const Case& c : {Case{-1, "-"}, Case{0, "0"}, Case{1234, "1 234"}, Case{1234567, "1 234 567"}}) {
        SCOPED_TRACE(c.Place);
        LeaderboardReply reply;
        reply.MyPlace = LeaderboardPlace{"me", c.Place, 0, "0"};
        game->Bus().Fire(SignalLeaderboardList(reply));
        // Neither a frame nor an open pop-up comes in between, so the label has to be set while
        // the signal is being handled.
        EXPECT_EQ(Text(view->LeaderRank), c.Shown);
    }
}

TEST_F(CareerScreens, EachSwitchFlipsItsSettingAndItsSlider) {
    OpenCareer();
    ASSERT_TRUE(rig.Click("CareerSettings"));
    // Fetched once and read again after each tap, so the service has to change this same object; a
    // replaced one would leave these checks looking at old values.
    auto settings = game->Resolve<ISettingsService>()->GetSetting();
    auto sounds = game->Resolve<SoundsManager>();
    struct Case {
        const char* Element;
        ui::Slider& Slider;
        std::function<bool()> Value;
    };
    const std::vector<Case> cases = {
        {"CareerSound", view->SoundSlider, [&] { return sounds->GetSettings().Sounds; }},
        {"CareerMusic", view->MusicSlider, [&] { return sounds->GetSettings().Music; }},
        {"CareerFinger", view->FingerSlider, [&] { return settings->FingerHelper; }},
        {"CareerDropBox", view->DropBoxSlider, [&] { return settings->DropBoxes; }},
        {"CareerShowLowLevelCats", view->ShowLowLevelCatsSlider, [&] { return settings->ShowLowLevelCats; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Element);
        // Two taps cover both directions without assuming a starting value, and they leave the
        // setting as it was for the next case.
        for (int tap = 0; tap < 2; ++tap) {
            const bool before = c.Value();
            ASSERT_TRUE(rig.Click(c.Element));
            EXPECT_EQ(c.Value(), !before);
            EXPECT_EQ(c.Slider.Value(), c.Value() ? 1.0f : 0.0f);
        }
    }
}

TEST_F(CareerScreens, TheSiteLinkCarriesTheEmailEscapedAsOneValue) {
    // The address contains characters with a meaning in a query. Left as they are, the ampersand
    // would end the value after \"kit\" and start a new parameter, so the expected link has %26,
    // %40, %3F and %3D in their place.
    profile->Email = "kit&cat@mail.example?x=1";
    SignIn();
    OpenCareer();
    ASSERT_TRUE(rig.Click("CareerProfile"));
    EXPECT_FALSE(view->LoginContainer.ActiveSelf());
    ASSERT_TRUE(rig.Click("CareerUrlSite"));
    const auto urls = game->Resolve<UrlSettings>();
    ASSERT_FALSE(Platform<engine::HeadlessUrlOpener>()->Opened().empty());
    EXPECT_EQ(Platform<engine::HeadlessUrlOpener>()->Opened().back(),
              urls->SiteLogin + "kit%26cat%40mail.example%3Fx%3D1");
}

TEST_F(CareerScreens, LockedEntriesTellTheirUnlockLevelAndUnlockedOnesOpenTheirWindows) {
    auto content = game->Resolve<IGameContentDatabase>();
    // A baseline is taken because the token may already have been validated during startup; only
    // the difference says something about the tap.
    const std::size_t atStart = rig.Api->Count("TokenValidation");
    OpenCareer();
    ASSERT_TRUE(rig.Click("CareerReferrals"));
    // The unlock level comes from the content database, so the notice is checked only if there is
    // an entry. The window and request checks below hold either way.
    if (content->Contains(GameContentType::Referrals)) {
        ASSERT_FALSE(notifications.empty());
        EXPECT_EQ(notifications.back().Message, "Ui.GameplayNotifications.UnlockedOn");
        ASSERT_EQ(notifications.back().Arguments.size(), 1u);
        EXPECT_EQ(notifications.back().Arguments[0].ToString(),
                  std::to_string(content->GetGameContent(GameContentType::Referrals).UnitLevel));
    }
    EXPECT_EQ(TopWindow(), "CareerWindow");
    EXPECT_EQ(rig.Api->Count("TokenValidation"), atStart) << "a locked entry asks nothing";

    GameContentVo referrals;
    referrals.Key = GameContentType::Referrals;
    // Sent while the pop-up is open, so the entry has to react to the unlock without being shown
    // again.
    game->Bus().Fire(SignalContentUnlocked(referrals));
    // Counted anew after the unlock, so the one extra validation can be put down to the tap that
    // follows.
    const std::size_t validations = rig.Api->Count("TokenValidation");
    ASSERT_TRUE(rig.Click("CareerReferrals"));
    EXPECT_EQ(TopWindow(), "Referrals");
    EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + 1);
}

TEST_F(CareerScreens, InviteAsksASignedOutPlayerToSignInAndSharesTheSignedInPlayersOwnLink) {
    profile->ReferralLink = "https://tindrel.example/r?code=77&from=share";
    // Opened by signal because the career button stays locked until the referral content is
    // unlocked, which this test does not do.
    Open("ReferralsWindow");
    ASSERT_TRUE(rig.Click("ReferralsInvite"));
    EXPECT_EQ(TopWindow(), "Authorization");
    BackToHud();

    // Here the sign-in arrives as a message alone, without the stored key, and the invite button
    // has to accept it.
    game->Bus().Fire(SignalAuthorize(ValtorApiErrorCode::Success, true, 0, 0, "", "Kit"));
    Open("ReferralsWindow");
    ASSERT_TRUE(rig.Click("ReferralsInvite"));
    ASSERT_EQ(TopWindow(), "ShareInSocialNetworksWindow");

    ASSERT_TRUE(rig.Click("ShareCopyLink"));
    EXPECT_EQ(Platform<engine::HeadlessClipboard>()->GetText(), profile->ReferralLink);
    ASSERT_TRUE(rig.Click("ShareWhatsApp"));
    ASSERT_EQ(Platform<engine::HeadlessUrlOpener>()->Opened().size(), 1u);
    const std::string opened = Platform<engine::HeadlessUrlOpener>()->Opened().back();
    // Compares only the end of the opened address, so the test does not depend on the service's
    // own part of it. The link has a question mark and an ampersand, which must be escaped to
    // travel as one value, while the clipboard and the share sheet get it raw.
    EXPECT_EQ(opened.substr(opened.size() - core::PercentEncode(profile->ReferralLink).size()),
              core::PercentEncode(profile->ReferralLink));
    ASSERT_TRUE(rig.Click("ShareOther"));
    ASSERT_EQ(Platform<engine::HeadlessShareIntent>()->Requests().size(), 1u);
    EXPECT_EQ(Platform<engine::HeadlessShareIntent>()->Requests()[0].Text, profile->ReferralLink);
    EXPECT_EQ(Platform<engine::HeadlessShareIntent>()->Requests()[0].Subject, "Tindrel");
    EXPECT_EQ(Platform<engine::HeadlessUrlOpener>()->Opened().size(), 1u) << "the share sheet opens no page";
}

TEST_F(CareerScreens, TheListsShowTheReplyInItsOrderAndStopAtAnUnknownApplication) {
    Open("ReferralsWindow");
    ASSERT_TRUE(rig.Click("ReferralsTransactionList"));
    EXPECT_EQ(TopWindow(), "TransactionList");
    EXPECT_EQ(rig.Api->Count("GetReferralsList"), 1u);
    auto lists = game->Resolve<TransactionListView>();

    GetReferralListReply reply;
    // One reply fills both lists, and the rows have to keep the order in which they are given
    // here.
    reply.ReferralTransactions = {{"2026-12-01", "Ann", 15}, {"2026-12-02", "Bob", 7}};
    reply.Referrals = {{"Ann", 3}, {"Bob", 5}, {"Cid", 8}};
    game->Bus().Fire(SignalReferralsList(reply));
    ASSERT_EQ(lists->TransactionItemCollection.Count(), 2);
    EXPECT_EQ(lists->TransactionItemCollection.GetItems()[1]->Sum->Text(), "7");
    EXPECT_EQ(lists->TransactionItemCollection.GetItems()[0]->Date->Text(), "2026-12-01");
    const auto& rows = lists->ReferralsCollectionItemCollection.GetItems();
    ASSERT_EQ(rows.size(), 3u);
    struct Avatars {
        bool Cat, Morvane, Site;
    };
    // Row by row for the application ids 3, 5 and 8 above: each lights one avatar and leaves the
    // other two dark.
    const std::vector<Avatars> expected = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->Number->Text(), std::to_string(i + 1));
        EXPECT_EQ(rows[i]->CatAvatar.ActiveSelf(), expected[i].Cat);
        EXPECT_EQ(rows[i]->MorvaneAvatar.ActiveSelf(), expected[i].Morvane);
        EXPECT_EQ(rows[i]->SiteAvatar.ActiveSelf(), expected[i].Site);
    }

    // Starts capturing before the second reply, because the complaint about the unknown id is
    // logged while that signal is handled.
    core::LogCapture log;
    reply.ReferralTransactions.clear();
    reply.Referrals = {{"Ann", 3}, {"Dee", 42}, {"Bob", 5}};
    game->Bus().Fire(SignalReferralsList(reply));
    // The second reply replaces the first, so an empty list has to clear the two rows shown
    // before.
    EXPECT_EQ(lists->TransactionItemCollection.Count(), 0);
    ASSERT_EQ(lists->ReferralsCollectionItemCollection.Count(), 2) << "the rows after the unknown one are left out";
    // The row with id 42 is itself kept and falls back to the site avatar; filling stops after it,
    // so of three entries two are shown and Bob's is not.
    EXPECT_TRUE(lists->ReferralsCollectionItemCollection.GetItems()[1]->SiteAvatar.ActiveSelf());
    const auto lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("Invalid AppId (42)") != std::string::npos; }));

    ASSERT_TRUE(rig.Click("TransactionListReferrals"));
    EXPECT_TRUE(lists->ReferralsListTab.ActiveSelf());
    EXPECT_FALSE(lists->TransactionsListTab.ActiveSelf());
    // A second tap on the same tab must not toggle it away.
    ASSERT_TRUE(rig.Click("TransactionListReferrals"));
    EXPECT_TRUE(lists->ReferralsListTab.ActiveSelf()) << "the tab on screen stays";
}

TEST_F(CareerScreens, ASiteReferralLinkThatOpensTheGameLeavesThePlayersOwnLinkAndCodeToShare) {
    // The player's own link and code differ from the 42 in the incoming link, so a mix-up of the
    // two would be noticed.
    profile->ReferralLink = "https://tindrel.example/r/100001";
    profile->ReferralCode = 100001;
    auto links = std::dynamic_pointer_cast<sdk::DynamicLinksSdkStandIn>(game->Resolve<sdk::IDynamicLinksSdk>());
    ASSERT_TRUE(links);
    std::vector<int32_t> referrers;
    subscriptions += game->Bus().Subscribe<SignalSiteReferrerCode>(
        [&referrers](const SignalSiteReferrerCode& s) { referrers.push_back(s.Code); });
    const std::size_t requests = rig.Api->Count("SetReferralCode");
    // Data is JSON kept as a string within JSON, hence the escaped quotes, and the whole is
    // percent-encoded to fit into one query parameter. Decoding has to undo both layers to reach
    // the 42.
    links->InjectLink("https://tindrel.example/?param=" +
                      core::PercentEncode(R"({"Type":1,"Data":"{\"user_id\":42}"})"));
    rig.Frame();
    ASSERT_EQ(rig.Api->Count("SetReferralCode"), requests + 1);
    // The test answers the request itself, and the 42 has to come out as exactly one referrer
    // code.
    game->Bus().Fire(SignalSiteReferralResponse(ValtorApiErrorCode::Success, 42));
    rig.Frame();
    EXPECT_EQ(referrers, std::vector<int32_t>{42});
    EXPECT_EQ(profile->ReferralLink, "https://tindrel.example/r/100001");
    EXPECT_EQ(profile->ReferralCode, 100001);

    // The values in the profile are not the whole proof, so the link is also followed to what a
    // share button really sends.
    Open("ShareInSocialNetworksWindow");
    ASSERT_TRUE(rig.Click("ShareFacebook"));
    ASSERT_FALSE(Platform<engine::HeadlessUrlOpener>()->Opened().empty());
    const std::string opened = Platform<engine::HeadlessUrlOpener>()->Opened().back();
    const std::string own = core::PercentEncode(profile->ReferralLink);
    EXPECT_EQ(opened.substr(opened.size() - own.size()), own);
}

}  // namespace
}  // namespace tindrel::testing
