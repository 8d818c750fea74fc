/*
 * Signs a player in from the request's token and carries out the balance changes that topic
 * methods ask for. Authenticate fills _deviceId and _player, and it has to run before anything
 * that reaches Me(), which dereferences _player. Debits and credits write the players row first
 * and then the copy in _player, so later steps of the same request see the new balance. Refusals
 * and requests for password work leave as exceptions, so the code after a call runs only when that
 * call succeeded.
 */
#include "local-backend/service/RequestHandler.h"

#include <algorithm>
#include <climits>

#include "platform/core/DateTime.h"
#include "webapi/records/WebApiEnums.h"

namespace tindrel::localbackend {

namespace {

using Code = ValtorApiErrorCode;

// ReadPlayer reads these by position, so both must change together: hard is index 4 and
// referrer_id is index 10. A column put in the middle shifts every index after it.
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
    // Null means the player has no referrer, which stays distinct from any id.
    if (!row.IsNull(10)) player.ReferrerId = row.Int(10);
    player.Score = row.Text(11);
    player.MapLevel = static_cast<std::int32_t>(row.Int(12));
    player.NickChanges = row.Int(13);
    player.NickChangedAt = row.Int(14);
    player.UnlinkedAt = row.Int(15);
    return player;
}

}  // namespace

// Saturates where a plain cast would wrap: 3,000,000,000 becomes 2,147,483,647, not a negative
// number.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::optional<Player> RequestHandler::LoadPlayer(std::int64_t id) {
    Statement query = _db.Prepare("SELECT " + std::string(PlayerColumns) + " FROM players WHERE id = ?1");
    query.Bind(1, id);
    if (!query.Step()) return std::nullopt;
    return ReadPlayer(query);
}

// The first pass finds no finished work and throws. The repeated request gets the result only if
// both the password and the stored hash are still the same, so a password changed in between asks
// for new work.
bool RequestHandler::PasswordMatches(const std::string& password, const StoredPassword& stored) {
    if (_done != nullptr && _done->Against == stored && _done->Password == password) return _done->Matches;
    throw PasswordWorkNeeded{{password, stored, std::nullopt, false}};
}

// An empty Against marks work for a new hash, so the result of a check is not mistaken for one.
StoredPassword RequestHandler::NewPasswordHash(const std::string& password) {
    if (_done != nullptr && !_done->Against && _done->Made && _done->Password == password) return *_done->Made;
    throw PasswordWorkNeeded{{password, std::nullopt, std::nullopt, false}};
}

// Built from the handler's fixed _now, so one request sees the same day throughout, even if
// midnight passes while it runs.
std::string RequestHandler::Today() const {
    return core::DateTime::FromUnixMilliseconds(_now).ToString("yyyy-MM-dd");
}

void RequestHandler::Authenticate() {
    auto token = _document.find("Token");
    if (token == _document.end() || !token->is_string() || token->get_ref<const std::string&>().empty()) {
        throw Refusal{Code::NoToken};
    }
    Statement query = _db.Prepare(
        "SELECT d.device_id, d.player_id FROM tokens t JOIN devices d ON d.device_id = t.device_id WHERE t.token = ?1");
    query.Bind(1, token->get_ref<const std::string&>());
    if (!query.Step()) {
        // The game acts on "no device id" alone: it clears its player data and signs in again.
        Statement unlinked = _db.Prepare("SELECT 1 FROM unlinked_tokens WHERE token = ?1");
        unlinked.Bind(1, token->get_ref<const std::string&>());
        // A token found in neither table is InvalidToken, which does not make the game clear its
        // data.
        throw Refusal{unlinked.Step() ? Code::NoDeviceId : Code::InvalidToken};
    }
    _deviceId = query.Text(0);
    _player = LoadPlayer(query.Int(1));
    if (!_player) throw Refusal{Code::NoUser};
}

std::int64_t RequestHandler::NewPlayer() {
    // MAX over an empty table is null, so the first player gets 100001 and the next 100002.
    Statement code = _db.Prepare("SELECT COALESCE(MAX(referral_code), 100000) + 1 FROM players");
    code.Step();
    std::int64_t referral = code.Int(0);
    // Every new player holds Standart, the status of a player who bought none.
    Statement insert = _db.Prepare(
        "INSERT INTO players (nick, hard, science, referral_code, created_at, membership) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, "Player" + std::to_string(referral))
        .Bind(2, _settings.StartingHard)
        .Bind(3, _settings.StartingScience)
        .Bind(4, referral)
        .Bind(5, _now)
        .Bind(6, static_cast<std::int64_t>(MembershipType::Standart))
        .Run();
    // This is the row id, not the referral code, and it must be read before another insert
    // replaces it.
    return _db.LastInsertId();
}

void RequestHandler::DebitHard(std::int64_t amount, ValtorApiErrorCode refusal) {
    // A negative amount would pass the balance test below and add currency.
    if (amount < 0) throw Refusal{Code::InvalidPurchase};
    // The balance test and the subtraction are one statement. With 50 held and 80 asked, no row
    // matches, Changes() is 0 and the refusal is thrown. hard_spent grows by the same amount and
    // is what the tournament ranks by.
    Statement update = _db.Prepare(
        "UPDATE players SET hard = hard - ?1, hard_spent = hard_spent + ?1 WHERE id = ?2 AND hard >= ?1");
    update.Bind(1, amount).Bind(2, Me().Id).Run();
    if (_db.Changes() != 1) throw Refusal{refusal};
    Me().Hard -= amount;
}

// Leaves hard_spent alone, so a credit neither raises nor lowers a tournament score.
void RequestHandler::CreditHard(std::int64_t amount) {
    _db.Prepare("UPDATE players SET hard = hard + ?1 WHERE id = ?2").Bind(1, amount).Bind(2, Me().Id).Run();
    Me().Hard += amount;
}

void RequestHandler::CreditScience(std::int64_t amount) {
    _db.Prepare("UPDATE players SET science = science + ?1 WHERE id = ?2").Bind(1, amount).Bind(2, Me().Id).Run();
    Me().Science += amount;
}

// The first experience for a card creates it at level 1. Later amounts add up, so 30 and then 20
// give 50, and the level is not changed here.
void RequestHandler::AddCardExperience(std::int32_t cardId, std::int64_t amount) {
    _db.Prepare(
           "INSERT INTO cards (player_id, card_id, level, experience) VALUES (?1, ?2, 1, ?3) "
           "ON CONFLICT (player_id, card_id) DO UPDATE SET experience = experience + excluded.experience")
        .Bind(1, Me().Id)
        .Bind(2, static_cast<std::int64_t>(cardId))
        .Bind(3, amount)
        .Run();
}

// The stock of a paid kind refills at each UTC midnight.
void RequestHandler::RefreshStock(std::int32_t lootboxId, std::int32_t maxAvailable) {
    // The WHERE clause leaves a row alone until its stock_until has passed, so calling this before
    // each purchase does not refill early. A refill sets the stock to maxAvailable and does not
    // add to it, so unsold stock is not carried over.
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

}  // namespace tindrel::localbackend
