// The site account's windows played headless against the local backend served
// in this process over loopback HTTP: a registration from the game, and a
// sign-in from a second device that meets the account tied to the first,
// frees it through the unlink window and signs in.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/shop/AccountViews.h"
#include "webapi/RequestType.h"
#include "webapi/ValtorApiErrorCode.h"
#include "webapi/api/ValtorApi.h"
#include "webapi/assets/FileWebApiAssets.h"
#include "webapi/records/AuthorizationReply.h"
#include "webapi/requests/Register.h"
#include "webapi/requests/Authorization.h"

namespace tindrel::testing {
namespace {

// Both tests work with this one pair of credentials. It is typed into the game's windows or sent
// by a second device's client, the outcome is read back from the backend's tables, and at the end
// the captured log is searched for the same strings.
constexpr const char* Email = "kit.tindrel@mail.invalid";
constexpr const char* Password = "Wh1skers-and-tail";

class LoginAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so both tests can count on a
    // playable, settled game from their first line.
    void SetUp() override {
        ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
        ASSERT_TRUE(Settle());
    }

    // A tap on the field, then the text typed into it.
    void Type(const std::string& element, const std::string& text) {
        ASSERT_TRUE(Click(element)) << element << " on " << TopWindow();
        auto* field = Element(element)->GetComponent<ui::InputField>();
        ASSERT_TRUE(field);
        while (!field->GetText().empty()) field->DeleteBackward();
        // The field has been emptied by now, so the text is all it holds and typing twice into one
        // field does not join the two.
        field->InsertText(text);
    }
    // As the account screens open it for a signed-out player.
    void OpenPrompt() {
        // The signal opens the window without a tap, so it is waited for over frames before
        // anything in it is clicked.
        Game()->Bus().Fire(SignalWindowOpen(std::string("AuthorizationWindow")));
        ASSERT_TRUE(Until([&] { return TopWindow() == "Authorization"; })) << TopWindow();
    }
    // Another device of the game's, signed in by its device id.
    std::unique_ptr<LocalClient> Device(const std::string& id) {
        // The client is built on the heap because Initialize is handed the address of its own
        // Callbacks, which must stay the same when the pointer is returned.
        auto client = std::make_unique<LocalClient>(Backend.Domain());
        client->Assets.Settings.AppId = FileWebApiAssets(ContentFolder()).LoadSettings().AppId;
        client->Api.Initialize(&client->Callbacks);
        client->Login(id);
        return client;
    }
    // Gives 0 when the device has no row, and also when its row reads as player 0, so the tests
    // take 0 as "tied to nobody". The query is declared after the lock and so is destroyed before
    // the lock is released.
    std::int64_t PlayerOf(const std::string& device) {
        auto lock = Backend.Db().Lock();
        auto query = Backend.Db().Prepare("SELECT player_id FROM devices WHERE device_id = ?1");
        query.Bind(1, device);
        return query.Step() ? query.Int(0) : 0;
    }
    std::int64_t AccountOf(const std::string& email) {
        auto lock = Backend.Db().Lock();
        auto query = Backend.Db().Prepare("SELECT id FROM players WHERE email = ?1");
        query.Bind(1, email);
        return query.Step() ? query.Int(0) : 0;
    }
    // Nothing logged holds the password (as typed or as sent), the address or the token.
    void ExpectNoSecretIn(const core::LogCapture& log, const std::string& token) {
        // With no lines captured the loop below would check nothing and still pass.
        ASSERT_FALSE(log.Lines().empty()) << "the capture hears the game";
        // The request is built only to get the encoded form of the password, which a search for
        // the typed text would miss; the address plays no part.
        const std::string sentPassword = Authorization("", Password).PasswordBase64;
        for (const std::string& line : log.Lines()) {
            EXPECT_EQ(line.find(Password), std::string::npos) << line;
            EXPECT_EQ(line.find(sentPassword), std::string::npos) << line;
            EXPECT_EQ(line.find(Email), std::string::npos) << line;
            // An empty token would be found at position 0 of every line and fail them all.
            if (!token.empty()) {
                EXPECT_EQ(line.find(token), std::string::npos) << line;
            }
        }
    }
};

TEST_F(LoginAgainstLocalBackend, ARegistrationFromTheGameTiesTheAccountToThisDeviceAndASecondDeviceMustFreeIt) {
    core::LogCapture log;
    const std::string token = Game()->Resolve<ValtorApi>()->Token();
    ASSERT_FALSE(token.empty());
    OpenPrompt();
    ASSERT_TRUE(Click("AuthorizationRegister"));
    ASSERT_EQ(TopWindow(), "Registration");
    Type("RegistrationEmail", Email);
    Type("RegistrationConfirmEmail", Email);
    Type("RegistrationPassword", Password);
    ASSERT_TRUE(Click("RegistrationRegister"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "GameplayHud"; })) << TopWindow();
    ASSERT_TRUE(Settle());

