#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "local-backend/content/ContentPack.h"
#include "local-backend/store/Database.h"
#include "webapi/records/GetJackpotPoolReply.h"
#include "webapi/records/GetJackpotWinnersInfoReply.h"

namespace tindrel::localbackend {

// The jackpot shared by every player, after the content pack's jackpot table:
// the pool starts at StartPool and takes PurchasePercent of the price of every
// lootbox bought; each opening of a paid lootbox wins it with the chance
// Probability × price / the cheapest paid price. A win pays the whole pool,
// which starts again at StartPool. The draws come from a generator whose state
// is kept in the database, so a run is reproducible from its file and a
// restart continues the sequence. Each call works inside the caller's transaction.
class Jackpot {
public:
    // `seeds` gives the generator's first state when the jackpot starts.
    Jackpot(Database& db, const ContentPack& content, std::mt19937_64& seeds)
        : _db(db), _content(content), _seeds(seeds) {}

    void AddPurchase(std::int64_t price);

    struct Player {
        std::int64_t Id = 0;
        std::string Nick;
        std::int32_t StatusId = 0;
    };
    // One draw for opening a lootbox of `price`: the amount won, 0 for none.
    // A win is recorded with the winner and `nowSeconds`; the caller credits it.
    std::int64_t Draw(std::int64_t price, const Player& player, std::int64_t nowSeconds);

    GetJackpotPoolReply Pool();
    // The latest WinnersQuantity winners, oldest first.
    GetJackpotWinnersInfoReply Winners();

    // The chance of winning with one opening of a lootbox of `price`, in [0, 1].
    double Chance(std::int64_t price) const;

private:
    struct State {
        std::int64_t Pool = 0;
        std::uint64_t Draw = 0;
    };
    State Load();

    Database& _db;
    const ContentPack& _content;
    std::mt19937_64& _seeds;
};

}  // namespace tindrel::localbackend
