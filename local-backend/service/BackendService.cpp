#include "local-backend/service/BackendService.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "local-backend/service/Jackpot.h"
#include "local-backend/store/Credentials.h"
#include "webapi/records/AchievementsReply.h"
#include "webapi/records/AdventureMapLevelUpReply.h"
#include "webapi/records/ApplicationInitializationReply.h"
#include "webapi/records/ApplicationSettingsReply.h"
#include "webapi/records/AuthorizationReply.h"
#include "webapi/records/AvailableMembershipsReply.h"
#include "webapi/records/ClientActualVersionReply.h"
#include "webapi/records/CompleteAchievementReply.h"
#include "webapi/records/CompletedAchievementsReply.h"
#include "webapi/records/CompletedTasksReply.h"
#include "webapi/records/DeviceAuthorizationReply.h"
#include "webapi/records/ExchangeCompleteReply.h"
#include "webapi/records/ExchangeHardToValtorReply.h"
#include "webapi/records/ExchangeReply.h"
#include "webapi/records/FailedReply.h"
#include "webapi/records/GetAdventureMapStatsReply.h"
#include "webapi/records/GetCardsReply.h"
#include "webapi/records/GetJackpotPoolReply.h"
#include "webapi/records/GetJackpotWinnersInfoReply.h"
#include "webapi/records/GetLootboxesInfoReply.h"
#include "webapi/records/GetNicknameChangePriceReply.h"
#include "webapi/records/GetOffersAndBonusesReply.h"
#include "webapi/records/GetReferralListReply.h"
#include "webapi/records/GetSiteBalanceReply.h"
#include "webapi/records/GetUsualLootboxUpdateAtReply.h"
#include "webapi/records/HardCurrencyLeaderboardReply.h"
#include "webapi/records/LeaderboardReply.h"
#include "webapi/records/NicknameChangeReply.h"
#include "webapi/records/OpenLootboxReply.h"
#include "webapi/records/PreviousTournamentStatsReply.h"
#include "webapi/records/RegisterReply.h"
#include "webapi/records/RetrieveProgressReply.h"
#include "webapi/records/SetReferrerReply.h"
#include "webapi/records/SpinReply.h"
#include "webapi/records/SpinStatsReply.h"
#include "webapi/records/TaskCompleteReply.h"
#include "webapi/records/TasksReply.h"
#include "webapi/records/TimeReply.h"
#include "webapi/records/TokenValidationReply.h"
#include "webapi/requests/Authorization.h"
#include "webapi/requests/CardUpgrade.h"
#include "webapi/requests/CompleteAchievement.h"
#include "webapi/requests/DepositFromSiteToGame.h"
#include "webapi/requests/DeviceAuthorization.h"
#include "webapi/requests/ExchangeComplete.h"
#include "webapi/requests/ExchangeHardToValtor.h"
#include "webapi/requests/Lootbox.h"
#include "webapi/requests/NicknameChange.h"
#include "webapi/requests/Product.h"
#include "webapi/requests/RefuseOffer.h"
#include "webapi/requests/Register.h"
#include "webapi/requests/ScoreShare.h"
#include "webapi/requests/SetReferrer.h"
#include "webapi/requests/Spin.h"
#include "webapi/requests/TaskComplete.h"
#include "platform/core/DateTime.h"
#include "platform/json/JsonRecord.h"

