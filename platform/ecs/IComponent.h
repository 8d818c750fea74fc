#pragma once

namespace tindrel::ecs {

// Base of every component class. Components are plain classes with public fields;
// the virtual destructor lets an entity hold any of them in one slot array and
// lets the per-slot pools keep spare instances of the slot's class.
class IComponent {
public:
    virtual ~IComponent() = default;
};

}  // namespace tindrel::ecs
