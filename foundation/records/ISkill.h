#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/ESkillStrategy.h"
#include "foundation/records/ParameterVo.h"

namespace tindrel {

// What a skill row tells its readers: which skill and level, how it acts and which
// parameter deltas it carries.
class ISkill {
public:
    virtual ~ISkill() = default;

    virtual int32_t Id() const = 0;
    virtual int32_t Level() const = 0;
    virtual const std::string& Name() const = 0;
    virtual ESkillStrategy SkillStrategy() const = 0;
    virtual const std::vector<ParameterVo>& ParametersVo() const = 0;

protected:
    ISkill() = default;
    ISkill(const ISkill&) = default;
    ISkill& operator=(const ISkill&) = default;
};

}  // namespace tindrel
