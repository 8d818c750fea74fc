#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/content/economy/UnitExperience.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The experience a merge gives at each unit level, read from its JSON.
class UnitExperienceDatabase {
public:
    static constexpr std::string_view TableName = "unit_experience_config";
    static std::shared_ptr<UnitExperienceDatabase> ReadJson(std::string_view text);

    // The experience of a merge of two units of the level.
    int64_t GetExperience(int32_t level) const;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_unitExperiences", &UnitExperienceDatabase::_unitExperiences));
    }

private:
    std::vector<UnitExperience> _unitExperiences;
};

}  // namespace tindrel
