#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/InAppItem.h"
#include "foundation/records/InAppProduct.h"

namespace tindrel {

// The store catalogue: the products the store sells and the hard-currency packs
// among them. The look-ups by key and id and the two lists serve the Android rows.
class IInAppDatabase {
public:
    virtual ~IInAppDatabase() = default;
    virtual std::string GetProductIdByKey(const std::string& key) const = 0;
    virtual std::string GetProductKeyById(const std::string& id) const = 0;
    virtual std::vector<InAppItem> GetItems() const = 0;
    virtual std::vector<InAppProduct> Get() const = 0;
    // The pack that best covers the amount, over the packs of every platform:
    // the smallest reward above it (the first of equals), else the first of the
    // largest rewards; none when no pack has a reward above 0.
    virtual std::optional<InAppItem> GetNearestItem(int64_t value) const = 0;
};

}  // namespace tindrel
