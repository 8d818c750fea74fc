/*
 * Checks how a model row turns its list of text prices into a typed amount. GetPrice looks for the
 * first entry of the asked type, parses its text, and gives zero if there is no such entry. Bad
 * text fails when that entry is asked for, not when the list is set.
 */
#include "foundation/items/ItemVo.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Exceptions.h"

namespace tindrel {
namespace {

TEST(ItemVoTest, GetPriceTakesTheFirstEntryOfTheTypeOrZero) {
    struct Case {
        const char* name;
        std::vector<CurrencyStringVo> prices;
        ECurrencyType type;
        const char* expected;
    };
    // Entries of one type are not summed and the later one does not win: 100 then 200 gives 100.
    const Case cases[] = {
        {"only soft, asked hard", {{ECurrencyType::Soft, "100"}}, ECurrencyType::Hard, "0"},
        {"soft twice", {{ECurrencyType::Soft, "100"}, {ECurrencyType::Soft, "200"}}, ECurrencyType::Soft, "100"},
        {"after another type", {{ECurrencyType::Soft, "100"}, {ECurrencyType::Hard, "7"}}, ECurrencyType::Hard, "7"},
        {"no prices", {}, ECurrencyType::Science, "0"},
        {"beyond 64 bits", {{ECurrencyType::Soft, "12345678901234567890123"}}, ECurrencyType::Soft,
         "12345678901234567890123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemVo row;
        row.Prices = c.prices;
        const Currency price = row.GetPrice(c.type);
        // The zero for a missing price carries the asked type too, so it can be compared with
        // other amounts of that type.
        EXPECT_EQ(price.Type, c.type);
        EXPECT_EQ(price.Value.get_str(), c.expected);
    }
}

TEST(ItemVoTest, GetPriceFailsOnAPriceThatIsNotAnInteger) {
    ItemVo row;
    row.Prices = {{ECurrencyType::Hard, "ten"}, {ECurrencyType::Soft, "5"}};
    EXPECT_THROW(row.GetPrice(ECurrencyType::Hard), core::FormatException);
    // The bad Hard entry stands first in the list but does not block the Soft price, because
    // entries of other types are not parsed.
    EXPECT_EQ(row.GetPrice(ECurrencyType::Soft).Value, 5);
}

}  // namespace
}  // namespace tindrel
