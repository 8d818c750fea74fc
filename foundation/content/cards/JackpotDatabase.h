/*
 * Holds a single jackpot record filled from JSON and hands it out by const reference, with no
 * setter to replace it later.
 */
#pragma once

#include <memory>
#include <string_view>

#include "foundation/content/cards/IJackpotDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The jackpot table, read from its JSON.
class JackpotDatabase final : public IJackpotDatabase {
public:
    static constexpr std::string_view TableName = "jackpot_config";
    static std::shared_ptr<JackpotDatabase> ReadJson(std::string_view text);

    const JackpotVo& GetJackpotVo() const override { return _jackpotVo; }

    // The key is a string apart from the member's name, so renaming the member must leave it
    // unchanged.
    static constexpr auto JsonFields() { return json::Fields(json::Field("_jackpotVo", &JackpotDatabase::_jackpotVo)); }

private:
    JackpotVo _jackpotVo;
};

}  // namespace tindrel
