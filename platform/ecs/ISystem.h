#pragma once

namespace tindrel::ecs {

// Marker of everything a systems list can hold. The phase interfaces derive from it
// virtually, so one system may implement several phases.
class ISystem {
public:
    virtual ~ISystem() = default;
};

}  // namespace tindrel::ecs
