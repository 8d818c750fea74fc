#pragma once

#include <string>
#include <utility>

#include "foundation/currency/ECurrencyType.h"

namespace tindrel {

// A configured price as content tables hold it; the text becomes a Currency
// amount (ParseBigInteger) where the price is used.
struct CurrencyStringVo {
    ECurrencyType Type = ECurrencyType::Soft;
    std::string Value;

    CurrencyStringVo() = default;
    CurrencyStringVo(ECurrencyType type, std::string value) : Type(type), Value(std::move(value)) {}
};

}  // namespace tindrel
