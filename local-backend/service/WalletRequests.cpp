/*
 * Moves value between a player's hard currency, science and site balance, and sells products and
 * wheel spins. Each method checks the request and the content tables before it charges, and
 * credits only after the charge has succeeded. Charges through DebitHard count as tournament
 * spending, which the exchange to the site balance takes back. A refused debit throws, which also
 * undoes writes made earlier in the request.
 */
#include "local-backend/service/WalletRequests.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "local-backend/service/Jackpot.h"
#include "platform/json/JsonText.h"
#include "webapi/records/ExchangeHardToValtorReply.h"
#include "webapi/records/GetSiteBalanceReply.h"
#include "webapi/records/SpinReply.h"
#include "webapi/records/SpinStatsReply.h"
#include "webapi/requests/DepositFromSiteToGame.h"
#include "webapi/requests/ExchangeHardToValtor.h"
#include "webapi/requests/Product.h"
#include "webapi/requests/Spin.h"

namespace tindrel::localbackend {

using Code = ValtorApiErrorCode;

// An ad spin turns the simple wheel, the one the game shows it on, so it is
// drawn from the simple wheel's rewards; the ad kind only gives the daily limit.
Outcome WalletRequests::SpinWheel() {
    auto request = Read<Spin>();
    const SpinKind* spin = _content.FindSpin(static_cast<std::int32_t>(request.Type));
    if (spin == nullptr) return Fail(Code::InvalidSpinType);
    // spin keeps the price and daily limit of the requested kind, while wheel supplies the
    // rewards; they differ only for an ad spin.
    const SpinKind* wheel = spin;
    if (request.Type == ESpinType::Ads) {
        wheel = _content.FindSpin(static_cast<std::int32_t>(ESpinType::Hard));
        if (wheel == nullptr) return Fail(Code::InvalidSpinType);
    }
    // Checked before any payment, and the draw below relies on it when it calls back().
    if (wheel->Rewards.empty()) return Fail(Code::RewardsIsNull);
    if (request.Type == ESpinType::Ads) {
        const std::int64_t count = AdSpinsUsedToday();
        if (count >= spin->AdsMax) return Fail(Code::NoAdsSpinAvailable);
        // Storing the day with the count restarts the count by itself on a new day, when
        // AdSpinsUsedToday gives 0 and this writes 1.
        _db.Prepare("UPDATE players SET ad_spins_day = ?1, ad_spins_used = ?2 WHERE id = ?3")
            .Bind(1, Today())
            .Bind(2, count + 1)
            .Bind(3, Me().Id)
            .Run();
    } else {
        DebitHard(spin->Price, Code::CantDeditCurrency);
    }
    // Chances are weights and need not add up to 100; a negative one counts as zero here and in
    // the loop below.
    double total = 0;
    for (const SpinReward& reward : wheel->Rewards) total += std::max(0.0, reward.Chance);
    double pick = std::uniform_real_distribution<double>(0.0, total)(_random);
    const SpinReward* won = &wheel->Rewards.back();
    // Walks the weights until the pick is used up. With weights 50, 30 and 20, a pick of 65
    // becomes 15 and then -15, so the second reward wins. The last reward stands if rounding
    // leaves the pick at zero or above.
    for (const SpinReward& reward : wheel->Rewards) {
        pick -= std::max(0.0, reward.Chance);
        if (pick < 0) {
            won = &reward;
            break;
        }
    }
    // Currency rewards are the server's to credit; items and skills are the game's.
    if (won->RewardType == 1) CreditHard(won->Amount);
    // Other reward types change no balance here; the reply's key tells the game what was won.
    if (won->RewardType == 0) CreditScience(won->Amount);
    _db.Prepare("UPDATE players SET last_spin_at = ?1 WHERE id = ?2").Bind(1, _now).Bind(2, Me().Id).Run();
    SpinReply reply;
    reply.Key = won->Key;
    return Ok(reply);
}

std::int64_t WalletRequests::AdSpinsUsedToday() {
    Statement used = _db.Prepare("SELECT ad_spins_day, ad_spins_used FROM players WHERE id = ?1");
    used.Bind(1, Me().Id);
    used.Step();
    // A count stored on another day reads as zero, so nothing has to reset it at midnight.
    return used.Text(0) == Today() ? used.Int(1) : 0;
}

// The game counts the free spins left from the spins used today.
Outcome WalletRequests::SpinStats() {
    Statement last = _db.Prepare("SELECT last_spin_at FROM players WHERE id = ?1");
    last.Bind(1, Me().Id);
    last.Step();
    SpinStatsReply reply;
    reply.AdSpinsAmount = ClampToInt32(AdSpinsUsedToday());
    reply.LastSpinDate = last.Int(0);
    return Ok(reply);
}

Outcome WalletRequests::ExchangeHardToValtor() {
    // The qualified name is needed because inside this class the plain name means the method.
    auto request = Read<tindrel::ExchangeHardToValtor>();
    if (request.Hard < 1) return Fail(Code::HardCurrencyLessOne);
    // The platform pays out only to a confirmed address, as for a deposit.
    if (!Me().MailConfirmed) return Fail(Code::EmailNotVerified);
    DebitHard(request.Hard, Code::NoHardCurrency);
    // DebitHard has just added the amount to hard_spent, and this takes it off again, so an
    // exchange does not raise the tournament score. Exchanging 200 of 500 leaves 300 hard, 200
    // more on the site and hard_spent as it was.
    _db.Prepare("UPDATE players SET site_balance = site_balance + ?1, hard_spent = hard_spent - ?1 WHERE id = ?2")
        .Bind(1, std::int64_t{request.Hard})
        .Bind(2, Me().Id)
        .Run();
    ExchangeHardToValtorReply reply;
    reply.Balance = ClampToInt32(Me().Hard);
    return Ok(reply);
}

Outcome WalletRequests::Deposit() {
    auto request = Read<DepositFromSiteToGame>();
    // Zero gets its own code; negative amounts fall to the next check.
    if (request.Amount == 0) return Fail(Code::NoDepositAmount);
    if (request.Amount < 1) return Fail(Code::AmountLessThanOne);
    if (!Me().MailConfirmed) return Fail(Code::EmailNotVerified);
    if (request.Amount < _settings.DepositLowerLimit || request.Amount > _settings.DepositUpperLimit) {
        return Fail(Code::NotAllowed);
    }
    // Both balances move in one statement, guarded by the site balance, so neither can change
    // without the other. Me() keeps its old amounts, which the empty reply does not use.
    Statement update = _db.Prepare(
        "UPDATE players SET site_balance = site_balance - ?1, hard = hard + ?1 WHERE id = ?2 AND site_balance >= ?1");
    update.Bind(1, std::int64_t{request.Amount}).Bind(2, Me().Id).Run();
    if (_db.Changes() != 1) return Fail(Code::NotEnoughTokenOnBalance);
    return Fail(Code::Success);
}

// Prices come from the content tables, never from the request; the unit shop
// names its price in the parameter, which must be one of the table's.
Outcome WalletRequests::BuyProduct() {
    auto request = Read<Product>();
    switch (request.ProductType) {
        case EProductType::Science: {
            std::string key;
            try {
                json::Json parameter = json::Parse(request.PuchaseParam);
                // The type is tested before the key is read, so a JSON array or number is refused
                // as an invalid purchase.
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
            // The whole text must be a number, so "100x" is refused, and the number must be a
            // listed price, so the client cannot name a cheaper one.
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
            // Text that is not a number and a number that names no lootbox get different codes.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
                return Fail(Code::LootboxIdParseError);
            }
            const LootboxKind* kind = _content.FindLootbox(id);
            if (kind == nullptr) return Fail(Code::InvalidLootboxId);
            if (kind->IsFree()) return Fail(Code::InvalidPurchaseType);
            // Has to run before the stock is taken: it creates the player's row for this kind if
            // there is none and refills stock that has expired.
            RefreshStock(kind->Id, kind->MaxAvailable);
            // Moves one box from stock to owned, and matches no row when the stock is empty.
            Statement take = _db.Prepare(
                "UPDATE lootboxes SET stock = stock - 1, owned = owned + 1 WHERE player_id = ?1 AND lootbox_id = ?2 "
                "AND stock >= 1");
            take.Bind(1, Me().Id).Bind(2, std::int64_t{kind->Id}).Run();
            if (_db.Changes() != 1) return Fail(Code::UsersLootboxAmountIsNotEnough);
            // If the player cannot pay, the throw rolls back the box just taken. The jackpot is
            // reached only after a paid purchase.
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

Outcome WalletRequests::SiteBalance() {
    GetSiteBalanceReply reply;
    // The stored balance is 64-bit, so one too large for the reply shows as the largest 32-bit
    // value.
    reply.ValtorBalance = ClampToInt32(Me().SiteBalance);
    return Ok(reply);
}

}  // namespace tindrel::localbackend
