#include "local-backend/service/AccountRequests.h"

#include <algorithm>
#include <optional>
#include <string>

#include "local-backend/store/Credentials.h"
#include "platform/core/MailAddress.h"
#include "webapi/records/ApplicationInitializationReply.h"
#include "webapi/records/AuthorizationReply.h"
#include "webapi/records/DeviceAuthorizationReply.h"
#include "webapi/records/EAppId.h"
#include "webapi/records/GetNicknameChangePriceReply.h"
#include "webapi/records/GetReferralListReply.h"
#include "webapi/records/NicknameChangeReply.h"
#include "webapi/records/RegisterReply.h"
#include "webapi/records/SetReferrerReply.h"
#include "webapi/records/TokenValidationReply.h"
#include "webapi/records/WebApiEnums.h"
#include "webapi/requests/Authorization.h"
#include "webapi/requests/DeviceAuthorization.h"
#include "webapi/requests/NicknameChange.h"
#include "webapi/requests/Register.h"
#include "webapi/requests/SetReferrer.h"

namespace tindrel::localbackend {

using Code = ValtorApiErrorCode;

Outcome AccountRequests::DeviceLogin() {
    auto request = Read<DeviceAuthorization>();
    if (request.DeviceId.empty()) return Fail(Code::NoDeviceId);
    Statement find = _db.Prepare("SELECT player_id FROM devices WHERE device_id = ?1");
    find.Bind(1, request.DeviceId);
    std::int64_t playerId = 0;
    if (find.Step()) {
        playerId = find.Int(0);
    } else {
        playerId = NewPlayer();
        _db.Prepare("INSERT INTO devices (device_id, player_id) VALUES (?1, ?2)")
            .Bind(1, request.DeviceId)
            .Bind(2, playerId)
            .Run();
    }
    _db.Prepare("DELETE FROM unlinked_tokens WHERE device_id = ?1").Bind(1, request.DeviceId).Run();
    std::string token = NewToken();
    _db.Prepare("INSERT INTO tokens (token, device_id, issued_at) VALUES (?1, ?2, ?3)")
        .Bind(1, token)
        .Bind(2, request.DeviceId)
        .Bind(3, _now)
        .Run();
    _player = LoadPlayer(playerId);
    DeviceAuthorizationReply reply;
    reply.Token = token;
    reply.Balance = ClampToInt32(Me().Hard);
    reply.Membership = Me().Membership;
    reply.Multiplier = Me().Multiplier;
    reply.Science = Me().Science;
    reply.Nick = Me().Nick;
    reply.IsMailConfirmed = Me().MailConfirmed;
    reply.ReferralCode = Me().ReferralCode;
    reply.ReferralLink = ReferralLink(Me().ReferralCode);
    reply.HasReferrer = Me().ReferrerId ? "True" : "False";
    return Ok(reply);
}

Outcome AccountRequests::Register() {
    auto request = Read<tindrel::Register>();
    std::optional<std::string> password = DecodePassword(request.PasswordBase64);
    if (request.Email.empty() || request.PasswordBase64.empty()) return Fail(Code::NoEmailOrPassword);
    if (!password || password->empty()) return Fail(Code::InvalidEmailOrPassword);
    // This device already plays a site account.
    if (!Me().Email.empty()) return Fail(Code::DeviceIsOccupied);
    // The account is the address alone, as sign-ins send it, also when a
    // display name was typed before it.
    const std::string email = core::ParseMailAddress(request.Email).value_or(request.Email);
    Statement taken = _db.Prepare("SELECT 1 FROM players WHERE email = ?1");
    taken.Bind(1, email);
    if (taken.Step()) return Fail(Code::EmailAlreadyInUse);
    std::optional<std::int64_t> referrer;
    if (request.ReferrerCode) {
        Statement find = _db.Prepare("SELECT id FROM players WHERE referral_code = ?1");
        find.Bind(1, static_cast<std::int64_t>(*request.ReferrerCode));
        if (!find.Step()) return Fail(Code::UserWhoInvitesDoesNotExists);
        if (find.Int(0) == Me().Id) return Fail(Code::UserWhoInvitesAndInvitedUserAreSame);
        referrer = find.Int(0);
    }
    StoredPassword stored = NewPasswordHash(*password);
    // No mail goes out from a local server, so the address counts as confirmed.
    Statement update = _db.Prepare(
        "UPDATE players SET email = ?1, password_salt = ?2, password_hash = ?3, password_iterations = ?4, "
        "mail_confirmed = 1, referrer_id = COALESCE(referrer_id, ?5) WHERE id = ?6");
    update.Bind(1, email).BindBlob(2, stored.Salt).BindBlob(3, stored.Hash).Bind(4, std::int64_t{stored.Iterations});
    if (referrer) {
        update.Bind(5, *referrer);
    } else {
        update.BindNull(5);
    }
    update.Bind(6, Me().Id).Run();
    _player = LoadPlayer(Me().Id);
    RegisterReply reply;
    reply.Email = Me().Email;
    reply.Nickname = Me().Nick;
    reply.NicknameChangePrice = Me().NickChanges == 0 ? 0 : _settings.NicknameChangePrice;
    reply.ReferralCode = Me().ReferralCode;
    reply.ReferralLink = ReferralLink(Me().ReferralCode);
    reply.HasReferrer = Me().ReferrerId.has_value();
    return Ok(reply);
}

Outcome AccountRequests::EmailLogin() {
    auto request = Read<Authorization>();
    if (request.Email.empty() || request.PasswordBase64.empty()) return Fail(Code::NoEmailOrPassword);
    // Past its failures an account or address is refused without a check, as a wrong password is.
    if (!_logins.Allowed(request.Email, _peer, _now)) return Fail(Code::InvalidEmailOrPassword);
    std::optional<std::string> password = DecodePassword(request.PasswordBase64);
    Statement find = _db.Prepare(
        "SELECT id, password_salt, password_hash, password_iterations FROM players WHERE email = ?1");
    find.Bind(1, request.Email);
    if (!password || !find.Step()) {
        _logins.Failed(request.Email, _peer, _now);
        return Fail(Code::InvalidEmailOrPassword);
    }
    std::int64_t accountId = find.Int(0);
    StoredPassword stored{find.Blob(1), find.Blob(2), static_cast<int>(find.Int(3))};
    if (!PasswordMatches(*password, stored)) {
        _logins.Failed(request.Email, _peer, _now);
        return Fail(Code::InvalidEmailOrPassword);
    }
    _logins.Succeeded(request.Email);
    // This device plays another site account: it is freed on the site first.
    if (!Me().Email.empty() && Me().Id != accountId) return Fail(Code::DeviceIsOccupied);
    // The account plays on another device: the answer says what freeing it costs.
    Statement elsewhere = _db.Prepare("SELECT 1 FROM devices WHERE player_id = ?1 AND device_id <> ?2");
    elsewhere.Bind(1, accountId).Bind(2, _deviceId);
    if (elsewhere.Step()) {
        std::optional<Player> account = LoadPlayer(accountId);
        AuthorizationReply reply;
        reply.UnlinkPrice = UnlinkPrice(*account);
        reply.ValtorBalance = account->SiteBalance;
        return {Code::AccountIsAlreadyTied, json::ToJson(reply)};
    }
    Statement device = _db.Prepare("SELECT linked_before FROM devices WHERE device_id = ?1");
    device.Bind(1, _deviceId);
    device.Step();
    bool first = device.Int(0) == 0;
    // A device that already plays the account goes on with the profile it has;
    // one that switches to the account plays the account's profile from the
    // next start.
    const bool newProfile = Me().Id == accountId;
    // The device now plays the account; its token stays in force.
    _db.Prepare("UPDATE devices SET player_id = ?1, linked_before = 1 WHERE device_id = ?2")
        .Bind(1, accountId)
        .Bind(2, _deviceId)
        .Run();
    _player = LoadPlayer(accountId);
    AuthorizationReply reply;
    reply.Email = Me().Email;
    reply.FirstAuthorization = first;
    reply.IsNewProfile = newProfile;
    reply.IsMailConfirmed = Me().MailConfirmed;
    reply.ValtorBalance = Me().SiteBalance;
    reply.Nickname = Me().Nick;
    reply.NicknameChangePrice = Me().NickChanges == 0 ? 0 : _settings.NicknameChangePrice;
    reply.ReferralCode = Me().ReferralCode;
    reply.ReferralLink = ReferralLink(Me().ReferralCode);
    return Ok(reply);
}

// Frees the site account the credentials name from the devices that play it,
// this one or another, so that it can be signed in to here. The first unlink is
// free; later ones cost site balance and come at most once a week.
Outcome AccountRequests::UnlinkDevice() {
    constexpr std::int64_t WeekMilliseconds = 7 * DayMilliseconds;
    auto request = Read<Authorization>();
    if (request.Email.empty() || request.PasswordBase64.empty()) return Fail(Code::NoEmailOrPassword);
    if (!_logins.Allowed(request.Email, _peer, _now)) return Fail(Code::InvalidEmailOrPassword);
    std::optional<std::string> password = DecodePassword(request.PasswordBase64);
    Statement find = _db.Prepare(
        "SELECT id, password_salt, password_hash, password_iterations FROM players WHERE email = ?1");
    find.Bind(1, request.Email);
    if (!password || !find.Step()) {
        _logins.Failed(request.Email, _peer, _now);
        return Fail(Code::InvalidEmailOrPassword);
    }
    const std::int64_t accountId = find.Int(0);
    StoredPassword stored{find.Blob(1), find.Blob(2), static_cast<int>(find.Int(3))};
    if (!PasswordMatches(*password, stored)) {
        _logins.Failed(request.Email, _peer, _now);
        return Fail(Code::InvalidEmailOrPassword);
    }
    _logins.Succeeded(request.Email);
    Statement tied = _db.Prepare("SELECT 1 FROM devices WHERE player_id = ?1");
    tied.Bind(1, accountId);
    if (!tied.Step()) return Fail(Code::NoDeviceAttached);
    std::optional<Player> account = LoadPlayer(accountId);
    if (account->UnlinkedAt != 0 && _now - account->UnlinkedAt < WeekMilliseconds) {
        return Fail(Code::UnlinkingTheDeviceMoreThanOnceAWeek);
    }
    const std::int64_t price = UnlinkPrice(*account);
    if (account->SiteBalance < price) return Fail(Code::NotEnoughMoneyOnBalance);
    _db.Prepare("UPDATE players SET unlinked_at = ?1, site_balance = site_balance - ?2 WHERE id = ?3")
        .Bind(1, _now)
        .Bind(2, price)
        .Bind(3, accountId)
        .Run();
    // Their tokens go with them: each freed device's next device login starts a
    // new profile. Until then they are answered "no device id".
    _db.Prepare("INSERT OR IGNORE INTO unlinked_tokens (token, device_id) SELECT token, device_id FROM tokens "
                "WHERE device_id IN (SELECT device_id FROM devices WHERE player_id = ?1)")
        .Bind(1, accountId)
        .Run();
    _db.Prepare("DELETE FROM devices WHERE player_id = ?1").Bind(1, accountId).Run();
    return Fail(Code::Success);
}

std::int64_t AccountRequests::UnlinkPrice(const Player& account) const {
    return account.UnlinkedAt == 0 ? 0 : _settings.UnlinkPrice;
}

Outcome AccountRequests::TokenValidation() {
    TokenValidationReply reply;
    reply.Balance = ClampToInt32(Me().Hard);
    reply.Membership = Me().Membership;
    reply.Multiplier = Me().Multiplier;
    reply.IsLinkActive = !Me().Email.empty();
    reply.Science = Me().Science;
    reply.MergeClientVersion = _content.ClientVersion;
    return Ok(reply);
}

Outcome AccountRequests::ApplicationInitialization() {
    ApplicationInitializationReply reply;
    reply.Nick = Me().Nick;
    reply.ReferralCode = Me().ReferralCode;
    reply.ReferralLink = ReferralLink(Me().ReferralCode);
    reply.Email = Me().Email;
    reply.IsMailConfirmed = Me().MailConfirmed;
    // A subscription is sold in the game to a site account that holds no paid status yet.
    reply.IsMembershipSubscriptionPurchaseAvailable =
        !Me().Email.empty() && Me().Membership == static_cast<std::int32_t>(MembershipType::Standart);
    reply.NicknameChangePrice = Me().NickChanges == 0 ? 0 : _settings.NicknameChangePrice;
    return Ok(reply);
}

Outcome AccountRequests::ChangeNickname() {
    constexpr std::size_t MinNick = 3;
    constexpr std::size_t MaxNick = 16;
    constexpr std::int64_t Cooldown = DayMilliseconds;
    auto request = Read<NicknameChange>();
    if (request.Nick.empty()) return Fail(Code::NoNick);
    if (request.Nick.size() < MinNick) return Fail(Code::NickTooShort);
    if (request.Nick.size() > MaxNick) return Fail(Code::NickTooLong);
    bool valid = std::all_of(request.Nick.begin(), request.Nick.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
    if (!valid) return Fail(Code::InvalidNick);
    if (Me().NickChangedAt != 0 && _now - Me().NickChangedAt < Cooldown) {
        return Fail(Code::NickNameChangeCooldownIsNotExpired);
    }
    Statement taken = _db.Prepare("SELECT 1 FROM players WHERE nick = ?1 AND id <> ?2");
    taken.Bind(1, request.Nick).Bind(2, Me().Id);
    if (taken.Step()) return Fail(Code::NickAlreadyExists);
    if (Me().NickChanges > 0) DebitHard(_settings.NicknameChangePrice, Code::InvalidBalance);
    _db.Prepare("UPDATE players SET nick = ?1, nick_changes = nick_changes + 1, nick_changed_at = ?2 WHERE id = ?3")
        .Bind(1, request.Nick)
        .Bind(2, _now)
        .Bind(3, Me().Id)
        .Run();
    return Ok(NicknameChangeReply{});
}

Outcome AccountRequests::ReferralList() {
    GetReferralListReply reply;
    Statement count = _db.Prepare("SELECT COUNT(*) FROM completed_achievements WHERE player_id = ?1");
    count.Bind(1, Me().Id);
    count.Step();
    reply.CompletedAchievements = ClampToInt32(count.Int(0));
    Statement query = _db.Prepare("SELECT nick FROM players WHERE referrer_id = ?1 ORDER BY id");
    query.Bind(1, Me().Id);
    while (query.Step()) {
        Referral referral;
        referral.Nickname = query.Text(0);
        // Every player of this server plays this game.
        referral.AppId = static_cast<std::int32_t>(EAppId::EAppId_Tindrel);
        reply.Referrals.push_back(referral);
    }
    Statement credited = _db.Prepare(
        "SELECT strftime('%Y-%m-%d', t.credited_at / 1000, 'unixepoch'), p.nick, t.amount "
        "FROM referral_transactions t JOIN players p ON p.id = t.referral_id WHERE t.player_id = ?1 ORDER BY t.id");
    credited.Bind(1, Me().Id);
    while (credited.Step()) {
        ReferralTransaction transaction;
        transaction.Date = credited.Text(0);
        transaction.Nickname = credited.Text(1);
        transaction.Amount = ClampToInt32(credited.Int(2));
        reply.ReferralTransactions.push_back(transaction);
    }
    return Ok(reply);
}

Outcome AccountRequests::SetReferrer() {
    auto request = Read<tindrel::SetReferrer>();
    if (request.SiteReferrerId <= 0) return Fail(Code::NoReferrerCode);
    if (Me().ReferrerId) return Fail(Code::InvitedUserWasInvitedBefore);
    Statement find = _db.Prepare("SELECT id, referrer_id FROM players WHERE referral_code = ?1");
    find.Bind(1, std::int64_t{request.SiteReferrerId});
    if (!find.Step()) return Fail(Code::UserWhoInvitesDoesNotExists);
    if (find.Int(0) == Me().Id) return Fail(Code::UserWhoInvitesAndInvitedUserAreSame);
    if (!find.IsNull(1) && find.Int(1) == Me().Id) return Fail(Code::CrossreferralNotAllowed);
    _db.Prepare("UPDATE players SET referrer_id = ?1 WHERE id = ?2").Bind(1, find.Int(0)).Bind(2, Me().Id).Run();
    SetReferrerReply reply;
    reply.SiteReferrerId = request.SiteReferrerId;
    return Ok(reply);
}

Outcome AccountRequests::NicknameChangePrice() {
    GetNicknameChangePriceReply reply;
    reply.NicknameChangePrice = RequestHandler::NicknameChangePrice();
    return Ok(reply);
}

}  // namespace tindrel::localbackend
