/*
 * Serves the store catalogue from two lists, products and currency packs, that hold rows for
 * several platforms. The key and id look-ups and the two list getters pass over rows of other
 * platforms, while GetNearestItem weighs every pack. Results are copies, so they outlive the
 * table.
 */
#include "foundation/content/offers/InAppDatabase.h"

#include <algorithm>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

namespace {

// The catalogue serves the rows of the store the game is built for.
constexpr PlatformSocial ServedPlatform = PlatformSocial::Android;

// Works for both row types because each has a Platform field; table order is kept, and no matching
// row gives an empty list.
template <class Row>
std::vector<Row> Served(const std::vector<Row>& rows) {
    std::vector<Row> served;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(served),
                 [](const Row& row) { return row.Platform == ServedPlatform; });
    return served;
}

}  // namespace

std::string InAppDatabase::GetProductIdByKey(const std::string& key) const {
    const auto it = std::find_if(_products.begin(), _products.end(), [&](const InAppProduct& p) {
        // The platform is part of the match because a key may occur once per platform; by key
        // alone, another store's id could come back.
        return p.Platform == ServedPlatform && p.ProductKey == key;
    });
    if (it == _products.end()) ThrowContentMiss("[InAppDatabase] Product with key: " + key + " not found");
    return it->ProductId;
}

std::string InAppDatabase::GetProductKeyById(const std::string& id) const {
    const auto it = std::find_if(_products.begin(), _products.end(), [&](const InAppProduct& p) {
        return p.Platform == ServedPlatform && p.ProductId == id;
    });
    if (it == _products.end()) ThrowContentMiss("[InAppDatabase] Product with id: " + id + " not found");
    return it->ProductKey;
}

std::vector<InAppItem> InAppDatabase::GetItems() const { return Served(_inappItems); }

std::vector<InAppProduct> InAppDatabase::Get() const { return Served(_products); }

std::optional<InAppItem> InAppDatabase::GetNearestItem(int64_t value) const {
    const InAppItem* nearest = nullptr;
    const InAppItem* largest = nullptr;
    // One pass tracks both candidates. With rewards 100, 500 and 1000, a value of 300 gives 500, a
    // value of 500 gives 1000 because the reward must be strictly greater, and 2000 falls back to
    // 1000.
    for (const InAppItem& item : _inappItems) {
        // The strict comparison keeps the earlier of two equal rewards.
        if (item.Reward > value && (nearest == nullptr || item.Reward < nearest->Reward)) nearest = &item;
        if (item.Reward > 0 && (largest == nullptr || item.Reward > largest->Reward)) largest = &item;
    }
    if (nearest != nullptr) return *nearest;
    if (largest != nullptr) return *largest;
    return std::nullopt;
}

std::shared_ptr<InAppDatabase> InAppDatabase::ReadJson(std::string_view text) { return ReadTable<InAppDatabase>(text); }

}  // namespace tindrel
