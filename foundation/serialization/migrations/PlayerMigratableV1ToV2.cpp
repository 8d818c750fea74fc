/*
 * Takes a version 1 player document as JSON text and returns it as version 2 text. The text is
 * read into the old model, its members are carried over to the new one, and that is written out
 * again. The earnings total may be null, an integer, a float or a string; WholeEarnings brings
 * each form to whole decimal text and throws a FormatException for the rest, so no half-converted
 * document is returned.
 */
#include "foundation/serialization/migrations/PlayerMigratableV1ToV2.h"

#include <gmpxx.h>

#include <cmath>

#include "foundation/numbers/BigIntegerText.h"
#include "foundation/serialization/migrations/EarningsText.h"
#include "foundation/serialization/migrations/OldDocumentModels.h"
#include "platform/core/Exceptions.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

namespace {

using namespace Serialization::Migrations;

// The first builds wrote total earnings as a decimal number. Earnings are whole
// coins and the current document reads them as an integer, so any fraction is
// cut off; an absent value counts as zero.
std::string WholeEarnings(const json::Json& value) {
    if (value.is_null()) return "0";
    if (value.is_number_integer()) {
        // Unsigned values are read apart, since one above 9223372036854775807 does not fit
        // int64_t.
        return value.is_number_unsigned() ? std::to_string(value.get<uint64_t>()) : std::to_string(value.get<int64_t>());
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // GMP integers have no infinity or NaN, so these must be refused before the conversion
        // below.
        if (!std::isfinite(number)) throw core::FormatException("[PlayerMigratableV1ToV2] TotalSoftCurrency is not a number");
        // Cuts toward zero, so 1234.9 gives 1234. The big integer keeps totals beyond 64 bits,
        // such as 1e20.
        return ToDecimalString(mpz_class(std::trunc(number)));
    }
    if (value.is_string()) {
        if (auto whole = WholeEarningsText(value.get_ref<const std::string&>())) return *whole;
    }
    throw core::FormatException("[PlayerMigratableV1ToV2] TotalSoftCurrency is not a number");
}

}  // namespace

std::string PlayerMigratableV1ToV2::Migrate(const std::string& json) {
    PlayerMigratableV1Model old;
    json::FromText(json, old);

    PlayerMigratableV2Model next;
    next.TotalSoftCurrency = WholeEarnings(old.TotalSoftCurrency);
    next.MaxUnitLevel = old.MaxUnitLevel;
    next.Level = old.Level;
    next.BuyedPlaces = old.BuyedPlaces;
    next.Experience = old.Experience;
    next.Auras = old.Auras;
    next.Hangars = old.Hangars;
    next.Currencies = old.Currencies;
    next.WorkingUnits = old.WorkingUnits;
    next.Units = old.Units;
    next.BuyedItems.reserve(old.BuyedItems.size());
    for (const BuyedItemState& item : old.BuyedItems) next.BuyedItems.push_back({item.Id, item.Count});
    next.Version = 2;
    return json::ToText(next);
}

}  // namespace tindrel
