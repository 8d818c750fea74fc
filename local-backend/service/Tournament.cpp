/*
 * Runs one tournament at a time, where the open one is the row whose closed_at is null. CloseEnded
 * drives the cycle: it opens a tournament if none is running, and once the end has passed it ranks
 * players by hard_spent, stores and pays the results, resets the spending and opens the next.
 * LastResults reads only the stored results, so later spending or a new nickname does not alter a
 * closed board.
 */
#include "local-backend/service/Tournament.h"

#include <string>

namespace tindrel::localbackend {

void Tournaments::Open(std::int64_t now) {
    // With a period of 604,800,000 and now at 1,000,000,000, the start is 604,800,000 and the end
    // 1,209,600,000. After a long pause this opens the period holding now and skips those in
    // between.
    std::int64_t start = now - now % _rules.PeriodMilliseconds;
    _db.Prepare("INSERT INTO tournaments (started_at, ends_at) VALUES (?1, ?2)")
        .Bind(1, start)
        .Bind(2, start + _rules.PeriodMilliseconds)
        .Run();
}

bool Tournaments::CloseEnded(std::int64_t now) {
    Statement running = _db.Prepare("SELECT id, ends_at FROM tournaments WHERE closed_at IS NULL");
    if (!running.Step()) {
        Open(now);
        return false;
    }
    if (now < running.Int(1)) return false;
    const std::int64_t id = running.Int(0);

    // Summed here, saturating, as SQL's SUM would fail the request on an overflow.
    std::int64_t total = 0;
    Statement spent = _db.Prepare("SELECT hard_spent FROM players WHERE hard_spent > 0");
    while (spent.Step()) total = spent.Int(0) > INT64_MAX - total ? INT64_MAX : total + spent.Int(0);

    // Equal spending is ordered by id, so the lower id takes the better place and the order is
    // repeatable.
    Statement board = _db.Prepare(
        "SELECT id, nick, hard_spent FROM players WHERE hard_spent > 0 ORDER BY hard_spent DESC, id LIMIT ?1");
    board.Bind(1, std::int64_t{_rules.TopSize});
    std::size_t place = 0;
    while (board.Step()) {
        std::int64_t reward = Reward(place, total);
        // Reward takes an index from zero, while the stored place counts from one.
        ++place;
        _db.Prepare(
               "INSERT INTO tournament_results (tournament_id, place, player_id, nickname, score, reward) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, id)
            .Bind(2, static_cast<std::int64_t>(place))
            .Bind(3, board.Int(0))
            .Bind(4, board.Text(1))
            .Bind(5, board.Int(2))
            .Bind(6, reward)
            .Run();
        // Saturating: the balance is first lowered to leave room for the reward, so the sum stops
        // at INT64_MAX.
        _db.Prepare("UPDATE players SET hard = MIN(hard, ?1 - ?2) + ?2 WHERE id = ?3")
            .Bind(1, INT64_MAX)
            .Bind(2, reward)
            .Bind(3, board.Int(0))
            .Run();
    }
    _db.Prepare("UPDATE tournaments SET closed_at = ?1, total = ?2 WHERE id = ?3").Bind(1, now).Bind(2, total).Bind(3, id).Run();
    // Must come after the total and the board are read, as both are taken from hard_spent.
    _db.Execute("UPDATE players SET hard_spent = 0 WHERE hard_spent <> 0");
    Open(now);
    return true;
}

std::int64_t Tournaments::RunningEnd() {
    Statement running = _db.Prepare("SELECT ends_at FROM tournaments WHERE closed_at IS NULL");
    return running.Step() ? running.Int(0) : 0;
}

PreviousTournamentStatsReply Tournaments::LastResults() {
    PreviousTournamentStatsReply reply;
    Statement last = _db.Prepare("SELECT id, total FROM tournaments WHERE closed_at IS NOT NULL ORDER BY id DESC LIMIT 1");
    if (!last.Step()) return reply;
    reply.Total = last.Int(1);
    Statement rows = _db.Prepare(
        "SELECT place, nickname, score, reward FROM tournament_results WHERE tournament_id = ?1 ORDER BY place");
    rows.Bind(1, last.Int(0));
    while (rows.Step()) {
        PreviousTournamentEntry entry;
        entry.Place = static_cast<std::int32_t>(rows.Int(0));
        entry.Nickname = rows.Text(1);
        entry.Score = rows.Int(2);
        // Plain digits: the client reads the amount before any space.
        entry.Reward = std::to_string(rows.Int(3));
        reply.Top.push_back(std::move(entry));
    }
    return reply;
}

std::int64_t Tournaments::Reward(std::size_t placeIndex, std::int64_t total) const {
    if (placeIndex >= _rules.RewardPercentages.size() || total <= 0) return 0;
    std::int64_t percent = _rules.RewardPercentages[placeIndex];
    if (percent <= 0) return 0;
    // Splitting the total keeps the product small without losing the rounding. For 250 at 30
    // percent, 2 * 30 gives 60 and 50 * 30 / 100 gives 15, so 75.
    return total / 100 * percent + total % 100 * percent / 100;
}

}  // namespace tindrel::localbackend