namespace tindrel::localbackend {

namespace {

using Code = ValtorApiErrorCode;
constexpr std::int64_t DayMilliseconds = 86'400'000;

struct Outcome {
    ValtorApiErrorCode Status = ValtorApiErrorCode::Success;
    json::Json Fields = json::Json::object();
};

template <class Reply>
Outcome Ok(const Reply& reply) {
    return {Code::Success, json::ToJson(reply)};
}

Outcome Fail(ValtorApiErrorCode code) { return {code, json::Json::object()}; }

// Thrown inside a handler to refuse the request; the transaction rolls back.
struct Refusal {
    ValtorApiErrorCode Status;
};

// The server's own quests: the demo set a local game plays with.
struct QuestDefinition {
    const char* Key;
    std::int32_t Reward;
    RewardType Kind;
    const char* Text;
    const char* EventKey;
    EventLifeType LifeType;
    std::int32_t Count;
};

constexpr QuestDefinition DailyTasks[] = {
    {"merge_20", 5, RewardType::Hard, "Merge 20 units", "merge", EventLifeType::Day, 20},
    {"buy_units_10", 3, RewardType::Hard, "Buy 10 units", "buy_unit", EventLifeType::Day, 10},
    {"open_lootbox", 200, RewardType::Soft, "Open a lootbox", "open_lootbox", EventLifeType::Day, 1},
};

constexpr QuestDefinition AchievementList[] = {
    {"first_merge", 10, RewardType::Hard, "Make your first merge", "merge", EventLifeType::PlayerLife, 1},
    {"unit_level_5", 25, RewardType::Hard, "Reach unit level 5", "unit_level", EventLifeType::PlayerLife, 5},
    {"lootboxes_10", 50, RewardType::Hard, "Open 10 lootboxes", "open_lootbox", EventLifeType::PlayerLife, 10},
};

// The server's own exchanges: science paid for hard currency, a few times a day.
struct ExchangeDefinition {
    const char* Key;
    std::int32_t SciencePrice;
    std::int32_t TimesPerDay;
    std::int32_t HardReward;
};

constexpr ExchangeDefinition Exchanges[] = {
    {"science_to_hard_small", 100, 3, 2},
    {"science_to_hard_large", 1000, 1, 25},
};

std::string_view LifeTypeName(EventLifeType type) {
    switch (type) {
        case EventLifeType::PlayerLife: return "PlayerLife";
        case EventLifeType::Session: return "Session";
        case EventLifeType::Day: return "Day";
    }
    return "PlayerLife";
}

template <class Record>
Record ToQuest(const QuestDefinition& definition) {
    Record record(definition.Key, definition.Reward);
    record.RewardType = definition.Kind;
    record.Description = {Translation{"English", definition.Text}};
    GameEvent event(definition.EventKey, definition.LifeType, definition.Count);
    event.EventLifeType = std::string(LifeTypeName(definition.LifeType));
    record.GameEvents = {event};
    return record;
}

template <std::size_t N>
const QuestDefinition* FindQuest(const QuestDefinition (&list)[N], std::string_view key) {
    for (const QuestDefinition& quest : list) {
        if (key == quest.Key) return &quest;
    }
    return nullptr;
}

struct Player {
    std::int64_t Id = 0;
    std::string Nick;
    std::string Email;
    bool MailConfirmed = false;
    std::int64_t Hard = 0;
    std::int64_t Science = 0;
    std::int64_t SiteBalance = 0;
    std::int32_t Membership = 0;
    std::int32_t Multiplier = 1;
    std::int32_t ReferralCode = 0;
    std::optional<std::int64_t> ReferrerId;
    std::string Score;
    std::int32_t MapLevel = 1;
    std::int64_t NickChanges = 0;
    std::int64_t NickChangedAt = 0;
    std::int64_t UnlinkedAt = 0;
};

constexpr std::string_view PlayerColumns =
    "id, nick, COALESCE(email, ''), mail_confirmed, hard, science, site_balance, membership, multiplier, "
    "referral_code, referrer_id, score, map_level, nick_changes, nick_changed_at, unlinked_at";

Player ReadPlayer(const Statement& row) {
    Player player;
    player.Id = row.Int(0);
    player.Nick = row.Text(1);
    player.Email = row.Text(2);
    player.MailConfirmed = row.Int(3) != 0;
    player.Hard = row.Int(4);
    player.Science = row.Int(5);
    player.SiteBalance = row.Int(6);
    player.Membership = static_cast<std::int32_t>(row.Int(7));
    player.Multiplier = static_cast<std::int32_t>(row.Int(8));
    player.ReferralCode = static_cast<std::int32_t>(row.Int(9));
    if (!row.IsNull(10)) player.ReferrerId = row.Int(10);
    player.Score = row.Text(11);
    player.MapLevel = static_cast<std::int32_t>(row.Int(12));
    player.NickChanges = row.Int(13);
    player.NickChangedAt = row.Int(14);
    player.UnlinkedAt = row.Int(15);
    return player;
}

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Decimal digits compared as numbers of any size.
bool ScoreLess(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

class Handler {
public:
    Handler(Database& db, const ContentPack& content, const ServiceSettings& settings, std::int64_t now,
            std::mt19937_64& random, const json::Json& document)
        : _db(db), _content(content), _settings(settings), _now(now), _random(random), _document(document) {}

    Outcome Run(RequestType type, bool needsToken);

private:
    template <class Request>
    Request Read() const {
        Request request;
        try {
            json::FromJson(_document, request);
        } catch (const std::exception&) {
            throw Refusal{Code::JsonInvalid};
        }
        return request;
    }

    std::optional<Player> LoadPlayer(std::int64_t id) {
        Statement query = _db.Prepare("SELECT " + std::string(PlayerColumns) + " FROM players WHERE id = ?1");
        query.Bind(1, id);
        if (!query.Step()) return std::nullopt;
        return ReadPlayer(query);
    }

    Player& Me() { return *_player; }

    void Authenticate();
    std::string Today() const { return core::DateTime::FromUnixMilliseconds(_now).ToString("yyyy-MM-dd"); }
    std::int64_t NextMidnight() const { return (_now / DayMilliseconds + 1) * DayMilliseconds; }
    std::string ReferralLink(std::int32_t code) const { return _settings.ReferralLinkBase + std::to_string(code); }
    std::int64_t NewPlayer();

    // Takes hard currency off the player, or refuses with `refusal`; never below zero.
    void DebitHard(std::int64_t amount, ValtorApiErrorCode refusal);
    void CreditHard(std::int64_t amount);
    void CreditScience(std::int64_t amount);
    void AddCardExperience(std::int32_t cardId, std::int64_t amount);
    std::int64_t Uniform(std::int64_t low, std::int64_t high) {
        if (high <= low) return low;
        return std::uniform_int_distribution<std::int64_t>(low, high)(_random);
    }
    bool Chance(double probability) { return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < probability; }
    void RefreshStock(std::int32_t lootboxId, std::int32_t maxAvailable);

    Outcome DeviceLogin();
    Outcome Register();
    Outcome EmailLogin();
    Outcome UnlinkDevice();
    Outcome TokenValidation();
    Outcome TaskList();
    Outcome TaskComplete();
    Outcome CompletedTasks();
    Outcome AchievementsList();
    Outcome CompleteAchievement();
    Outcome CompletedAchievements();
    Outcome ExchangeList();
    Outcome CompleteExchange();
    std::int64_t ExchangesToday(std::string_view key);
    Outcome SpinWheel();
    Outcome SpinStats();
    Outcome ExchangeHardToValtor();
    Outcome ChangeNickname();
    Outcome ShareScore();
    Outcome Leaderboard();
    Outcome HardLeaderboard();
    Outcome Deposit();
    Outcome ApplicationSettings();
    Outcome SaveProgress(const char* column);
    Outcome RetrieveProgress();
    Outcome AdventureMapLevelUp();
    Outcome AvailableMemberships();
    Outcome RefuseOffer();
    Outcome OffersAndBonuses();
    Outcome Cards();
    Outcome UpgradeCard();
    Outcome LootboxesInfo();
    Outcome OpenLootbox();
    Outcome ApplicationInitialization();
    Outcome ReferralList();
    Outcome BuyProduct();
    Outcome SetReferrer();

    Database& _db;
    const ContentPack& _content;
    const ServiceSettings& _settings;
    std::int64_t _now;
    std::mt19937_64& _random;
    const json::Json& _document;
    std::optional<Player> _player;
    std::string _deviceId;
};

void Handler::Authenticate() {
    auto token = _document.find("Token");
    if (token == _document.end() || !token->is_string() || token->get_ref<const std::string&>().empty()) {
        throw Refusal{Code::NoToken};
    }
    Statement query = _db.Prepare(
        "SELECT d.device_id, d.player_id FROM tokens t JOIN devices d ON d.device_id = t.device_id WHERE t.token = ?1");
    query.Bind(1, token->get_ref<const std::string&>());
    if (!query.Step()) throw Refusal{Code::InvalidToken};
    _deviceId = query.Text(0);
    _player = LoadPlayer(query.Int(1));
    if (!_player) throw Refusal{Code::NoUser};
}

std::int64_t Handler::NewPlayer() {
    Statement code = _db.Prepare("SELECT COALESCE(MAX(referral_code), 100000) + 1 FROM players");
    code.Step();
    std::int64_t referral = code.Int(0);
    Statement insert = _db.Prepare(
        "INSERT INTO players (nick, hard, science, referral_code, created_at) VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, "Player" + std::to_string(referral))
        .Bind(2, _settings.StartingHard)
        .Bind(3, _settings.StartingScience)
        .Bind(4, referral)
        .Bind(5, _now)
        .Run();
    return _db.LastInsertId();
}

void Handler::DebitHard(std::int64_t amount, ValtorApiErrorCode refusal) {
    if (amount < 0) throw Refusal{Code::InvalidPurchase};
    Statement update = _db.Prepare(
        "UPDATE players SET hard = hard - ?1, hard_spent = hard_spent + ?1 WHERE id = ?2 AND hard >= ?1");
    update.Bind(1, amount).Bind(2, Me().Id).Run();
    if (_db.Changes() != 1) throw Refusal{refusal};
    Me().Hard -= amount;
}

void Handler::CreditHard(std::int64_t amount) {
    _db.Prepare("UPDATE players SET hard = hard + ?1 WHERE id = ?2").Bind(1, amount).Bind(2, Me().Id).Run();
    Me().Hard += amount;
}

void Handler::CreditScience(std::int64_t amount) {
    _db.Prepare("UPDATE players SET science = science + ?1 WHERE id = ?2").Bind(1, amount).Bind(2, Me().Id).Run();
    Me().Science += amount;
}

void Handler::AddCardExperience(std::int32_t cardId, std::int64_t amount) {
    _db.Prepare(
           "INSERT INTO cards (player_id, card_id, level, experience) VALUES (?1, ?2, 1, ?3) "
           "ON CONFLICT (player_id, card_id) DO UPDATE SET experience = experience + excluded.experience")
        .Bind(1, Me().Id)
        .Bind(2, static_cast<std::int64_t>(cardId))
        .Bind(3, amount)
        .Run();
}

Outcome Handler::Run(RequestType type, bool needsToken) {
    // Before the player is read, so that a reward paid by the closing is in its balances,
    // and before any spending, which then counts in the tournament of its own time.
    if (needsToken) Tournaments(_db, _settings.Tournament).CloseEnded(_now);
    if (needsToken) Authenticate();
    using R = RequestType;
    switch (type) {
        case R::Authorization: return EmailLogin();
        case R::Register: return Register();
        case R::TaskList: return TaskList();
        case R::TaskComplete: return TaskComplete();
        case R::CompletedTasks: return CompletedTasks();
        case R::TokenValidation: return TokenValidation();
        case R::FailedRequest: {
            FailedReply reply;
            reply.IsSuccess = true;
            return Ok(reply);
        }
        case R::FailNext: return Fail(Code::Success);
        case R::Exchange: return ExchangeList();
        case R::ExchangeComplete: return CompleteExchange();
        case R::Spin: return SpinWheel();
        case R::DeviceAuthorization: return DeviceLogin();
        case R::CompleteAchievement: return CompleteAchievement();
        case R::SpinRewards: return SpinStats();
        case R::Achievements: return AchievementsList();
        case R::ExchangeHardToValtor: return ExchangeHardToValtor();
        case R::CompletedAchievements: return CompletedAchievements();
        case R::Time: {
            TimeReply reply;
            reply.Time = _now;
            return Ok(reply);
        }
        case R::ClientAcutalVersion: {
            ClientActualVersionReply reply;
            reply.Version = _content.ClientVersion;
            return Ok(reply);
        }
        case R::ChangeNickname: return ChangeNickname();
        case R::ShareScore: return ShareScore();
        case R::Leaderboard: return Leaderboard();
        case R::HardCurrencyLeaderboard: return HardLeaderboard();
        case R::DepositFromSiteToGame: return Deposit();
        case R::ApplicationSettings: return ApplicationSettings();
        case R::SaveProgress: return SaveProgress("user_progress");
        case R::SaveTutorialProgress: return SaveProgress("tutorial_progress");
        case R::RetrieveProgress: return RetrieveProgress();
        case R::GetAdventureMapStats: {
            GetAdventureMapStatsReply reply;
            reply.Level = Me().MapLevel;
            return Ok(reply);
        }
        case R::AdventureMapLevelUp: return AdventureMapLevelUp();
        case R::GetAvailableMemberships: return AvailableMemberships();
        case R::GetPreviousTournamentStats: return Ok(Tournaments(_db, _settings.Tournament).LastResults());
        case R::RefuseOffer: return RefuseOffer();
        case R::GetOffersAndBonuses: return OffersAndBonuses();
        case R::KeepAlive: return Fail(Code::Success);
        case R::UnlinkDevice: return UnlinkDevice();
        case R::GetCards: return Cards();
        case R::UpgradeCard: return UpgradeCard();
        case R::GetUsualLootboxUpdateAt: {
            GetUsualLootboxUpdateAtReply reply;
            reply.UpdateAt = NextMidnight();
            return Ok(reply);
        }
        case R::GetLootboxesInfo: return LootboxesInfo();
        case R::OpenLootbox: return OpenLootbox();
        case R::GetSiteBalance: {
            GetSiteBalanceReply reply;
            reply.ValtorBalance = ClampToInt32(Me().SiteBalance);
            return Ok(reply);
        }
        case R::ApplicationInitialization: return ApplicationInitialization();
        case R::GetJackpotPool: return Ok(Jackpot(_db, _content, _random).Pool());
        case R::GetJackpotWinnersInfo: return Ok(Jackpot(_db, _content, _random).Winners());
        case R::GetReferralsList: return ReferralList();
        case R::BuyProduct: return BuyProduct();
        case R::GetNicknameChangePrice: {
            GetNicknameChangePriceReply reply;
            reply.NicknameChangePrice = Me().NickChanges == 0 ? 0 : _settings.NicknameChangePrice;
            return Ok(reply);
        }
        case R::SetReferrer: return SetReferrer();
    }
    return Fail(Code::UnknownError);
}

Outcome Handler::DeviceLogin() {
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

Outcome Handler::Register() {
    auto request = Read<tindrel::Register>();
    std::optional<std::string> password = DecodePassword(request.PasswordBase64);
    if (request.Email.empty() || request.PasswordBase64.empty()) return Fail(Code::NoEmailOrPassword);
    if (!password || password->empty()) return Fail(Code::InvalidEmailOrPassword);
    if (!Me().Email.empty()) return Fail(Code::AccountIsAlreadyTied);
    Statement taken = _db.Prepare("SELECT 1 FROM players WHERE email = ?1");
    taken.Bind(1, request.Email);
    if (taken.Step()) return Fail(Code::EmailAlreadyInUse);
    std::optional<std::int64_t> referrer;
    if (request.ReferrerCode) {
        Statement find = _db.Prepare("SELECT id FROM players WHERE referral_code = ?1");
        find.Bind(1, static_cast<std::int64_t>(*request.ReferrerCode));
        if (!find.Step()) return Fail(Code::UserWhoInvitesDoesNotExists);
        if (find.Int(0) == Me().Id) return Fail(Code::UserWhoInvitesAndInvitedUserAreSame);
        referrer = find.Int(0);
    }
    StoredPassword stored = HashPassword(*password);
    // No mail goes out from a local server, so the address counts as confirmed.
    Statement update = _db.Prepare(
        "UPDATE players SET email = ?1, password_salt = ?2, password_hash = ?3, password_iterations = ?4, "
        "mail_confirmed = 1, referrer_id = COALESCE(referrer_id, ?5) WHERE id = ?6");
    update.Bind(1, request.Email).BindBlob(2, stored.Salt).BindBlob(3, stored.Hash).Bind(4, std::int64_t{stored.Iterations});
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

Outcome Handler::EmailLogin() {
    auto request = Read<Authorization>();
    if (request.Email.empty() || request.PasswordBase64.empty()) return Fail(Code::NoEmailOrPassword);
    std::optional<std::string> password = DecodePassword(request.PasswordBase64);
    Statement find = _db.Prepare(
        "SELECT id, password_salt, password_hash, password_iterations FROM players WHERE email = ?1");
    find.Bind(1, request.Email);
    if (!password || !find.Step()) return Fail(Code::InvalidEmailOrPassword);
    std::int64_t accountId = find.Int(0);
    StoredPassword stored{find.Blob(1), find.Blob(2), static_cast<int>(find.Int(3))};
    if (!VerifyPassword(*password, stored)) return Fail(Code::InvalidEmailOrPassword);
    Statement device = _db.Prepare("SELECT linked_before FROM devices WHERE device_id = ?1");
    device.Bind(1, _deviceId);
    device.Step();
    bool first = device.Int(0) == 0;
    // The device now plays the account; its token stays in force.
    _db.Prepare("UPDATE devices SET player_id = ?1, linked_before = 1 WHERE device_id = ?2")
        .Bind(1, accountId)
        .Bind(2, _deviceId)
        .Run();
    _player = LoadPlayer(accountId);
    AuthorizationReply reply;
    reply.Email = Me().Email;
    reply.FirstAuthorization = first;
    reply.IsMailConfirmed = Me().MailConfirmed;
    reply.ValtorBalance = Me().SiteBalance;
    reply.Nickname = Me().Nick;
    reply.NicknameChangePrice = Me().NickChanges == 0 ? 0 : _settings.NicknameChangePrice;
    reply.ReferralCode = Me().ReferralCode;
    reply.ReferralLink = ReferralLink(Me().ReferralCode);
    return Ok(reply);
}

Outcome Handler::UnlinkDevice() {
    constexpr std::int64_t WeekMilliseconds = 7 * DayMilliseconds;
    auto request = Read<Authorization>();
    if (request.Email.empty() || request.PasswordBase64.empty()) return Fail(Code::NoEmailOrPassword);
    if (Me().Email.empty()) return Fail(Code::NoDeviceAttached);
    std::optional<std::string> password = DecodePassword(request.PasswordBase64);
    Statement find = _db.Prepare("SELECT password_salt, password_hash, password_iterations FROM players WHERE id = ?1");
    find.Bind(1, Me().Id);
    find.Step();
    StoredPassword stored{find.Blob(0), find.Blob(1), static_cast<int>(find.Int(2))};
    if (request.Email != Me().Email || !password || !VerifyPassword(*password, stored)) {
        return Fail(Code::InvalidEmailOrPassword);
    }
    if (Me().UnlinkedAt != 0 && _now - Me().UnlinkedAt < WeekMilliseconds) {
        return Fail(Code::UnlinkingTheDeviceMoreThanOnceAWeek);
    }
    _db.Prepare("UPDATE players SET unlinked_at = ?1 WHERE id = ?2").Bind(1, _now).Bind(2, Me().Id).Run();
    // Its tokens go with it: the next device login starts a new profile.
    _db.Prepare("DELETE FROM devices WHERE device_id = ?1").Bind(1, _deviceId).Run();
    return Fail(Code::Success);
}

Outcome Handler::TokenValidation() {
    TokenValidationReply reply;
    reply.Balance = ClampToInt32(Me().Hard);
    reply.Membership = Me().Membership;
    reply.Multiplier = Me().Multiplier;
    reply.IsLinkActive = !Me().Email.empty();
    reply.Science = Me().Science;
    reply.MergeClientVersion = _content.ClientVersion;
    return Ok(reply);
}

Outcome Handler::TaskList() {
    TasksReply reply;
    for (const QuestDefinition& quest : DailyTasks) reply.Tasks.push_back(ToQuest<Task>(quest));
    reply.TasksUpdateAt = core::DateTime::FromUnixMilliseconds(NextMidnight());
    return Ok(reply);
}

// A completion already made answers the same result again without a second
// reward, so a resent completion (the client queues failed ones) is safe.
Outcome Handler::TaskComplete() {
    auto request = Read<tindrel::TaskComplete>();
    const QuestDefinition* quest = FindQuest(DailyTasks, request.Key);
    if (quest == nullptr) return Fail(Code::NoSuchTask);
    _db.Prepare("INSERT OR IGNORE INTO completed_tasks (player_id, task_key, day) VALUES (?1, ?2, ?3)")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Bind(3, Today())
        .Run();
    if (_db.Changes() == 1 && quest->Kind == RewardType::Hard) CreditHard(quest->Reward);
    TaskCompleteReply reply;
    reply.Key = request.Key;
    return Ok(reply);
}

Outcome Handler::CompletedTasks() {
    CompletedTasksReply reply;
    Statement query = _db.Prepare("SELECT task_key FROM completed_tasks WHERE player_id = ?1 AND day = ?2 ORDER BY task_key");
    query.Bind(1, Me().Id).Bind(2, Today());
    while (query.Step()) reply.Tasks.push_back(query.Text(0));
    return Ok(reply);
}

Outcome Handler::AchievementsList() {
    AchievementsReply reply;
    for (const QuestDefinition& quest : AchievementList) reply.Achievements.push_back(ToQuest<Achievement>(quest));
    return Ok(reply);
}

Outcome Handler::CompleteAchievement() {
    auto request = Read<tindrel::CompleteAchievement>();
    const QuestDefinition* quest = FindQuest(AchievementList, request.Key);
    if (quest == nullptr) return Fail(Code::NoSuchAchievement);
    _db.Prepare("INSERT OR IGNORE INTO completed_achievements (player_id, achievement_key) VALUES (?1, ?2)")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Run();
    if (_db.Changes() == 1 && quest->Kind == RewardType::Hard) CreditHard(quest->Reward);
    CompleteAchievementReply reply;
    reply.Key = request.Key;
    return Ok(reply);
}

Outcome Handler::CompletedAchievements() {
    CompletedAchievementsReply reply;
    Statement query = _db.Prepare(
        "SELECT achievement_key FROM completed_achievements WHERE player_id = ?1 ORDER BY achievement_key");
    query.Bind(1, Me().Id);
    while (query.Step()) reply.Achievements.push_back(query.Text(0));
    return Ok(reply);
}

std::int64_t Handler::ExchangesToday(std::string_view key) {
    Statement query = _db.Prepare(
        "SELECT times FROM completed_exchanges WHERE player_id = ?1 AND exchange_key = ?2 AND day = ?3");
    query.Bind(1, Me().Id).Bind(2, key).Bind(3, Today());
    return query.Step() ? query.Int(0) : 0;
}

Outcome Handler::ExchangeList() {
    ExchangeReply reply;
    for (const ExchangeDefinition& definition : Exchanges) {
        Exchange exchange;
        exchange.Key = definition.Key;
        exchange.RequestValue = definition.SciencePrice;
        exchange.MaxReiteration = definition.TimesPerDay;
        exchange.Reiteration = ClampToInt32(ExchangesToday(definition.Key));
        exchange.Reward = definition.HardReward;
        reply.Exchanges.push_back(exchange);
    }
    return Ok(reply);
}

Outcome Handler::CompleteExchange() {
    auto request = Read<ExchangeComplete>();
    const ExchangeDefinition* definition = nullptr;
    for (const ExchangeDefinition& candidate : Exchanges) {
        if (request.Key == candidate.Key) definition = &candidate;
    }
    if (definition == nullptr) return Fail(Code::WebDataNotFound);
    if (ExchangesToday(definition->Key) >= definition->TimesPerDay) return Fail(Code::NotAllowed);
    Statement debit = _db.Prepare("UPDATE players SET science = science - ?1 WHERE id = ?2 AND science >= ?1");
    debit.Bind(1, std::int64_t{definition->SciencePrice}).Bind(2, Me().Id).Run();
    if (_db.Changes() != 1) return Fail(Code::NotEnoughScience);
    _db.Prepare(
           "INSERT INTO completed_exchanges (player_id, exchange_key, day, times) VALUES (?1, ?2, ?3, 1) "
           "ON CONFLICT (player_id, exchange_key, day) DO UPDATE SET times = times + 1")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Bind(3, Today())
        .Run();
    CreditHard(definition->HardReward);
    ExchangeCompleteReply reply;
    reply.Key = request.Key;
    return Ok(reply);
}

Outcome Handler::SpinWheel() {
    auto request = Read<Spin>();
    const SpinKind* spin = _content.FindSpin(static_cast<std::int32_t>(request.Type));
    if (spin == nullptr) return Fail(Code::InvalidSpinType);
    if (spin->Rewards.empty()) return Fail(Code::RewardsIsNull);
    if (request.Type == ESpinType::Ads) {
        Statement used = _db.Prepare("SELECT ad_spins_day, ad_spins_used FROM players WHERE id = ?1");
        used.Bind(1, Me().Id);
        used.Step();
        std::int64_t count = used.Text(0) == Today() ? used.Int(1) : 0;
        if (count >= spin->AdsMax) return Fail(Code::NoAdsSpinAvailable);
        _db.Prepare("UPDATE players SET ad_spins_day = ?1, ad_spins_used = ?2 WHERE id = ?3")
            .Bind(1, Today())
            .Bind(2, count + 1)
            .Bind(3, Me().Id)
            .Run();
    } else {
        DebitHard(spin->Price, Code::CantDeditCurrency);
    }
    double total = 0;
    for (const SpinReward& reward : spin->Rewards) total += std::max(0.0, reward.Chance);
    double pick = std::uniform_real_distribution<double>(0.0, total)(_random);
    const SpinReward* won = &spin->Rewards.back();
    for (const SpinReward& reward : spin->Rewards) {
        pick -= std::max(0.0, reward.Chance);
        if (pick < 0) {
            won = &reward;
            break;
        }
    }
    // Currency rewards are the server's to credit; items and skills are the game's.
    if (won->RewardType == 1) CreditHard(won->Amount);
    if (won->RewardType == 0) CreditScience(won->Amount);
    _db.Prepare("UPDATE players SET last_spin_at = ?1 WHERE id = ?2").Bind(1, _now).Bind(2, Me().Id).Run();
    SpinReply reply;
    reply.Key = won->Key;
    return Ok(reply);
}

Outcome Handler::SpinStats() {
    const SpinKind* ads = _content.FindSpin(static_cast<std::int32_t>(ESpinType::Ads));
    Statement used = _db.Prepare("SELECT ad_spins_day, ad_spins_used, last_spin_at FROM players WHERE id = ?1");
    used.Bind(1, Me().Id);
    used.Step();
    std::int64_t count = used.Text(0) == Today() ? used.Int(1) : 0;
    SpinStatsReply reply;
    reply.AdSpinsAmount = ClampToInt32(std::max<std::int64_t>(0, (ads != nullptr ? ads->AdsMax : 0) - count));
    reply.LastSpinDate = used.Int(2);
    return Ok(reply);
}

Outcome Handler::ExchangeHardToValtor() {
    auto request = Read<tindrel::ExchangeHardToValtor>();
    if (request.Hard < 1) return Fail(Code::HardCurrencyLessOne);
    DebitHard(request.Hard, Code::NoHardCurrency);
    _db.Prepare("UPDATE players SET site_balance = site_balance + ?1, hard_spent = hard_spent - ?1 WHERE id = ?2")
        .Bind(1, std::int64_t{request.Hard})
        .Bind(2, Me().Id)
        .Run();
    ExchangeHardToValtorReply reply;
    reply.Balance = ClampToInt32(Me().Hard);
    return Ok(reply);
}

Outcome Handler::ChangeNickname() {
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

Outcome Handler::ShareScore() {
    auto request = Read<ScoreShare>();
    if (request.Score.empty()) return Fail(Code::NoScore);
    if (request.Score.front() == '-') return Fail(Code::ScoreCannotBeLessThanZero);
    if (!std::all_of(request.Score.begin(), request.Score.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Fail(Code::ScoreParseError);
    }
    std::string score = request.Score.substr(std::min(request.Score.find_first_not_of('0'), request.Score.size() - 1));
    if (score.size() > static_cast<std::size_t>(_settings.MergeScoreShareDigitLimit)) {
        return Fail(Code::ScoreCannotBeMoreThanLimit);
    }
    _db.Prepare("UPDATE players SET score = ?1 WHERE id = ?2").Bind(1, score).Bind(2, Me().Id).Run();
    return Fail(Code::Success);
}

Outcome Handler::Leaderboard() {
    constexpr std::size_t TopSize = 10;
    struct Entry {
        std::int64_t Id;
        std::string Nick;
        std::int32_t Membership;
        std::string Score;
    };
    std::vector<Entry> entries;
    Statement query = _db.Prepare("SELECT id, nick, membership, score FROM players");
    while (query.Step()) {
        entries.push_back({query.Int(0), query.Text(1), static_cast<std::int32_t>(query.Int(2)), query.Text(3)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.Score != b.Score) return ScoreLess(b.Score, a.Score);
        return a.Id < b.Id;
    });
    LeaderboardReply reply;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        LeaderboardPlace place{entries[i].Nick, static_cast<std::int32_t>(i + 1), entries[i].Membership, entries[i].Score};
        if (i < TopSize) reply.Top.push_back(place);
        if (entries[i].Id == Me().Id) reply.MyPlace = place;
    }
    return Ok(reply);
}

Outcome Handler::HardLeaderboard() {
    const TournamentRules& rules = _settings.Tournament;
    HardCurrencyLeaderboardReply reply;
    Statement query = _db.Prepare("SELECT id, nick, membership, hard_spent FROM players ORDER BY hard_spent DESC, id");
    std::int32_t place = 0;
    while (query.Step()) {
        ++place;
        LeaderboardPlace entry{query.Text(1), place, static_cast<std::int32_t>(query.Int(2)), std::to_string(query.Int(3))};
        reply.OverallSpentSum += query.Int(3);
        if (place <= rules.TopSize) reply.Top.push_back(entry);
        if (query.Int(0) == Me().Id) reply.MyPlace = entry;
    }
    reply.UpdateAt = Tournaments(_db, rules).RunningEnd();
    for (std::int32_t percent : rules.RewardPercentages) reply.HardCurrencyRewardsPercentage.push_back(static_cast<float>(percent));
    reply.GoldMembershipDaysRewardAmount = rules.GoldMembershipDays;
    reply.SilverMembershipDaysRewardAmount = rules.SilverMembershipDays;
    return Ok(reply);
}

Outcome Handler::Deposit() {
    auto request = Read<DepositFromSiteToGame>();
    if (request.Amount == 0) return Fail(Code::NoDepositAmount);
    if (request.Amount < 1) return Fail(Code::AmountLessThanOne);
    if (!Me().MailConfirmed) return Fail(Code::EmailNotVerified);
    if (request.Amount < _settings.DepositLowerLimit || request.Amount > _settings.DepositUpperLimit) {
        return Fail(Code::NotAllowed);
    }
    Statement update = _db.Prepare(
        "UPDATE players SET site_balance = site_balance - ?1, hard = hard + ?1 WHERE id = ?2 AND site_balance >= ?1");
    update.Bind(1, std::int64_t{request.Amount}).Bind(2, Me().Id).Run();
    if (_db.Changes() != 1) return Fail(Code::NotEnoughTokenOnBalance);
    return Fail(Code::Success);
}

Outcome Handler::ApplicationSettings() {
    ApplicationSettingsReply reply;
    reply.MaxAdViewsAmount = _settings.MaxAdViewsAmount;
    reply.TournamentRefreshFrequency = _settings.TournamentRefreshFrequency;
    reply.ProgressSaveFrequency = _settings.ProgressSaveFrequency;
    reply.DepositUpperLimit = _settings.DepositUpperLimit;
    reply.DepositLowerLimit = _settings.DepositLowerLimit;
    reply.MergeScoreShareDigitLimit = _settings.MergeScoreShareDigitLimit;
    reply.Configs = _content.Configs;
    return Ok(reply);
}

// The document is kept whole, as the text of the "Data" member.
Outcome Handler::SaveProgress(const char* column) {
    auto data = _document.find("Data");
    if (data == _document.end() || data->is_null()) return Fail(Code::NoSaveData);
    std::string sql = std::string("UPDATE players SET ") + column + " = ?1 WHERE id = ?2";
    _db.Prepare(sql).Bind(1, json::Dump(*data)).Bind(2, Me().Id).Run();
    return Fail(Code::Success);
}

Outcome Handler::RetrieveProgress() {
    Statement query = _db.Prepare("SELECT user_progress, tutorial_progress FROM players WHERE id = ?1");
    query.Bind(1, Me().Id);
    query.Step();
    if (query.IsNull(0) && query.IsNull(1)) return Fail(Code::SaveDataNotFound);
    RetrieveProgressReply reply;
    reply.UserProgress = query.Text(0);
    reply.TutorialProgress = query.Text(1);
    return Ok(reply);
}

Outcome Handler::AdventureMapLevelUp() {
    constexpr std::int32_t RewardPerLevel = 5;
    _db.Prepare("UPDATE players SET map_level = map_level + 1 WHERE id = ?1").Bind(1, Me().Id).Run();
    AdventureMapLevelUpReply reply;
    reply.Reward = RewardPerLevel * Me().MapLevel;
    CreditHard(reply.Reward);
    return Ok(reply);
}

Outcome Handler::AvailableMemberships() {
    AvailableMembershipsReply reply;
    Statement query = _db.Prepare("SELECT membership, COUNT(*) FROM players GROUP BY membership");
    while (query.Step()) {
        auto count = ClampToInt32(query.Int(1));
        switch (static_cast<MembershipType>(query.Int(0))) {
            case MembershipType::Silver: reply.SilverStatusesAmount = count; break;
            case MembershipType::Gold: reply.GoldStatusesAmount = count; break;
            default: break;
        }
    }
    return Ok(reply);
}

Outcome Handler::RefuseOffer() {
    auto request = Read<tindrel::RefuseOffer>();
    if (request.Key.empty()) return Fail(Code::NoOfferKey);
    if (_content.OfferKeys.count(request.Key) == 0) return Fail(Code::OfferKeyNotExists);
    _db.Prepare("INSERT OR IGNORE INTO refused_offers (player_id, offer_key) VALUES (?1, ?2)")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Run();
    return Fail(Code::Success);
}

Outcome Handler::OffersAndBonuses() {
    GetOffersAndBonusesReply reply;
    for (const std::string& key : _content.OfferKeys) {
        Statement refused = _db.Prepare("SELECT 1 FROM refused_offers WHERE player_id = ?1 AND offer_key = ?2");
        refused.Bind(1, Me().Id).Bind(2, key);
        if (!refused.Step()) reply.Offers.push_back(key);
    }
    // The bonuses of the player's membership status: its two gameplay skills at the status's level.
    auto status = _content.StatusBonuses.find(Me().Membership);
    if (status != _content.StatusBonuses.end()) {
        reply.Bonuses.push_back({status->second.OfflineEarningSkillId, status->first});
        reply.Bonuses.push_back({status->second.IncomeUnitSkillId, status->first});
    }
    return Ok(reply);
}

Outcome Handler::Cards() {
    GetCardsReply reply;
    Statement query = _db.Prepare("SELECT card_id, experience, level FROM cards WHERE player_id = ?1 ORDER BY card_id");
    query.Bind(1, Me().Id);
    while (query.Step()) {
        Card card;
        card.cardId = ClampToInt32(query.Int(0));
        card.experience = ClampToInt32(query.Int(1));
        card.level = ClampToInt32(query.Int(2));
        reply.Cards.push_back(card);
    }
    return Ok(reply);
}

Outcome Handler::UpgradeCard() {
    auto request = Read<CardUpgrade>();
    if (request.CardId <= 0) return Fail(Code::NoCardId);
    const CardKind* kind = _content.FindCard(request.CardId);
    if (kind == nullptr) return Fail(Code::CardInfoNotFound);
    Statement query = _db.Prepare("SELECT level, experience FROM cards WHERE player_id = ?1 AND card_id = ?2");
    query.Bind(1, Me().Id).Bind(2, std::int64_t{request.CardId});
    if (!query.Step()) return Fail(Code::UsersCardNotFound);
    std::int64_t level = query.Int(0);
    std::int64_t experience = query.Int(1);
    if (kind->MaxLevel <= 0) return Fail(Code::CardMaxLevelNotFound);
    if (level >= kind->MaxLevel) return Fail(Code::CardAlreadyAtMaxLevel);
    auto cost = _content.CardLevels.find(static_cast<std::int32_t>(level + 1));
    if (cost == _content.CardLevels.end()) return Fail(Code::CardUpgradeInfoNotFound);
    auto science = cost->second.ScienceByRarity.find(kind->Rarity);
    if (science == cost->second.ScienceByRarity.end()) return Fail(Code::RequiredScienceNotFound);
    if (experience < cost->second.Experience) return Fail(Code::NotEnoughCardExperience);
    Statement debit = _db.Prepare("UPDATE players SET science = science - ?1 WHERE id = ?2 AND science >= ?1");
    debit.Bind(1, science->second).Bind(2, Me().Id).Run();
    if (_db.Changes() != 1) return Fail(Code::NotEnoughScience);
    _db.Prepare("UPDATE cards SET level = level + 1 WHERE player_id = ?1 AND card_id = ?2")
        .Bind(1, Me().Id)
        .Bind(2, std::int64_t{request.CardId})
        .Run();
    return Fail(Code::Success);
}

// The stock of a paid kind refills at each UTC midnight.
void Handler::RefreshStock(std::int32_t lootboxId, std::int32_t maxAvailable) {
    _db.Prepare(
           "INSERT INTO lootboxes (player_id, lootbox_id, stock, stock_until) VALUES (?1, ?2, ?3, ?4) "
           "ON CONFLICT (player_id, lootbox_id) DO UPDATE SET stock = excluded.stock, stock_until = excluded.stock_until "
           "WHERE lootboxes.stock_until <= ?5")
        .Bind(1, Me().Id)
        .Bind(2, std::int64_t{lootboxId})
        .Bind(3, std::int64_t{maxAvailable})
        .Bind(4, NextMidnight())
        .Bind(5, _now)
        .Run();
}

Outcome Handler::LootboxesInfo() {
    GetLootboxesInfoReply reply;
    for (const LootboxKind& kind : _content.Lootboxes) {
        Statement query = _db.Prepare(
            "SELECT owned, opened, last_open_at FROM lootboxes WHERE player_id = ?1 AND lootbox_id = ?2");
        query.Bind(1, Me().Id).Bind(2, std::int64_t{kind.Id});
        bool found = query.Step();
        if (kind.IsFree()) {
            CooldownedLootbox box;
            box.LootboxId = kind.Id;
            box.openedAmount = found ? ClampToInt32(query.Int(1)) : 0;
            box.lastOpenTime = found ? query.Int(2) : 0;
            reply.CooldownedLootboxes.push_back(box);
        } else {
            UsualLootbox box;
            box.LootboxId = kind.Id;
            box.amount = found ? ClampToInt32(query.Int(0)) : 0;
            reply.UsualLootboxes.push_back(box);
        }
    }
    return Ok(reply);
}

Outcome Handler::OpenLootbox() {
    auto request = Read<Lootbox>();
    if (request.LootboxId <= 0) return Fail(Code::NoLootboxId);
    const LootboxKind* kind = _content.FindLootbox(request.LootboxId);
    if (kind == nullptr) return Fail(Code::InvalidLootboxId);
    if (kind->IsFree()) {
        Statement last = _db.Prepare("SELECT last_open_at FROM lootboxes WHERE player_id = ?1 AND lootbox_id = ?2");
        last.Bind(1, Me().Id).Bind(2, std::int64_t{kind->Id});
        if (last.Step() && last.Int(0) != 0 && _now < last.Int(0) + kind->Cooldown) {
            return Fail(Code::LootboxIsOnCooldown);
        }
        _db.Prepare(
               "INSERT INTO lootboxes (player_id, lootbox_id, opened, last_open_at) VALUES (?1, ?2, 1, ?3) "
               "ON CONFLICT (player_id, lootbox_id) DO UPDATE SET opened = opened + 1, last_open_at = excluded.last_open_at")
            .Bind(1, Me().Id)
            .Bind(2, std::int64_t{kind->Id})
            .Bind(3, _now)
            .Run();
    } else {
        Statement take = _db.Prepare(
            "UPDATE lootboxes SET owned = owned - 1, opened = opened + 1, last_open_at = ?1 "
            "WHERE player_id = ?2 AND lootbox_id = ?3 AND owned >= 1");
        take.Bind(1, _now).Bind(2, Me().Id).Bind(3, std::int64_t{kind->Id}).Run();
        if (_db.Changes() != 1) return Fail(Code::UsersLootboxAmountIsNotEnough);
    }

    OpenLootboxReply reply;
    reply.LootboxId = kind->Id;
    reply.ScienceReward = Uniform(kind->ScienceMin, kind->ScienceMax);
    double total = 0;
    for (const WeightedAmount& hard : kind->HardRewards) total += std::max(0.0, hard.Weight);
    if (total > 0) {
        double pick = std::uniform_real_distribution<double>(0.0, total)(_random);
        reply.HardReward = kind->HardRewards.back().Amount;
        for (const WeightedAmount& hard : kind->HardRewards) {
            pick -= std::max(0.0, hard.Weight);
            if (pick < 0) {
                reply.HardReward = hard.Amount;
                break;
            }
        }
    }
    for (const CardDrop& drop : kind->Cards) {
        std::vector<const CardKind*> candidates;
        for (const CardKind& card : _content.Cards) {
            if (card.Rarity == drop.Rarity) candidates.push_back(&card);
        }
        if (candidates.empty()) continue;
        std::int32_t count = drop.Obligatory;
        for (std::int32_t i = 0; i < drop.Additional; ++i) count += Chance(drop.AdditionalChance) ? 1 : 0;
        for (std::int32_t i = 0; i < count; ++i) {
            const CardKind* card = candidates[static_cast<std::size_t>(Uniform(0, static_cast<std::int64_t>(candidates.size()) - 1))];
            CardReward reward;
            reward.id = card->Id;
            reward.amount = ClampToInt32(Uniform(drop.DropMin, drop.DropMax));
            AddCardExperience(reward.id, reward.amount);
            reply.CardRewards.push_back(reward);
        }
    }
    reply.JackpotReward = Jackpot(_db, _content, _random)
                              .Draw(kind->Price, {Me().Id, Me().Nick, Me().Membership}, _now / 1000);
    CreditScience(reply.ScienceReward);
    CreditHard(reply.HardReward);
    // The client shows the jackpot won but leaves crediting it to the server.
    CreditHard(reply.JackpotReward);
    return Ok(reply);
}

Outcome Handler::ApplicationInitialization() {
    ApplicationInitializationReply reply;
    reply.Nick = Me().Nick;
    reply.ReferralCode = Me().ReferralCode;
    reply.ReferralLink = ReferralLink(Me().ReferralCode);
    reply.Email = Me().Email;
    reply.IsMailConfirmed = Me().MailConfirmed;
    reply.NicknameChangePrice = Me().NickChanges == 0 ? 0 : _settings.NicknameChangePrice;
    return Ok(reply);
}

Outcome Handler::ReferralList() {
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
        referral.AppId = _settings.AppId;
        reply.Referrals.push_back(referral);
    }
    return Ok(reply);
}

// Prices come from the content tables, never from the request; the unit shop
// names its price in the parameter, which must be one of the table's.
Outcome Handler::BuyProduct() {
    auto request = Read<Product>();
    switch (request.ProductType) {
        case EProductType::Science: {
            std::string key;
            try {
                json::Json parameter = json::Parse(request.PuchaseParam);
                if (!parameter.is_object() || !parameter.contains("key") || !parameter["key"].is_string()) {
                    return Fail(Code::InvalidPurchase);
                }
                key = parameter["key"].get<std::string>();
            } catch (const std::exception&) {
                return Fail(Code::InvalidPurchase);
            }
            auto pack = _content.SciencePacks.find(key);
            if (pack == _content.SciencePacks.end()) return Fail(Code::InvalidPurchase);
            DebitHard(pack->second.Price, Code::NoHardCurrency);
            CreditScience(pack->second.Science);
            break;
        }
        case EProductType::Cat: {
            std::int64_t price = 0;
            const std::string& text = request.PuchaseParam;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
            if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
                _content.UnitHardPrices.count(price) == 0) {
                return Fail(Code::InvalidPurchase);
            }
            DebitHard(price, Code::NoHardCurrency);
            break;
        }
        case EProductType::Lootbox: {
            std::int32_t id = 0;
            const std::string& text = request.PuchaseParam;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
                return Fail(Code::LootboxIdParseError);
            }
            const LootboxKind* kind = _content.FindLootbox(id);
            if (kind == nullptr) return Fail(Code::InvalidLootboxId);
            if (kind->IsFree()) return Fail(Code::InvalidPurchaseType);
            RefreshStock(kind->Id, kind->MaxAvailable);
            Statement take = _db.Prepare(
                "UPDATE lootboxes SET stock = stock - 1, owned = owned + 1 WHERE player_id = ?1 AND lootbox_id = ?2 "
                "AND stock >= 1");
            take.Bind(1, Me().Id).Bind(2, std::int64_t{kind->Id}).Run();
            if (_db.Changes() != 1) return Fail(Code::UsersLootboxAmountIsNotEnough);
            DebitHard(kind->Price, Code::NoHardCurrency);
            Jackpot(_db, _content, _random).AddPurchase(kind->Price);
            break;
        }
        case EProductType::Skill: {
            auto price = _content.SkillPrices.find(request.PuchaseParam);
            if (price == _content.SkillPrices.end()) return Fail(Code::InvalidPurchase);
            DebitHard(price->second, Code::NoHardCurrency);
            break;
        }
    }
    return Fail(Code::Success);
}

Outcome Handler::SetReferrer() {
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

std::string Write(const Outcome& outcome) {
    json::Json out = json::Json::object();
    out["Status"] = outcome.Status.ErrorCode();
    for (auto& [key, value] : outcome.Fields.items()) out[key] = value;
    return json::Dump(out);
}

}  // namespace

BackendService::BackendService(Database& db, const ContentPack& content, ServiceSettings settings,
                               std::function<std::int64_t()> nowMilliseconds, std::uint64_t seed)
    : _db(db), _content(content), _settings(std::move(settings)), _now(std::move(nowMilliseconds)), _random(seed) {}

std::string BackendService::Answer(const DecodedRequest& request) {
    if (request.Outcome != DecodeOutcome::Accepted || request.Row == nullptr) return Write(Fail(request.Code));
    auto lock = _db.Lock();
    Outcome outcome;
    try {
        Transaction transaction(_db);
        Handler handler(_db, _content, _settings, _now(), _random, request.Document);
        outcome = handler.Run(request.Row->Type, request.Row->NeedsToken);
        if (outcome.Status.IsSuccess()) transaction.Commit();
    } catch (const Refusal& refusal) {
        outcome = Fail(refusal.Status);
    }
    return Write(outcome);
}

}  // namespace tindrel::localbackend
