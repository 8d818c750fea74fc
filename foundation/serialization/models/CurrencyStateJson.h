/*
 * Teaches the JSON layer to save and load one currency entry. Reading first checks that the node
 * is an object, then fills the target in place.
 */
#pragma once

#include "foundation/currency/CurrencyState.h"
#include "platform/json/Codec.h"

// The saved currency's JSON form: "Type" (integer) then "Value" (decimal text).
namespace tindrel::json {

template <>
struct Codec<Serialization::Models::CurrencyState> {
    static Json Write(const Serialization::Models::CurrencyState& state) {
        Json out = Json::object();
        // The enum is saved as its number, so renumbering it would change the meaning of existing
        // saves.
        out["Type"] = static_cast<int32_t>(state.Type);
        out["Value"] = state.Value;
        return out;
    }

    static void Read(const Json& node, Serialization::Models::CurrencyState& target, ReadContext& context) {
        if (!node.is_object()) context.FailKind("an object", node);
        ReadMember(node, "Type", target.Type, context);
        ReadMember(node, "Value", target.Value, context);
    }
};

}  // namespace tindrel::json
