/*
 * Builds the small item objects that the item tests share. A test makes a model row first, then
 * units that point to it, while boxes take just the model's id. Defaults cover what a test does
 * not care about, so the uid and model id stand out in the calls.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/items/Box.h"
#include "foundation/items/ItemVo.h"
#include "foundation/items/Unit.h"
#include "foundation/numbers/BigDecimal.h"

namespace tindrel::testing {

// Takes text so that the decimal count is exact: "1.50" keeps two decimals.
inline BigDecimal D(const char* text) { return BigDecimal::Parse(text); }

// A unit level with speed `speed` and profit `profit`.
inline std::shared_ptr<const ItemVo> Model(int id, int level = 1, const char* speed = "2", const char* profit = "10",
                                           std::vector<CurrencyStringVo> prices = {}) {
    auto model = std::make_shared<ItemVo>();
    model->Name = "cat" + std::to_string(level);
    model->Id = id;
    model->Level = level;
    // Only the amount is given, so the operation's value equals it: speed "2" reads as 2.
    model->Parameters.Speed = Operation(D(speed));
    model->Parameters.Profit = Operation(D(profit));
    model->Prices = std::move(prices);
    model->UpgradeLevel = level;
    return model;
}

inline std::shared_ptr<Unit> MakeUnit(int uid, std::shared_ptr<const ItemVo> model, bool boosted = false) {
    // Units made from the same pointer share one model. A null model is passed on, and Unit's
    // constructor refuses it.
    return std::make_shared<Unit>(Uid(uid), std::move(model), boosted);
}

inline std::shared_ptr<Box> MakeBox(int uid, int unitModelId = 1, BoxType type = BoxType::Simple) {
    return std::make_shared<Box>(Uid(uid), unitModelId, type);
}

}  // namespace tindrel::testing
