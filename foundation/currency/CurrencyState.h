#pragma once

#include <string>

#include "foundation/currency/ECurrencyType.h"

namespace tindrel::Serialization::Models {

// Saved form of a Currency: the amount as decimal text, so it survives any size.
struct CurrencyState {
    ECurrencyType Type = ECurrencyType::Soft;
    std::string Value;
};

}  // namespace tindrel::Serialization::Models
