/*
 * Owns the aura rows, which can be replaced whole or have one maximum changed after loading. A
 * replacement drops maxima set earlier, so SetMaxAmount has to come after SetAuras for its value
 * to last.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/economy/IAuraDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The aura table, read from its JSON.
class AuraDatabase final : public IAuraDatabase {
public:
    static constexpr std::string_view TableName = "auras_config";
    static std::shared_ptr<AuraDatabase> ReadJson(std::string_view text);

    void SetAuras(std::vector<AuraVo> auras) override { _array = std::move(auras); }
    const AuraVo& Get(AuraType type) const override;
    void SetMaxAmount(AuraType type, int64_t amount) override;

    const std::vector<AuraVo>& Auras() const { return _array; }

    static constexpr auto JsonFields() { return json::Fields(json::Field("_array", &AuraDatabase::_array)); }

private:
    // Gives the stored row for writing, never null: a miss throws instead.
    AuraVo* Find(AuraType type);

    std::vector<AuraVo> _array;
};

}  // namespace tindrel
