/*
 * Owns the bonus rows of the statuses and serves them by id or type. They are filled through
 * JsonFields and have no setter, so a returned reference holds for as long as the table object.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/skills/IStatusGameplayBonusesDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The status bonuses table, read from its JSON.
class StatusGameplayBonusesDatabase final : public IStatusGameplayBonusesDatabase {
public:
    static constexpr std::string_view TableName = "status_gameplay_bonuses_config";
    static std::shared_ptr<StatusGameplayBonusesDatabase> ReadJson(std::string_view text);

    const StatusGameplayBonusVo& GetById(int32_t id) const override;
    const StatusGameplayBonusVo& GetByType(StatusType type) const override;

    // The whole list in table order, without a copy.
    const std::vector<StatusGameplayBonusVo>& BonusModels() const { return _bonusModels; }

    // The key keeps its leading underscore because the table's text is matched against it;
    // changing it here would stop existing content from filling the list.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_bonusModels", &StatusGameplayBonusesDatabase::_bonusModels));
    }

private:
    std::vector<StatusGameplayBonusVo> _bonusModels;
};

}  // namespace tindrel
