/*
 * Checks the big-number texts of a player document and throws a JsonException naming the member at
 * fault, such as Currencies[2].Value for the third currency. The parsed numbers are discarded and
 * the document keeps its texts unchanged.
 */
#include "foundation/serialization/models/PlayerMigratable.h"

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/numbers/BigIntegerText.h"
#include "platform/json/JsonException.h"

namespace tindrel {

namespace {

void RequireWholeNumber(std::string_view text, std::string path) {
    mpz_class value;
    if (!TryParseBigInteger(text, value)) throw json::JsonException(std::move(path), "text is not a whole number");
}

}  // namespace

void PlayerMigratable::OnAfterRead() const {
    RequireWholeNumber(TotalEarningSoftCurrency, "TotalEarningSoftCurrency");
    for (std::size_t i = 0; i < Currencies.size(); ++i) {
        RequireWholeNumber(Currencies[i].Value, "Currencies[" + std::to_string(i) + "].Value");
    }
}

}  // namespace tindrel
