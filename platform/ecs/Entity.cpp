#include "platform/ecs/Entity.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/ecs/EcsException.h"

namespace tindrel::ecs {

namespace {
const ContextInfo& EmptyInfo() {
    static const ContextInfo info;
    return info;
}
}  // namespace

void Entity::Initialize(detail::IEntityOwner* owner, int creationIndex, std::uint64_t generation, int totalComponents,
                        std::vector<ComponentPool>* componentPools, const ContextInfo* contextInfo) {
    if (_owner != nullptr) {
        throw core::InvalidOperationException("[Entity] " + ToString() + " already belongs to a context!");
    }
    _owner = owner;
    _componentPools = componentPools;
    _contextInfo = contextInfo;
    _totalComponents = totalComponents;
    _components.assign(static_cast<size_t>(totalComponents), nullptr);
    Reactivate(creationIndex, generation);
}

void Entity::Reactivate(int creationIndex, std::uint64_t generation) {
    _creationIndex = creationIndex;
    _generation = generation;
    _isEnabled = true;
    RetainUnchecked();  // the context's own hold
}

const ContextInfo& Entity::contextInfo() const { return _contextInfo != nullptr ? *_contextInfo : EmptyInfo(); }

void Entity::CheckIndex(int index) const {
    if (index < 0 || index >= _totalComponents) {
        throw core::ArgumentOutOfRangeException("index", "[Entity] Component index " + std::to_string(index) +
                                                             " is outside 0.." + std::to_string(_totalComponents - 1) +
                                                             " of " + ToString() + ".");
    }
}

void Entity::EnsureEnabled(const char* action) const {
    if (!_isEnabled) {
        throw EcsException(std::string("[Entity] Cannot ") + action + " " + ToString() + ": it is destroyed!",
                           "Keep a handle, not the entity, where it may be destroyed meanwhile.");
    }
}

std::string Entity::ComponentName(int index) const {
    const auto& names = contextInfo().componentNames;
    if (index >= 0 && static_cast<size_t>(index) < names.size()) return names[static_cast<size_t>(index)];
    return std::to_string(index);
}

void Entity::AddComponent(int index, std::shared_ptr<IComponent> component) {
    EnsureEnabled("add a component to");
    CheckIndex(index);
    if (!component) throw core::ArgumentNullException("component");
    auto& slot = _components[static_cast<size_t>(index)];
    if (slot) {
        throw EcsException("[Entity] Cannot add component '" + ComponentName(index) + "' to " + ToString() +
                               ": it already holds one!",
                           "Check with has" + ComponentName(index) + " first, or use Replace" + ComponentName(index) +
                               ".");
    }
    IComponent* added = component.get();
    slot = std::move(component);
    _owner->OnComponentAddedOrRemoved(*this, index, added);
    OnComponentAdded.Raise(*this, index, added);
}

void Entity::RemoveComponent(int index) {
    EnsureEnabled("remove a component from");
    CheckIndex(index);
    if (!_components[static_cast<size_t>(index)]) {
        throw EcsException("[Entity] Cannot remove component '" + ComponentName(index) + "' from " + ToString() +
                               ": it holds none!",
                           "Check with has" + ComponentName(index) + " first.");
    }
    ReplaceHeld(index, nullptr);
}

void Entity::ReplaceComponent(int index, std::shared_ptr<IComponent> component) {
    EnsureEnabled("replace a component of");
    CheckIndex(index);
    if (_components[static_cast<size_t>(index)]) {
        ReplaceHeld(index, std::move(component));
    } else if (component) {
        AddComponent(index, std::move(component));
    }
}

void Entity::ReplaceHeld(int index, std::shared_ptr<IComponent> replacement) {
    auto& slot = _components[static_cast<size_t>(index)];
    // Held here until the events are over, so listeners may still read it.
    std::shared_ptr<IComponent> previous = slot;
    if (replacement.get() == previous.get()) {
        // Re-announcing the same instance: it stays live, so it must not reach the pool.
        _owner->OnComponentReplaced(*this, index, previous.get(), previous.get());
        OnComponentReplaced.Raise(*this, index, previous.get(), previous.get());
        return;
    }
    slot = replacement;
    if (replacement) {
        _owner->OnComponentReplaced(*this, index, previous.get(), replacement.get());
        OnComponentReplaced.Raise(*this, index, previous.get(), replacement.get());
    } else {
        _owner->OnComponentAddedOrRemoved(*this, index, previous.get());
        OnComponentRemoved.Raise(*this, index, previous.get());
    }
    // A handler may have put the old instance back into the slot; a live instance never goes to the pool.
    if (_components[static_cast<size_t>(index)] != previous) {
        (*_componentPools)[static_cast<size_t>(index)].push_back(std::move(previous));
    }
}

IComponent* Entity::GetComponent(int index) const {
    CheckIndex(index);
    return _components[static_cast<size_t>(index)].get();
}

std::shared_ptr<IComponent> Entity::GetSharedComponent(int index) const {
    CheckIndex(index);
    return _components[static_cast<size_t>(index)];
}

bool Entity::HasComponent(int index) const {
    return index >= 0 && index < _totalComponents && _components[static_cast<size_t>(index)] != nullptr;
}

std::vector<int> Entity::GetComponentIndices() const {
    std::vector<int> indices;
    for (int i = 0; i < _totalComponents; ++i) {
        if (_components[static_cast<size_t>(i)]) indices.push_back(i);
    }
    return indices;
}

void Entity::RemoveAllComponents() {
    for (int i = 0; i < _totalComponents; ++i) {
        if (_components[static_cast<size_t>(i)]) ReplaceHeld(i, nullptr);
    }
}

ComponentPool& Entity::GetComponentPool(int index) const {
    CheckIndex(index);
    return (*_componentPools)[static_cast<size_t>(index)];
}

void Entity::SetFlag(int index, bool value, const std::shared_ptr<IComponent>& sharedInstance) {
    if (value == HasComponent(index)) return;
    if (!value) {
        RemoveComponent(index);
        return;
    }
    ComponentPool& pool = GetComponentPool(index);
    std::shared_ptr<IComponent> component = sharedInstance;
    if (!pool.empty()) {
        component = std::move(pool.back());
        pool.pop_back();
    }
    AddComponent(index, std::move(component));
}

void Entity::Retain(const void* owner) {
    if (IsRetainedBy(owner)) {
        throw EcsException("[Entity] " + ToString() + " is already retained by this owner!",
                           "An owner holds an entity once; release it before retaining it again.");
    }
    _owners.push_back(owner);
    ++_retainCount;
}

void Entity::Release(const void* owner) {
    auto it = std::find(_owners.begin(), _owners.end(), owner);
    if (it == _owners.end()) {
        throw EcsException("[Entity] " + ToString() + " is not retained by this owner!",
                           "An owner may release only an entity it retained.");
    }
    // Checked before letting go, so a refused release leaves the owner holding.
    if (_retainCount == 1 && _isEnabled) ThrowReleasedWhileEnabled();
    _owners.erase(it);
    ReleaseUnchecked();
}

void Entity::ReleaseUnchecked() {
    if (_retainCount == 1 && _isEnabled) ThrowReleasedWhileEnabled();
    if (--_retainCount == 0) {
        OnEntityReleased.Raise(*this);
        OnEntityReleased.Clear();
        _owner->OnEntityReleased(*this);
    }
}

void Entity::ThrowReleasedWhileEnabled() const {
    throw EcsException("[Entity] Cannot release " + ToString() + ": it is not destroyed!",
                       "Destroy the entity; its context lets go of it then.");
}

bool Entity::IsRetainedBy(const void* owner) const {
    return std::find(_owners.begin(), _owners.end(), owner) != _owners.end();
}

void Entity::Destroy() {
    EnsureEnabled("destroy");
    _owner->OnEntityWillBeDestroyed(*this);
    _isEnabled = false;
    RemoveAllComponents();
    OnDestroyEntity.Raise(*this);
    OnComponentAdded.Clear();
    OnComponentRemoved.Clear();
    OnComponentReplaced.Clear();
    OnDestroyEntity.Clear();
    // Last: with no other owner the object goes back to the context's reuse pool here.
    ReleaseUnchecked();
}

std::string Entity::ToString() const {
    std::string text = contextInfo().name.empty() ? "Entity" : contextInfo().name + " entity";
    text += " " + std::to_string(_creationIndex) + " (";
    bool first = true;
    for (int index : GetComponentIndices()) {
        if (!first) text += ", ";
        text += ComponentName(index);
        first = false;
    }
    return text + ")";
}

}  // namespace tindrel::ecs
