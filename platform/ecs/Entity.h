#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/Event.h"
#include "platform/ecs/IComponent.h"

namespace tindrel::ecs {

class Entity;

// Spare instances of one component slot, shared by all entities of a context.
using ComponentPool = std::vector<std::shared_ptr<IComponent>>;

namespace detail {

// What an entity reports to the context that made it. The context keeps its groups
// and its reuse pool in step through these calls, before anyone else hears of the change.
class IEntityOwner {
public:
    virtual void OnComponentAddedOrRemoved(Entity& entity, int index, IComponent* component) = 0;
    virtual void OnComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* replacement) = 0;
    virtual void OnEntityWillBeDestroyed(Entity& entity) = 0;
    virtual void OnEntityReleased(Entity& entity) = 0;

protected:
    ~IEntityOwner() = default;
};

}  // namespace detail

// One thing of the world: a slot per component index, reference-counted by owner.
// Entities are made and reused only by their context; generated entity classes
// derive from this one and add typed accessors over the index-based members.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // --- component slots ---------------------------------------------------

    // Adding into a taken slot is an error; check with HasComponent or use ReplaceComponent.
    void AddComponent(int index, std::shared_ptr<IComponent> component);
    // Removing from an empty slot is an error.
    void RemoveComponent(int index);
    // Adds when the slot is empty; a null component removes what the slot holds.
    // Replacing with the very instance the slot holds still counts as a replacement.
    void ReplaceComponent(int index, std::shared_ptr<IComponent> component);

    IComponent* GetComponent(int index) const;
    template <class T>
    T* GetComponent(int index) const {
        IComponent* component = GetComponent(index);
        assert(component == nullptr || dynamic_cast<T*>(component) != nullptr);
        return static_cast<T*>(component);
    }
    std::shared_ptr<IComponent> GetSharedComponent(int index) const;

    bool HasComponent(int index) const;
    std::vector<int> GetComponentIndices() const;
    void RemoveAllComponents();

    // A fresh instance for the slot: a spare from the slot's pool, else a new one. Not added.
    template <class T>
    std::shared_ptr<T> CreateComponent(int index) {
        ComponentPool& pool = GetComponentPool(index);
        while (!pool.empty()) {
            std::shared_ptr<IComponent> spare = std::move(pool.back());
            pool.pop_back();
            if (auto typed = std::dynamic_pointer_cast<T>(spare)) return typed;
        }
        return std::make_shared<T>();
    }
    ComponentPool& GetComponentPool(int index) const;

    // Flag members: nothing happens when the flag already has the value; setting
    // takes the pool's spare, else the entity class's shared instance.
    void SetFlag(int index, bool value, const std::shared_ptr<IComponent>& sharedInstance);

    // --- identity and life -------------------------------------------------

    int totalComponents() const { return _totalComponents; }
    int creationIndex() const { return _creationIndex; }
    bool isEnabled() const { return _isEnabled; }
    // Unique per (re)activation within the process; what handles compare.
    std::uint64_t generation() const { return _generation; }
    const ContextInfo& contextInfo() const;

    // An owner may hold the entity once and release only what it holds; both
    // are checked (a search of the checked owners, who are few).
    void Retain(const void* owner);
    void Release(const void* owner);
    bool IsRetainedBy(const void* owner) const;
    // A hold counted but not checked, in constant time, for holders that keep
    // their own record of what they hold (the context, collectors, reactive
    // systems, indices, links): IsRetainedBy does not see it.
    void RetainUnchecked() { ++_retainCount; }
    void ReleaseUnchecked();
    // Every hold, checked or not.
    int retainCount() const { return _retainCount; }

    // Removes every component, raises OnDestroyEntity and lets go of the context's hold;
    // the object is reused once no owner holds it any more.
    void Destroy();

    std::string ToString() const;

    // --- events (for anyone besides the context) -----------------------------
    Event<Entity&, int, IComponent*> OnComponentAdded;
    Event<Entity&, int, IComponent*> OnComponentRemoved;
    Event<Entity&, int, IComponent*, IComponent*> OnComponentReplaced;  // previous, replacement
    Event<Entity&> OnDestroyEntity;   // raised after the entity is disabled and emptied
    Event<Entity&> OnEntityReleased;  // raised when the last owner lets go

private:
    template <class>
    friend class Context;

    void Initialize(detail::IEntityOwner* owner, int creationIndex, std::uint64_t generation, int totalComponents,
                    std::vector<ComponentPool>* componentPools, const ContextInfo* contextInfo);
    void Reactivate(int creationIndex, std::uint64_t generation);

    void CheckIndex(int index) const;
    void EnsureEnabled(const char* action) const;
    std::string ComponentName(int index) const;
    void ReplaceHeld(int index, std::shared_ptr<IComponent> replacement);
    [[noreturn]] void ThrowReleasedWhileEnabled() const;

    detail::IEntityOwner* _owner = nullptr;
    std::vector<ComponentPool>* _componentPools = nullptr;
    const ContextInfo* _contextInfo = nullptr;
    std::vector<std::shared_ptr<IComponent>> _components;
    std::vector<const void*> _owners;  // the checked holders
    int _retainCount = 0;
    int _totalComponents = 0;
    int _creationIndex = 0;
    std::uint64_t _generation = 0;
    bool _isEnabled = false;
};

}  // namespace tindrel::ecs
