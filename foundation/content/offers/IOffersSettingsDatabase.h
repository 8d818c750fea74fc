#pragma once

#include <string>
#include <vector>

#include "foundation/offers/OfferSettingsVo.h"

namespace tindrel {

// The offers' settings.
class IOffersSettingsDatabase {
public:
    virtual ~IOffersSettingsDatabase() = default;

    // Named in the plural: a member may not share the row type's name.
    virtual const std::vector<tindrel::OfferSettingsVo>& OfferSettingsVos() const = 0;
    virtual void SetOfferSettingsVos(std::vector<tindrel::OfferSettingsVo> rows) = 0;
    virtual const tindrel::OfferSettingsVo& GetOfferByKey(const std::string& key) const = 0;
};

}  // namespace tindrel
