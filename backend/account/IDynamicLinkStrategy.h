#pragma once

#include <string>

#include "backend/account/DynamicLinkDataVo.h"

namespace tindrel {

// Handles the dynamic links of one type.
class IDynamicLinkStrategy {
public:
    virtual ~IDynamicLinkStrategy() = default;
    virtual EDynamicLinkDataType Type() const = 0;
    virtual void Handle(const std::string& data) = 0;
};

}  // namespace tindrel
