/*
 * Keeps one shared jackpot in a single table row: purchases add to its pool, and each paid lootbox
 * opening may win all of it. The random state is stored beside the pool, so the sequence of draws
 * continues across Jackpot objects. Load starts the row on first use and the other methods go
 * through it before relying on the pool. Reads and writes are separate statements, so callers must
 * hold the database lock and a transaction.
 */
#include "local-backend/service/Jackpot.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace tindrel::localbackend {

namespace {

// One step of SplitMix64: a small generator whose whole state is one integer.
std::uint64_t NextDraw(std::uint64_t& state) {
    // The state is advanced through the reference, so the caller has to store it; unsigned
    // arithmetic wraps by definition.
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Needs a non-negative first argument, as the subtraction itself would overflow for a negative
// one.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) { return b > INT64_MAX - a ? INT64_MAX : a + b; }

}  // namespace

Jackpot::State Jackpot::Load() {
    Statement query = _db.Prepare("SELECT pool, draw_state FROM jackpot WHERE id = 1");
    query.Step();
    // A NULL draw_state marks a jackpot not started yet. The unsigned state is stored as a signed
    // integer with the same bits.
    if (!query.IsNull(1)) return {query.Int(0), std::bit_cast<std::uint64_t>(query.Int(1))};
    State started{std::max<std::int64_t>(0, _content.Jackpot.StartPool), _seeds()};
    _db.Prepare("UPDATE jackpot SET pool = ?1, draw_state = ?2 WHERE id = 1")
        .Bind(1, started.Pool)
        .Bind(2, std::bit_cast<std::int64_t>(started.Draw))
        .Run();
    return started;
}

void Jackpot::AddPurchase(std::int64_t price) {
    State state = Load();
    std::int64_t percent = std::clamp(_content.Jackpot.PurchasePercent, 0, 100);
    // Dividing before multiplying avoids overflow on large prices, and the remainder keeps the
    // result exact: 250 at 10 percent gives 2 * 10 + 50 * 10 / 100 = 25. A price of 5 gives 0 and
    // leaves the pool alone.
    std::int64_t share = price <= 0 ? 0 : price / 100 * percent + price % 100 * percent / 100;
    if (share == 0) return;
    _db.Prepare("UPDATE jackpot SET pool = ?1 WHERE id = 1").Bind(1, SaturatingAdd(state.Pool, share)).Run();
}

// Grows in proportion to the price: with a probability of 0.01 and a cheapest box of 100, a box of
// 300 has a chance of 0.03.
double Jackpot::Chance(std::int64_t price) const {
    std::int64_t cheapest = _content.CheapestLootboxPrice();
    if (price <= 0 || cheapest <= 0) return 0;
    return std::clamp(_content.Jackpot.Probability * static_cast<double>(price) / static_cast<double>(cheapest), 0.0, 1.0);
}

std::int64_t Jackpot::Draw(std::int64_t price, const Player& player, std::int64_t nowSeconds) {
    double chance = Chance(price);
    // Returns before the state is loaded, so a box without a chance uses up no draw.
    if (chance <= 0) return 0;
    State state = Load();
    // 53 random bits as a fraction in [0, 1).
    double roll = static_cast<double>(NextDraw(state.Draw) >> 11) * 0x1.0p-53;
    bool won = roll < chance && state.Pool > 0;
    std::int64_t reward = won ? state.Pool : 0;
    // The advanced state is saved on a loss too; otherwise the next draw would repeat the same
    // roll. A win resets the pool, which is why the reward was copied out above.
    _db.Prepare("UPDATE jackpot SET draw_state = ?1, pool = ?2, win_date = CASE WHEN ?3 THEN ?4 ELSE win_date END WHERE id = 1")
        .Bind(1, std::bit_cast<std::int64_t>(state.Draw))
        .Bind(2, won ? std::max<std::int64_t>(0, _content.Jackpot.StartPool) : state.Pool)
        .Bind(3, std::int64_t{won})
        .Bind(4, nowSeconds)
        .Run();
    if (won) {
        _db.Prepare("INSERT INTO jackpot_winners (player_id, nick, status_id, reward, won_at) VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, player.Id)
            .Bind(2, player.Nick)
            .Bind(3, std::int64_t{player.StatusId})
            .Bind(4, reward)
            .Bind(5, nowSeconds)
            .Run();
    }
    return reward;
}

GetJackpotPoolReply Jackpot::Pool() {
    GetJackpotPoolReply reply;
    // Load comes first so that the row is started before the reply is built.
    reply.Pool = Load().Pool;
    Statement query = _db.Prepare("SELECT win_date FROM jackpot WHERE id = 1");
    query.Step();
    reply.WinDate = query.Int(0);
    return reply;
}

GetJackpotWinnersInfoReply Jackpot::Winners() {
    GetJackpotWinnersInfoReply reply;
    Statement query = _db.Prepare(
        "SELECT player_id, reward, won_at, nick, status_id FROM jackpot_winners ORDER BY id DESC LIMIT ?1");
    // SQLite reads a negative LIMIT as no limit, so a negative quantity is turned into 0.
    query.Bind(1, std::int64_t{std::max(0, _content.Jackpot.WinnersQuantity)});
    while (query.Step()) {
        Winner winner;
        winner.UserId = static_cast<std::int32_t>(std::clamp<std::int64_t>(query.Int(0), INT32_MIN, INT32_MAX));
        winner.Reward = query.Int(1);
        winner.Windate = query.Int(2);
        winner.Nick = query.Text(3);
        winner.StatusId = static_cast<std::int32_t>(query.Int(4));
        reply.Winners.push_back(std::move(winner));
    }
    // The client lists the last element first.
    std::reverse(reply.Winners.begin(), reply.Winners.end());
    return reply;
}

}  // namespace tindrel::localbackend
