#pragma once

#include <string>

#include "platform/ecs/Systems.h"

namespace tindrel::ecs {

// The program's group of systems: a systems list and nothing more. The name is
// accepted for the callers that give one and not kept.
class Feature : public Systems {
public:
    Feature() = default;
    explicit Feature(const std::string& /*name*/) {}
};

}  // namespace tindrel::ecs
