#pragma once

#include <memory>
#include <string>

#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/IEntityIndex.h"

namespace tindrel::ecs {

// A context seen without its entity class: what a bootstrap needs to empty and
// reset the contexts it drives, and the named entity indices.
class IContext {
public:
    virtual ~IContext() = default;

    virtual const ContextInfo& contextInfo() const = 0;
    const std::string& name() const { return contextInfo().name; }
    std::string ToString() const { return name(); }

    virtual int totalComponents() const = 0;
    virtual int count() const = 0;
    virtual int creationIndex() const = 0;
    virtual int reusableEntitiesCount() const = 0;
    // Destroyed entities that some owner still holds; they are reused once released.
    virtual int retainedEntitiesCount() const = 0;

    // Destroys every entity. Throws afterwards when some destroyed entity is still held.
    virtual void DestroyAllEntities() = 0;
    virtual void ResetCreationIndex() = 0;
    // DestroyAllEntities then ResetCreationIndex; the index is reset even when it then throws.
    virtual void Reset() = 0;

    // Names are unique within a context.
    virtual void AddEntityIndex(std::unique_ptr<IEntityIndex> index) = 0;
    virtual IEntityIndex& GetEntityIndex(const std::string& name) const = 0;
};

}  // namespace tindrel::ecs
