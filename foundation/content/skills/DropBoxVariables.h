#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// Boxes of one kind dropped onto the board.
struct DropBoxVariables {
    std::string BoxType;
    int32_t Amount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("BoxType", &DropBoxVariables::BoxType),
                            json::Field("Amount", &DropBoxVariables::Amount, json::AcceptText));
    }
};

}  // namespace tindrel
