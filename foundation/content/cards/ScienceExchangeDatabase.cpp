/*
 * Looks a science pack up by one of three fields, scanning the rows in table order. The match is
 * exact and the first row wins, so when two packs share a price or a science amount only the
 * earlier one can be found by it. A miss fails with the searched value in the message.
 */
#include "foundation/content/cards/ScienceExchangeDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

// The name is compared with Key, upper and lower case included.
const ScienceExchangeVo& ScienceExchangeDatabase::GetByName(const std::string& key) const {
    const ScienceExchangeVo* row = FindFirst(_scienceExchangeVos, [&](const ScienceExchangeVo& r) { return r.Key == key; });
    if (row == nullptr) ThrowContentMiss("[ScienceExchangeDatabase] Not found settings with name:" + key);
    return *row;
}

const ScienceExchangeVo& ScienceExchangeDatabase::GetByValtor(int32_t price) const {
    const ScienceExchangeVo* row =
        FindFirst(_scienceExchangeVos, [&](const ScienceExchangeVo& r) { return r.Price == price; });
    if (row == nullptr) {
        ThrowContentMiss(
            core::Format("[{0}] Not found settings with valtor quantity:{1}", {"ScienceExchangeDatabase", price}));
    }
    return *row;
}

// There is no rounding to the nearest pack: with packs of 100 and 200, asking for 150 fails.
const ScienceExchangeVo& ScienceExchangeDatabase::GetByScience(int32_t science) const {
    const ScienceExchangeVo* row =
        FindFirst(_scienceExchangeVos, [&](const ScienceExchangeVo& r) { return r.ScienceReward == science; });
    if (row == nullptr) {
        ThrowContentMiss(
            core::Format("[{0}] Not found settings with science quantity:{1}", {"ScienceExchangeDatabase", science}));
    }
    return *row;
}

std::shared_ptr<ScienceExchangeDatabase> ScienceExchangeDatabase::ReadJson(std::string_view text) {
    return ReadTable<ScienceExchangeDatabase>(text);
}

}  // namespace tindrel
