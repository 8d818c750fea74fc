#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/ESwitchableSkillType.h"
#include "foundation/records/SwitchableSkillsVo.h"

namespace tindrel {

// The rows of the skills the player can switch on and off. Rows are handed out
// by reference: the availability flag is set on them at run time.
class ISwitchableSkillsSettings {
public:
    virtual ~ISwitchableSkillsSettings() = default;

    virtual SwitchableSkillsVo& GetByType(ESwitchableSkillType type) = 0;
    virtual SwitchableSkillsVo& GetById(int32_t id) = 0;
    virtual ESwitchableSkillType GetTypeByKey(const std::string& key) const = 0;
    virtual ESwitchableSkillType GetTypeBySkill(int32_t skillId, int32_t skillLevel) const = 0;
};

}  // namespace tindrel
