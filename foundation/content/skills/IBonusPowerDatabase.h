#pragma once

#include <vector>

#include "foundation/records/BonusPowerVo.h"

namespace tindrel {

// The strength of each bonus.
class IBonusPowerDatabase {
public:
    virtual ~IBonusPowerDatabase() = default;

    virtual const std::vector<BonusPowerVo>& BonusPowerVos() const = 0;
    virtual void SetBonusPowerVos(std::vector<BonusPowerVo> rows) = 0;
};

}  // namespace tindrel
