/*
 * Gives read access to the science packs: the whole list, or one pack found by its key, its price
 * or the science it gives, each as a reference rather than a copy.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/ScienceExchangeVo.h"

namespace tindrel {

// Science packs bought with the platform currency.
class IScienceExchangeDatabase {
public:
    virtual ~IScienceExchangeDatabase() = default;

    virtual const std::vector<ScienceExchangeVo>& GetScienceExchanges() const = 0;
    virtual const ScienceExchangeVo& GetByName(const std::string& key) const = 0;
    virtual const ScienceExchangeVo& GetByValtor(int32_t price) const = 0;
    virtual const ScienceExchangeVo& GetByScience(int32_t science) const = 0;
};

}  // namespace tindrel
