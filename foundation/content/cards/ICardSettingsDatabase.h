#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/CardSettingsVo.h"

namespace tindrel {

// The card settings rows: every card there is.
class ICardSettingsDatabase {
public:
    virtual ~ICardSettingsDatabase() = default;

    virtual const std::vector<CardSettingsVo>& CardSettingsVos() const = 0;
    // Replaces the rows, as downloaded card settings do at loading.
    virtual void SetCardSettingsVos(std::vector<CardSettingsVo> rows) = 0;
    virtual const CardSettingsVo& Get(int32_t id) const = 0;
};

}  // namespace tindrel
