/*
 * Answers the card, lootbox and jackpot requests from the player's rows and the content pack. The
 * pack says which cards and boxes exist, what they cost and what they drop; the tables say what
 * the player has. Methods that spend something first validate the request, then take the price
 * with an UPDATE that also checks the balance, and grant the result last. They rely on the
 * caller's transaction to undo earlier writes when a later step fails. The jackpot itself is left
 * to Jackpot, created for each call.
 */
#include "local-backend/service/CardRequests.h"

#include <algorithm>
#include <vector>

#include "local-backend/service/Jackpot.h"
#include "webapi/records/GetCardsReply.h"
#include "webapi/records/GetLootboxesInfoReply.h"
#include "webapi/records/GetUsualLootboxUpdateAtReply.h"
#include "webapi/records/OpenLootboxReply.h"
#include "webapi/requests/CardUpgrade.h"
#include "webapi/requests/Lootbox.h"

namespace tindrel::localbackend {

using Code = ValtorApiErrorCode;

// A player without cards gets an empty list and success. Stored integers are 64-bit and the
// reply's are 32-bit, hence the clamping.
Outcome CardRequests::Cards() {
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

// Raises one card by one level for science. The card's experience is a threshold and is not spent:
// the final UPDATE changes the level alone.
Outcome CardRequests::UpgradeCard() {
    auto request = Read<CardUpgrade>();
    if (request.CardId <= 0) return Fail(Code::NoCardId);
    const CardKind* kind = _content.FindCard(request.CardId);
    if (kind == nullptr) return Fail(Code::CardInfoNotFound);
    Statement query = _db.Prepare("SELECT level, experience FROM cards WHERE player_id = ?1 AND card_id = ?2");
    query.Bind(1, Me().Id).Bind(2, std::int64_t{request.CardId});
    if (!query.Step()) return Fail(Code::UsersCardNotFound);
    std::int64_t level = query.Int(0);
    std::int64_t experience = query.Int(1);
    // Tested before the level comparison, which would otherwise report a card without a valid
    // maximum as already being at it.
    if (kind->MaxLevel <= 0) return Fail(Code::CardMaxLevelNotFound);
    if (level >= kind->MaxLevel) return Fail(Code::CardAlreadyAtMaxLevel);
    // Costs are keyed by the level being reached: a card at level 3 looks up entry 4.
    auto cost = _content.CardLevels.find(static_cast<std::int32_t>(level + 1));
    if (cost == _content.CardLevels.end()) return Fail(Code::CardUpgradeInfoNotFound);
    auto science = cost->second.ScienceByRarity.find(kind->Rarity);
    if (science == cost->second.ScienceByRarity.end()) return Fail(Code::RequiredScienceNotFound);
    if (experience < cost->second.Experience) return Fail(Code::NotEnoughCardExperience);
    // Check and debit are one statement, so the balance cannot go below zero: with 40 science and
    // a price of 50 no row matches, and the count of changed rows below is 0.
    Statement debit = _db.Prepare("UPDATE players SET science = science - ?1 WHERE id = ?2 AND science >= ?1");
    debit.Bind(1, science->second).Bind(2, Me().Id).Run();
    // Must directly follow the debit, as the next UPDATE would replace the count.
    if (_db.Changes() != 1) return Fail(Code::NotEnoughScience);
    _db.Prepare("UPDATE cards SET level = level + 1 WHERE player_id = ?1 AND card_id = ?2")
        .Bind(1, Me().Id)
        .Bind(2, std::int64_t{request.CardId})
        .Run();
    // There is no reply record to send, so success goes back as a bare code.
    return Fail(Code::Success);
}

// Walks the pack's kinds rather than the player's rows, so a box the player never had is listed
// with zeros, and a row whose kind is no longer in the pack is left out. Free boxes report their
// openings and last time, the others the number owned.
Outcome CardRequests::LootboxesInfo() {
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

// Takes the box first, by cooldown or by count, then draws science, hard currency, cards and the
// jackpot, and credits the balances at the end.
Outcome CardRequests::OpenLootbox() {
    auto request = Read<Lootbox>();
    if (request.LootboxId <= 0) return Fail(Code::NoLootboxId);
    const LootboxKind* kind = _content.FindLootbox(request.LootboxId);
    if (kind == nullptr) return Fail(Code::InvalidLootboxId);
    if (kind->IsFree()) {
        Statement last = _db.Prepare("SELECT last_open_at FROM lootboxes WHERE player_id = ?1 AND lootbox_id = ?2");
        last.Bind(1, Me().Id).Bind(2, std::int64_t{kind->Id});
        // A stored time of 0 counts as never opened. With a last opening at 1000000 and a cooldown
        // of 60000, opening is refused up to 1059999 and allowed from 1060000.
        if (last.Step() && last.Int(0) != 0 && _now < last.Int(0) + kind->Cooldown) {
            return Fail(Code::LootboxIsOnCooldown);
        }
        // The first opening inserts the row with a count of 1; later ones hit the conflict and add
        // to it.
        _db.Prepare(
               "INSERT INTO lootboxes (player_id, lootbox_id, opened, last_open_at) VALUES (?1, ?2, 1, ?3) "
               "ON CONFLICT (player_id, lootbox_id) DO UPDATE SET opened = opened + 1, last_open_at = excluded.last_open_at")
            .Bind(1, Me().Id)
            .Bind(2, std::int64_t{kind->Id})
            .Bind(3, _now)
            .Run();
    } else {
        // A missing row and a count of 0 both change nothing, and both are reported as not enough
        // boxes.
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
    // Also covers an empty reward list, for which back() below would be undefined.
    if (total > 0) {
        double pick = std::uniform_real_distribution<double>(0.0, total)(_random);
        // Fallback for rounding: if the subtractions leave pick at zero or slightly above, the
        // last amount stands.
        reply.HardReward = kind->HardRewards.back().Amount;
        // With weights 1 and 3 the total is 4; a pick of 2.5 becomes 1.5 after the first and -1.5
        // after the second, so the second amount is given. The strict comparison keeps an entry of
        // weight 0 from being chosen when pick is exactly 0.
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
        // Without this, a rarity that has no cards would ask for an index between 0 and -1.
        if (candidates.empty()) continue;
        // With 2 obligatory and 3 additional drops, the count ends between 2 and 5.
        std::int32_t count = drop.Obligatory;
        for (std::int32_t i = 0; i < drop.Additional; ++i) count += Chance(drop.AdditionalChance) ? 1 : 0;
        for (std::int32_t i = 0; i < count; ++i) {
            // Cards are drawn with replacement, so the same card can appear in several rewards,
            // each adding its own experience.
            const CardKind* card = candidates[static_cast<std::size_t>(Uniform(0, static_cast<std::int64_t>(candidates.size()) - 1))];
            CardReward reward;
            reward.id = card->Id;
            reward.amount = ClampToInt32(Uniform(drop.DropMin, drop.DropMax));
            AddCardExperience(reward.id, reward.amount);
            reply.CardRewards.push_back(reward);
        }
    }
    // The jackpot keeps its times in seconds, hence the division of the millisecond clock. The
    // nick and membership go along to be stored with a win.
    reply.JackpotReward = Jackpot(_db, _content, _random)
                              .Draw(kind->Price, {Me().Id, Me().Nick, Me().Membership}, _now / 1000);
    CreditScience(reply.ScienceReward);
    CreditHard(reply.HardReward);
    // The client shows the jackpot won but leaves crediting it to the server.
    CreditHard(reply.JackpotReward);
    return Ok(reply);
}

Outcome CardRequests::LootboxUpdateAt() {
    GetUsualLootboxUpdateAtReply reply;
    reply.UpdateAt = NextMidnight();
    return Ok(reply);
}

// Asking for the pool can write: the first use of the jackpot stores its starting pool and draw
// state.
Outcome CardRequests::JackpotPool() { return Ok(Jackpot(_db, _content, _random).Pool()); }

Outcome CardRequests::JackpotWinners() { return Ok(Jackpot(_db, _content, _random).Winners()); }

}  // namespace tindrel::localbackend
