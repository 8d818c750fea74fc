/*
 * Runs a table of client requests against a running local backend and checks the code that comes
 * back. A row's function brings a new player into the state it needs, sends the request under test
 * and returns the code to compare. All rows share one backend and database, so rows that create
 * accounts build their addresses from the player's device name to keep out of each other's way. A
 * success also marks the row's request type, and at the end every type in the request catalogue
 * must have been marked, so a new type needs a success row here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/catalogue/RequestCatalogue.h"
#include "webapi/records/ApplicationSettingsReply.h"
#include "webapi/records/CompletedTasksReply.h"
#include "webapi/records/GetCardsReply.h"
#include "webapi/records/RetrieveProgressReply.h"
#include "webapi/requests/Authorization.h"
#include "webapi/requests/CardUpgrade.h"
#include "webapi/requests/CompleteAchievement.h"
#include "webapi/requests/DepositFromSiteToGame.h"
#include "webapi/requests/DeviceAuthorization.h"
#include "webapi/requests/ExchangeComplete.h"
#include "webapi/requests/ExchangeHardToValtor.h"
#include "webapi/requests/Failed.h"
#include "webapi/requests/Lootbox.h"
#include "webapi/requests/NicknameChange.h"
#include "webapi/requests/Product.h"
#include "webapi/requests/RefuseOffer.h"
#include "webapi/requests/Register.h"
#include "webapi/requests/SaveProgress.h"
#include "webapi/requests/SaveTutorialProgress.h"
#include "webapi/requests/ScoreShare.h"
#include "webapi/requests/SetReferrer.h"
#include "webapi/requests/Spin.h"
#include "webapi/requests/TaskComplete.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;

using Player = LocalPlayer;

// Run may send several requests to set the scene, and the code it returns is the one judged. Type
// is the request a success is credited to in the final check, so a row with the wrong Type would
// hide a request that never succeeded.
struct Case {
    const char* Name;
    RequestType Type;
    std::function<Code(Player&)> Run;
    Code Expected;
};

// Builds a default record and lets fill set single fields by name, leaving the others at their
// defaults. T cannot be deduced from a lambda, so the caller has to name it, as in With<Spin>.
template <class T>
T With(std::function<void(T&)> fill) {
    T record;
    fill(record);
    return record;
}

// Builds the table. The small factories at the top make the functions for rows that need a single
// request and no preparation. Those functions capture their values by copy, because they run after
// this one has returned and its locals are gone.
std::vector<Case> Cases() {
    auto plain = [](R type) { return [type](Player& p) { return p.Send(type); }; };
    // The empty first braces leave the leading part of the record at its defaults. The rows below
    // show the limits on length in part: 2 letters are too short and 17 are too long, while
    // Tiger_1, with 7, is accepted.
    auto nick = [](std::string value) {
        return [value](Player& p) { return p.Send(R::ChangeNickname, NicknameChange{{}, value}); };
    };
    // The score travels as text, so a row can send a number of 30 digits, which no 64-bit integer
    // holds, and expect success.
    auto score = [](std::string value) {
        return [value](Player& p) { return p.Send(R::ShareScore, ScoreShare{{}, value}); };
    };
    // The rows use 0, which counts as no id at all, 999, which names no card, and 1, a known card
    // that a new player does not own. Each gives a different code.
    auto card = [](std::int32_t id) {
        // The inner lambda can take id by reference because With calls it before returning; the
        // outer one is kept in the table and needs a copy.
        return [id](Player& p) { return p.Send(R::UpgradeCard, With<CardUpgrade>([&](auto& r) { r.CardId = id; })); };
    };
    // Here 1 is the free lootbox, 2 a paid one and 99 unknown, while 0 counts as no id.
    auto open = [](std::int32_t id) {
        return [id](Player& p) { return p.Send(R::OpenLootbox, With<Lootbox>([&](auto& r) { r.LootboxId = id; })); };
    };
    // What the parameter holds depends on the product type: a price for a unit, an id for a
    // lootbox, a name for a skill and JSON text for a science pack.
    auto buy = [](EProductType type, std::string parameter) {
        return [type, parameter](Player& p) { return p.Send(R::BuyProduct, Buy(type, parameter)); };
    };
    // Some rows also fix the order of the server's checks. An amount of 0 from a player without a
    // confirmed e-mail gives HardCurrencyLessOne and not EmailNotVerified, and a deposit of -3
    // gives AmountLessThanOne in the same way, so the amount has to be looked at first.
    return {
        {"e-mail login on a second device while the first plays the account", R::Authorization, [](Player& p) {
             // Registering ties the account to this first device, and that tie is what p's login
             // with the right password runs into.
             Player first(p.Backend, p.Device + "-first");
             first.Register(p.Device + "@mail.invalid", "pw1");
             return p.Send(R::Authorization, Authorization(p.Device + "@mail.invalid", "pw1"));
         }, Code::AccountIsAlreadyTied},
        {"e-mail login on a second device once the account is unlinked", R::Authorization, [](Player& p) {
             Player first(p.Backend, p.Device + "-first");
             first.Register(p.Device + "@mail.invalid", "pw1");
             // Sent by p and not by the device that holds the account: the address and password
             // decide which account is unlinked. The login after it then finds the account free.
             p.Send(R::UnlinkDevice, Authorization(p.Device + "@mail.invalid", "pw1"));
             return p.Send(R::Authorization, Authorization(p.Device + "@mail.invalid", "pw1"));
         }, Code::Success},
        {"e-mail login on a device that plays another account", R::Authorization, [](Player& p) {
             Player first(p.Backend, p.Device + "-first");
             first.Register(p.Device + "-a@mail.invalid", "pw1");
             // The first account is unlinked so that it is free to log in to; what is left to
             // refuse is p's device, which the registration in the next step has occupied.
             first.Send(R::UnlinkDevice, Authorization(p.Device + "-a@mail.invalid", "pw1"));
             p.Register(p.Device + "-b@mail.invalid", "pw2");
             return p.Send(R::Authorization, Authorization(p.Device + "-a@mail.invalid", "pw1"));
         }, Code::DeviceIsOccupied},
        {"e-mail login with a wrong password", R::Authorization, [](Player& p) {
             // The address is registered first, so only the password is wrong. The row for an
             // unknown address expects the same code, so the reply does not tell the two apart.
             p.Register(p.Device + "@mail.invalid", "right");
             return p.Send(R::Authorization, Authorization(p.Device + "@mail.invalid", "wrong"));
         }, Code::InvalidEmailOrPassword},
        {"e-mail login of an unknown address", R::Authorization,
         [](Player& p) { return p.Send(R::Authorization, Authorization("nobody@mail.invalid", "pw")); },
         Code::InvalidEmailOrPassword},
        {"e-mail login without e-mail", R::Authorization,
         [](Player& p) { return p.Send(R::Authorization, Authorization("", "pw")); }, Code::NoEmailOrPassword},
        {"registration", R::Register, [](Player& p) { return p.Register(p.Device + "@mail.invalid"); }, Code::Success},
        {"registration of a taken address", R::Register, [](Player& p) {
             Player other(p.Backend, p.Device + "-other");
             other.Register(p.Device + "@mail.invalid");
             return p.Register(p.Device + "@mail.invalid");
         }, Code::EmailAlreadyInUse},
        {"second registration of one account", R::Register, [](Player& p) {
             // The second address is new and free, so the refusal is about the device, which
             // already has a registered account.
             p.Register(p.Device + "@mail.invalid");
             return p.Register(p.Device + "-2@mail.invalid");
         }, Code::DeviceIsOccupied},
        {"registration without password", R::Register, [](Player& p) { return p.Register("x@mail.invalid", ""); },
         Code::NoEmailOrPassword},
        {"registration with an unknown referrer", R::Register, [](Player& p) {
             return p.Send(R::Register, tindrel::Register("r@mail.invalid", "pw", "127.0.0.1", 5));
         }, Code::UserWhoInvitesDoesNotExists},
        {"task list", R::TaskList, plain(R::TaskList), Code::Success},
        {"task completion", R::TaskComplete,
         [](Player& p) { return p.Send(R::TaskComplete, TaskComplete{{}, "merge_20"}); }, Code::Success},
        {"completion of an unknown task", R::TaskComplete,
         [](Player& p) { return p.Send(R::TaskComplete, TaskComplete{{}, "no_such"}); }, Code::NoSuchTask},
        {"completed tasks", R::CompletedTasks, plain(R::CompletedTasks), Code::Success},
        {"token validation", R::TokenValidation, plain(R::TokenValidation), Code::Success},
        {"a token the server never issued", R::TokenValidation, [](Player& p) {
             // The token is planted in the client's preferences, and Initialize is called again so
             // that the client takes it up before the request is sent.
             p.Client.Prefs.SetString("ValtorApi.Token", "not-a-token");
             p.Client.Api.Initialize(&p.Client.Callbacks);
             return p.Send(R::TokenValidation);
         }, Code::InvalidToken},
        {"an empty token", R::GetCards, [](Player& p) {
             // An empty token has a code of its own, NoToken, apart from the InvalidToken given
             // for one the server does not know.
             p.Client.Prefs.SetString("ValtorApi.Token", "");
             p.Client.Api.Initialize(&p.Client.Callbacks);
             return p.Send(R::GetCards);
         }, Code::NoToken},
        {"failure test request", R::FailedRequest, [](Player& p) { return p.Send(R::FailedRequest, Failed{}); },
         Code::Success},
        {"fail-next test request", R::FailNext, [](Player& p) {
             // Its callback takes no code.
             return p.Client.Send(R::FailNext).Callback == "OnFailNext" ? Code::Success : Code::UnknownError;
         }, Code::Success},
        {"exchange list", R::Exchange, plain(R::Exchange), Code::Success},
        {"exchange", R::ExchangeComplete, [](Player& p) {
             // This exchange costs 100 science: exactly 100 is enough here, and 99 in the next row
             // is one short.
             p.Set("science", 100);
             return p.Send(R::ExchangeComplete, ExchangeComplete{{}, "science_to_hard_small"});
         }, Code::Success},
        {"exchange without the science", R::ExchangeComplete, [](Player& p) {
             p.Set("science", 99);
             return p.Send(R::ExchangeComplete, ExchangeComplete{{}, "science_to_hard_small"});
         }, Code::NotEnoughScience},
        {"exchange past its daily limit", R::ExchangeComplete, [](Player& p) {
             // Plenty of science, so the second exchange cannot fail for want of it. One large
             // exchange uses up the day's limit.
             p.Set("science", 10000);
             p.Send(R::ExchangeComplete, ExchangeComplete{{}, "science_to_hard_large"});
             return p.Send(R::ExchangeComplete, ExchangeComplete{{}, "science_to_hard_large"});
         }, Code::NotAllowed},
        {"exchange that does not exist", R::ExchangeComplete,
         [](Player& p) { return p.Send(R::ExchangeComplete, ExchangeComplete{{}, "x"}); }, Code::WebDataNotFound},
        {"advert spin", R::Spin, [](Player& p) { return p.Send(R::Spin, Spin{}); }, Code::Success},
        {"advert spins past the day's limit", R::Spin, [](Player& p) {
             // Three spins use up the day's adverts, so the fourth is the one that must be
             // refused. The codes of the first three are not looked at.
             for (int i = 0; i < 3; ++i) p.Send(R::Spin, Spin{});
             return p.Send(R::Spin, Spin{});
         }, Code::NoAdsSpinAvailable},
        {"paid spin without hard currency", R::Spin, [](Player& p) {
             // A new player starts with some hard currency, so it has to be taken away before a
             // paid spin can be refused.
             p.Set("hard", 0);
             return p.Send(R::Spin, With<Spin>([](auto& r) { r.Type = ESpinType::Hard; }));
         }, Code::CantDeditCurrency},
        {"device login", R::DeviceAuthorization,
         [](Player& p) { return p.Send(R::DeviceAuthorization, DeviceAuthorization{{}, p.Device + "-again"}); },
         Code::Success},
        {"device login without device", R::DeviceAuthorization,
         [](Player& p) { return p.Send(R::DeviceAuthorization, DeviceAuthorization{}); }, Code::NoDeviceId},
        {"achievement completion", R::CompleteAchievement,
         [](Player& p) { return p.Send(R::CompleteAchievement, CompleteAchievement{{}, "first_merge"}); }, Code::Success},
        {"completion of an unknown achievement", R::CompleteAchievement,
         [](Player& p) { return p.Send(R::CompleteAchievement, CompleteAchievement{{}, "x"}); }, Code::NoSuchAchievement},
        {"spin stats", R::SpinRewards, plain(R::SpinRewards), Code::Success},
        {"achievement list", R::Achievements, plain(R::Achievements), Code::Success},
        {"hard to platform balance", R::ExchangeHardToValtor, [](Player& p) {
             // Registering is enough to count as a confirmed e-mail; the next row sends the same
             // amount without it and gets EmailNotVerified.
             p.Register(p.Device + "@mail.invalid");
             return p.Send(R::ExchangeHardToValtor, ExchangeHardToValtor::FromAmount(5));
         }, Code::Success},
        {"hard to platform balance without a confirmed e-mail", R::ExchangeHardToValtor,
         [](Player& p) { return p.Send(R::ExchangeHardToValtor, ExchangeHardToValtor::FromAmount(5)); },
         Code::EmailNotVerified},
        {"hard to platform balance of nothing", R::ExchangeHardToValtor,
         [](Player& p) { return p.Send(R::ExchangeHardToValtor, ExchangeHardToValtor::FromAmount(0)); },
         Code::HardCurrencyLessOne},
        {"hard to platform balance beyond the balance", R::ExchangeHardToValtor, [](Player& p) {
             p.Register(p.Device + "@mail.invalid");
             // 101 is more than a new player owns, while 5 went through above. Raising the
             // starting balance past 100 would break this row.
             return p.Send(R::ExchangeHardToValtor, ExchangeHardToValtor::FromAmount(101));
         }, Code::NoHardCurrency},
        {"completed achievements", R::CompletedAchievements, plain(R::CompletedAchievements), Code::Success},
        {"server time", R::Time, [](Player& p) {
             p.Send(R::Time);
             // The code alone would not show that the time is right, so the reply is compared with
             // the start time of the local backend, which must match to the millisecond. A
             // different time becomes UnknownError and fails the row.
             return p.Client.Last<TimeReply>().Time == LocalStartMilliseconds ? Code::Success : Code::UnknownError;
         }, Code::Success},
        {"client version", R::ClientAcutalVersion, plain(R::ClientAcutalVersion), Code::Success},
        {"nickname change", R::ChangeNickname, nick("Tiger_1"), Code::Success},
        {"empty nickname", R::ChangeNickname, nick(""), Code::NoNick},
        {"short nickname", R::ChangeNickname, nick("ab"), Code::NickTooShort},
        {"long nickname", R::ChangeNickname, nick("abcdefghijklmnopq"), Code::NickTooLong},
        {"nickname with a space", R::ChangeNickname, nick("a b c"), Code::InvalidNick},
        {"nickname taken", R::ChangeNickname, [](Player& p) {
             Player other(p.Backend, p.Device + "-other");
             // The id in the name keeps it apart from names in other rows. Both players ask for
             // the same text, built from the other player's id, so the second request meets a name
             // in use.
             other.Send(R::ChangeNickname, NicknameChange{{}, "Taken_" + std::to_string(other.Id())});
             return p.Send(R::ChangeNickname, NicknameChange{{}, "Taken_" + std::to_string(other.Id())});
         }, Code::NickAlreadyExists},
        {"second nickname change the same day", R::ChangeNickname, [](Player& p) {
             // The two names differ and carry the player's own id, so the second is free and only
             // the waiting time can refuse it.
             p.Send(R::ChangeNickname, NicknameChange{{}, "First_" + std::to_string(p.Id())});
             return p.Send(R::ChangeNickname, NicknameChange{{}, "Second_" + std::to_string(p.Id())});
         }, Code::NickNameChangeCooldownIsNotExpired},
        {"score", R::ShareScore, score("123456789012345678901234567890"), Code::Success},
        {"empty score", R::ShareScore, score(""), Code::NoScore},
        {"score that is not a number", R::ShareScore, score("12a"), Code::ScoreParseError},
        {"negative score", R::ShareScore, score("-5"), Code::ScoreCannotBeLessThanZero},
        {"leaderboard", R::Leaderboard, plain(R::Leaderboard), Code::Success},
        {"hard-currency leaderboard", R::HardCurrencyLeaderboard, plain(R::HardCurrencyLeaderboard), Code::Success},
        {"deposit from the site", R::DepositFromSiteToGame, [](Player& p) {
             // A deposit needs a confirmed e-mail and enough on the site balance. 10 out of 10
             // passes, so the whole balance may be moved.
             p.Register(p.Device + "@mail.invalid");
             p.Set("site_balance", 10);
             return p.Send(R::DepositFromSiteToGame, DepositFromSiteToGame::FromAmount(10));
         }, Code::Success},
        {"deposit beyond the site balance", R::DepositFromSiteToGame, [](Player& p) {
             // The e-mail is confirmed but no site balance is set, so the refusal is about the
             // money and not the account.
             p.Register(p.Device + "@mail.invalid");
             return p.Send(R::DepositFromSiteToGame, DepositFromSiteToGame::FromAmount(10));
         }, Code::NotEnoughTokenOnBalance},
        {"deposit without a confirmed e-mail", R::DepositFromSiteToGame,
         [](Player& p) { return p.Send(R::DepositFromSiteToGame, DepositFromSiteToGame::FromAmount(10)); },
         Code::EmailNotVerified},
        {"negative deposit", R::DepositFromSiteToGame,
         [](Player& p) { return p.Send(R::DepositFromSiteToGame, DepositFromSiteToGame::FromAmount(-3)); },
         Code::AmountLessThanOne},
        {"application settings with the configs", R::ApplicationSettings, [](Player& p) {
             p.Send(R::ApplicationSettings);
             // Settings without any configs would still come back with a success code, so the row
             // looks into the reply and counts an empty list as a failure.
             return p.Client.Last<ApplicationSettingsReply>().Configs.empty() ? Code::UnknownError : Code::Success;
         }, Code::Success},
        {"save", R::SaveProgress, [](Player& p) {
             return p.Send(R::SaveProgress, SaveProgress<json::Json>{{}, json::Json{{"Level", 3}}});
         }, Code::Success},
        {"tutorial save", R::SaveTutorialProgress, [](Player& p) {
             return p.Send(R::SaveTutorialProgress, SaveTutorialProgress<json::Json>{{}, json::Json{{"Step", 2}}});
         }, Code::Success},
        {"retrieve after a save", R::RetrieveProgress, [](Player& p) {
             // A new player has no save, and the next row shows that retrieving then gives
             // SaveDataNotFound, so one is stored first.
             p.Send(R::SaveProgress, SaveProgress<json::Json>{{}, json::Json{{"Level", 3}}});
             return p.Send(R::RetrieveProgress);
         }, Code::Success},
        {"retrieve before any save", R::RetrieveProgress, plain(R::RetrieveProgress), Code::SaveDataNotFound},
        {"map stats", R::GetAdventureMapStats, plain(R::GetAdventureMapStats), Code::Success},
        {"map level up", R::AdventureMapLevelUp, plain(R::AdventureMapLevelUp), Code::Success},
        {"memberships", R::GetAvailableMemberships, plain(R::GetAvailableMemberships), Code::Success},
        {"previous tournament", R::GetPreviousTournamentStats, plain(R::GetPreviousTournamentStats), Code::Success},
        {"refusing an offer", R::RefuseOffer, [](Player& p) { return p.Send(R::RefuseOffer, RefuseOffer{{}, "starter"}); },
         Code::Success},
        {"refusing no offer", R::RefuseOffer, [](Player& p) { return p.Send(R::RefuseOffer, RefuseOffer{}); },
         Code::NoOfferKey},
        {"refusing an unknown offer", R::RefuseOffer, [](Player& p) { return p.Send(R::RefuseOffer, RefuseOffer{{}, "x"}); },
         Code::OfferKeyNotExists},
        {"offers and bonuses", R::GetOffersAndBonuses, plain(R::GetOffersAndBonuses), Code::Success},
        {"keep-alive", R::KeepAlive, plain(R::KeepAlive), Code::Success},
        {"unlinking a registered device", R::UnlinkDevice, [](Player& p) {
             // The account and the device both belong to p here, unlike in the login rows, where
             // one device unlinks an account held by another.
             p.Register(p.Device + "@mail.invalid", "pw");
             return p.Send(R::UnlinkDevice, Authorization(p.Device + "@mail.invalid", "pw"));
         }, Code::Success},
        {"unlinking with a wrong password", R::UnlinkDevice, [](Player& p) {
             p.Register(p.Device + "@mail.invalid", "pw");
             return p.Send(R::UnlinkDevice, Authorization(p.Device + "@mail.invalid", "other"));
         }, Code::InvalidEmailOrPassword},
        {"unlinking an unknown account", R::UnlinkDevice,
         [](Player& p) { return p.Send(R::UnlinkDevice, Authorization("x@mail.invalid", "pw")); },
         Code::InvalidEmailOrPassword},
        {"unlinking an account no device plays", R::UnlinkDevice, [](Player& p) {
             Player first(p.Backend, p.Device + "-first");
             first.Register(p.Device + "@mail.invalid", "pw");
             // The first unlink leaves the account without a device, so the second, with the same
             // correct password, finds nothing to unlink. That gives NoDeviceAttached and not a
             // silent success.
             p.Send(R::UnlinkDevice, Authorization(p.Device + "@mail.invalid", "pw"));
             return p.Send(R::UnlinkDevice, Authorization(p.Device + "@mail.invalid", "pw"));
         }, Code::NoDeviceAttached},
        {"cards", R::GetCards, plain(R::GetCards), Code::Success},
        {"card level-up", R::UpgradeCard, [](Player& p) {
             // Card 1 at level 1 needs 40 experience and 40 science, and the player gets exactly
             // that. The rows for missing experience and missing science each lower one of the two
             // to 39 and leave the other at 40 or more, so the code shows which one was short.
             p.GiveCard(1, 1, 40);
             p.Set("science", 40);
             return p.Send(R::UpgradeCard, With<CardUpgrade>([](auto& r) { r.CardId = 1; }));
         }, Code::Success},
        {"card level-up without card id", R::UpgradeCard, card(0), Code::NoCardId},
        {"card level-up of an unknown card", R::UpgradeCard, card(999), Code::CardInfoNotFound},
        {"card level-up of a card not owned", R::UpgradeCard, card(1), Code::UsersCardNotFound},
        {"card level-up without experience", R::UpgradeCard, [](Player& p) {
             p.GiveCard(1, 1, 39);
             p.Set("science", 1000);
             return p.Send(R::UpgradeCard, With<CardUpgrade>([](auto& r) { r.CardId = 1; }));
         }, Code::NotEnoughCardExperience},
        {"card level-up without science", R::UpgradeCard, [](Player& p) {
             p.GiveCard(1, 1, 40);
             p.Set("science", 39);
             return p.Send(R::UpgradeCard, With<CardUpgrade>([](auto& r) { r.CardId = 1; }));
         }, Code::NotEnoughScience},
        {"card level-up at the top level", R::UpgradeCard, [](Player& p) {
             // Level 5 is the top level. Experience and science are both plentiful, so neither can
             // be the reason for the refusal.
             p.GiveCard(1, 5, 1000);
             p.Set("science", 1000);
             return p.Send(R::UpgradeCard, With<CardUpgrade>([](auto& r) { r.CardId = 1; }));
         }, Code::CardAlreadyAtMaxLevel},
        {"lootbox stock refresh time", R::GetUsualLootboxUpdateAt, plain(R::GetUsualLootboxUpdateAt), Code::Success},
        {"lootbox list", R::GetLootboxesInfo, plain(R::GetLootboxesInfo), Code::Success},
        {"opening the free lootbox", R::OpenLootbox, open(1), Code::Success},
        {"opening the free lootbox twice", R::OpenLootbox, [](Player& p) {
             // The first opening starts the cooldown. Its own code is not looked at here, since
             // the row before this one checks it.
             p.Send(R::OpenLootbox, With<Lootbox>([](auto& r) { r.LootboxId = 1; }));
             return p.Send(R::OpenLootbox, With<Lootbox>([](auto& r) { r.LootboxId = 1; }));
         }, Code::LootboxIsOnCooldown},
        {"opening a paid lootbox not owned", R::OpenLootbox, open(2), Code::UsersLootboxAmountIsNotEnough},
        {"opening an unknown lootbox", R::OpenLootbox, open(99), Code::InvalidLootboxId},
        {"opening no lootbox", R::OpenLootbox, open(0), Code::NoLootboxId},
        {"site balance", R::GetSiteBalance, plain(R::GetSiteBalance), Code::Success},
        {"application initialization", R::ApplicationInitialization, plain(R::ApplicationInitialization), Code::Success},
        {"jackpot pool", R::GetJackpotPool, plain(R::GetJackpotPool), Code::Success},
        {"jackpot winners", R::GetJackpotWinnersInfo, plain(R::GetJackpotWinnersInfo), Code::Success},
        {"referrals", R::GetReferralsList, plain(R::GetReferralsList), Code::Success},
        {"unit at a table price", R::BuyProduct, buy(EProductType::Cat, "4"), Code::Success},
        {"unit at a price the table does not have", R::BuyProduct, buy(EProductType::Cat, "1"), Code::InvalidPurchase},
        {"unit without enough hard currency", R::BuyProduct, [](Player& p) {
             // A balance of 1 against a price of 2. The price must be one the table has, or the
             // answer would be InvalidPurchase.
             p.Set("hard", 1);
             return p.Send(R::BuyProduct, Buy(EProductType::Cat, "2"));
         }, Code::NoHardCurrency},
        {"science pack", R::BuyProduct, buy(EProductType::Science, R"({"type":3,"key":"science_small"})"), Code::Success},
        {"unknown science pack", R::BuyProduct, buy(EProductType::Science, R"({"type":3,"key":"x"})"),
         Code::InvalidPurchase},
        {"paid lootbox", R::BuyProduct, buy(EProductType::Lootbox, "2"), Code::Success},
        {"free lootbox bought", R::BuyProduct, buy(EProductType::Lootbox, "1"), Code::InvalidPurchaseType},
        {"paid skill", R::BuyProduct, buy(EProductType::Skill, "speedboost"), Code::Success},
        {"nickname change price", R::GetNicknameChangePrice, plain(R::GetNicknameChangePrice), Code::Success},
        {"setting a referrer", R::SetReferrer, [](Player& p) {
             Player other(p.Backend, p.Device + "-referrer");
             // A referrer is named by referral code and not by player id, so the code is read from
             // the other player's row in the database. The cast narrows it to the 32 bits of the
             // record's field.
             auto code = static_cast<std::int32_t>(other.Column("referral_code"));
             return p.Send(R::SetReferrer, With<SetReferrer>([&](auto& r) { r.SiteReferrerId = code; }));
         }, Code::Success},
        {"setting a second referrer", R::SetReferrer, [](Player& p) {
             // Both referrers exist and differ, so the second request is refused only because p
             // already has one.
             Player one(p.Backend, p.Device + "-one");
             Player two(p.Backend, p.Device + "-two");
             p.Send(R::SetReferrer, With<SetReferrer>([&](auto& r) { r.SiteReferrerId = static_cast<std::int32_t>(one.Column("referral_code")); }));
             return p.Send(R::SetReferrer, With<SetReferrer>([&](auto& r) { r.SiteReferrerId = static_cast<std::int32_t>(two.Column("referral_code")); }));
         }, Code::InvitedUserWasInvitedBefore},
        {"oneself as referrer", R::SetReferrer, [](Player& p) {
             // The code is a real one, so it passes the check for an unknown referrer and fails
             // because it belongs to the sender.
             auto code = static_cast<std::int32_t>(p.Column("referral_code"));
             return p.Send(R::SetReferrer, With<SetReferrer>([&](auto& r) { r.SiteReferrerId = code; }));
         }, Code::UserWhoInvitesAndInvitedUserAreSame},
        {"a referrer nobody has", R::SetReferrer,
         [](Player& p) { return p.Send(R::SetReferrer, With<SetReferrer>([](auto& r) { r.SiteReferrerId = 1; })); },
         Code::UserWhoInvitesDoesNotExists},
        {"referrer code zero", R::SetReferrer, [](Player& p) { return p.Send(R::SetReferrer, SetReferrer{}); },
         Code::NoReferrerCode},
    };
}

TEST(CatalogueAgainstServerTest, EveryRequestTypeSucceedsAndEachNamedFailureGivesItsCode) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    std::set<RequestType> succeeded;
    int device = 0;
    // The vector is a temporary, and the range-based loop keeps it alive until the last row has
    // run.
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        // A new device name gives each row a new player, so money, cards, cooldowns and daily
        // limits left by earlier rows do not carry over. The backend and its database are the same
        // throughout.
        Player player(backend, "device-" + std::to_string(++device));
        Code code = c.Run(player);
        // A mismatch is noted without stopping, so one run shows all failing rows, with the trace
        // above naming each.
        EXPECT_EQ(code, c.Expected) << "got " << code.ToString();
        // A success that was not expected has already failed the line above and must not count as
        // proof that the request works.
        if (code == Code::Success && c.Expected == Code::Success) succeeded.insert(c.Type);
    }
    // Goes through the catalogue and not the table, so a request type added there without a
    // success row here is reported by name. A failing success row is reported a second time here
    // if no other row covers its type.
    for (const RequestRow& row : RequestCatalogue()) {
        EXPECT_EQ(succeeded.count(row.Type), 1u) << row.TypeName << " never succeeded";
    }
}

}  // namespace
}  // namespace tindrel::testing