    const std::int64_t account = AccountOf(Email);
    ASSERT_NE(account, 0) << "the server holds the account";
    EXPECT_TRUE(Game()->Resolve<IDataService>()->GetBool(StoredKeys::Siteauthorize));
    EXPECT_TRUE(Composition.IsPlayable()) << "a new site account keeps the game";

    // A second device meets the account tied to this one, frees it and signs in.
    auto tablet = Device("tablet");
    // One set of credentials serves three requests whose order matters: the sign-in is refused
    // while the account is tied, the unlink frees it, and the same sign-in then succeeds.
    const Authorization credentials(Email, Password);
    ASSERT_EQ(tablet->Send(RequestType::Authorization, credentials).Code, ValtorApiErrorCode::AccountIsAlreadyTied);
    EXPECT_EQ(tablet->Last<AuthorizationReply>().UnlinkPrice, 0);
    ASSERT_EQ(tablet->Send(RequestType::UnlinkDevice, credentials).Code, ValtorApiErrorCode::Success);
    ASSERT_EQ(tablet->Send(RequestType::Authorization, credentials).Code, ValtorApiErrorCode::Success);
    EXPECT_EQ(PlayerOf("tablet"), account);
    ExpectNoSecretIn(log, token);
}

TEST_F(LoginAgainstLocalBackend, ASignInFromASecondDeviceMeetsTheTiedAccountUnlinksItAndPlaysTheAccount) {
    // The account was registered on a phone, which still plays it.
    auto phone = Device("phone");
    ASSERT_EQ(phone->Send(RequestType::Register, Register(Email, Password, "127.0.0.1", std::nullopt)).Code,
              ValtorApiErrorCode::Success);
    const std::int64_t account = PlayerOf("phone");
    // The device's player and the address's player are the same row, so this id can stand for the
    // account in the later checks.
    ASSERT_EQ(account, AccountOf(Email));
    core::LogCapture log;
    const std::string token = Game()->Resolve<ValtorApi>()->Token();

    OpenPrompt();
    ASSERT_TRUE(Click("AuthorizationLogin"));
    ASSERT_EQ(TopWindow(), "LoginGame");
    // The address is typed with a display name around it, yet the sign-in must still find the
    // account registered under the bare address.
    Type("LoginGameEmail", std::string("Kit <") + Email + ">");
    Type("LoginGamePassword", Password);
    ASSERT_TRUE(Click("LoginGameLogin"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "UnlinkDevice"; })) << TopWindow();
    EXPECT_TRUE(OnStack("LoginGame")) << "the form waits beneath";
    EXPECT_EQ(Game()->Resolve<UnlinkDeviceView>()->UnlinkPriceText->Text(),
              Game()->Resolve<ILocalizationProvider>()->Find("Ui.Unlink.FirstUnlink"))
        << "the server's price of the first unlink";
    // Still tied at this point, so the 0 expected after the tap can only come from the unlink.
    EXPECT_NE(PlayerOf("phone"), 0) << "nothing is unlinked before the tap";

    ASSERT_TRUE(Click("UnlinkDeviceUnlink"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "LoginGame"; })) << TopWindow();
    EXPECT_EQ(PlayerOf("phone"), 0) << "the phone let go of the account";

    // Nothing is typed again: the form kept its text beneath the unlink window.
    ASSERT_TRUE(Click("LoginGameLogin"));
    // The account has a profile of its own: the game goes back through the menu.
    ASSERT_TRUE(Until([&] { return !Composition.IsPlayable(); }));
    // The wait before this one matters, since the old game is still playable right after the tap
    // and would satisfy this condition at once.
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable() && Game(); }));
    ASSERT_TRUE(Settle());
    auto data = Application.Project().Container().Resolve<IDataService>();
    EXPECT_TRUE(data->GetBool(StoredKeys::Siteauthorize));
    {
        // The block releases the database lock before the phone's request below, which the backend
        // has to answer.
        auto lock = Backend.Db().Lock();
        auto query = Backend.Db().Prepare("SELECT COUNT(*) FROM devices WHERE player_id = ?1");
        query.Bind(1, account);
        ASSERT_TRUE(query.Step());
        // A count of 2 would mean the phone was still tied, 0 that the game's device never joined.
        EXPECT_EQ(query.Int(0), 1) << "the game's device plays the account";
    }
    EXPECT_EQ(Game()->Resolve<PlayerProfile>()->Email, Email) << "the game plays the account";
    // The phone's client still exists, but its device was unlinked, so the server no longer
    // accepts its token.
    EXPECT_EQ(phone->Send(RequestType::TokenValidation).Code, ValtorApiErrorCode::NoDeviceId);
    ExpectNoSecretIn(log, token);
}

}  // namespace
}  // namespace tindrel::testing
