#pragma once

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/ecs/EcsThrow.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/IEntityIndex.h"

namespace tindrel::ecs {

namespace detail {
template <class TKey>
std::string KeyText(const TKey& key) {
    if constexpr (std::is_enum_v<TKey>) {
        return std::to_string(static_cast<std::underlying_type_t<TKey>>(key));
    } else if constexpr (std::is_arithmetic_v<TKey>) {
        return std::to_string(key);
    } else if constexpr (std::is_convertible_v<TKey, std::string>) {
        return std::string(key);
    } else if constexpr (requires { key.ToString(); }) {
        return std::string(key.ToString());
    } else if constexpr (requires(std::ostream& out) { out << key; }) {
        std::ostringstream out;
        out << key;
        return out.str();
    } else {
        return "?";
    }
}
}  // namespace detail

// The component a key is read from. Group events give the component that changed
// (the old one when it left), and nothing when an index is built over existing
// entities; then the entity's own component is read.
template <class TComponent>
const TComponent& KeyComponent(const Entity& entity, IComponent* changed, int index) {
    if (auto* typed = dynamic_cast<TComponent*>(changed)) return *typed;
    auto* own = entity.GetComponent<TComponent>(index);
    if (own == nullptr) core::ThrowInvalidOperationException("[PrimaryEntityIndex] " + entity.ToString() + " holds no key component.");
    return *own;
}

// One entity per key, following a group: an entity enters when it joins the group,
// moves when its key component is replaced, and leaves with the group. A second
// entity with a key already taken is refused with an error and never indexed.
template <class TEntity, class TKey, class THash = std::hash<TKey>, class TEqual = std::equal_to<TKey>>
class PrimaryEntityIndex final : public IEntityIndex {
public:
    // Reads the key of an entity; the component is the one the group event carries (may be null).
    using KeyGetter = std::function<TKey(TEntity& entity, IComponent* component)>;

    PrimaryEntityIndex(std::string name, Group<TEntity>& group, KeyGetter getKey)
        : _name(std::move(name)), _group(&group), _getKey(std::move(getKey)) {
        if (!_getKey) core::ThrowArgumentNullException("getKey");
        _addedId = _group->OnEntityAdded.Subscribe(
            [this](Group<TEntity>&, TEntity& entity, int, IComponent* component) { OnEntityAdded(entity, component); });
        _removedId = _group->OnEntityRemoved.Subscribe(
            [this](Group<TEntity>&, TEntity& entity, int, IComponent* component) { OnEntityRemoved(entity, component); });
        for (TEntity* entity : _group->GetEntities()) OnEntityAdded(*entity, nullptr);
    }

    ~PrimaryEntityIndex() override {
        _group->OnEntityAdded.Unsubscribe(_addedId);
        _group->OnEntityRemoved.Unsubscribe(_removedId);
        for (auto& [key, entity] : _entities) entity->ReleaseUnchecked();
    }

    PrimaryEntityIndex(const PrimaryEntityIndex&) = delete;
    PrimaryEntityIndex& operator=(const PrimaryEntityIndex&) = delete;

    const std::string& name() const override { return _name; }
    int count() const { return static_cast<int>(_entities.size()); }

    // The entity holding the key, or null.
    TEntity* GetEntity(const TKey& key) const {
        auto found = _entities.find(key);
        return found != _entities.end() ? found->second : nullptr;
    }

private:
    void OnEntityAdded(TEntity& entity, IComponent* component) {
        TKey key = _getKey(entity, component);
        auto [it, inserted] = _entities.try_emplace(key, &entity);
        if (!inserted) {
            if (it->second == &entity) return;
            ThrowEcsException("[PrimaryEntityIndex] The index \"" + _name + "\" already has an entity for the key " +
                                   detail::KeyText(key) + ": " + it->second->ToString() + "; refused " +
                                   entity.ToString() + ".",
                               "A primary index holds one entity per key; destroy the old entity or change its key "
                               "before another one takes the key.");
        }
        entity.RetainUnchecked();
    }

    void OnEntityRemoved(TEntity& entity, IComponent* component) {
        TKey key = _getKey(entity, component);
        auto it = _entities.find(key);
        // A refused duplicate was never indexed: its leaving must not drop the entity that holds the key.
        if (it == _entities.end() || it->second != &entity) return;
        _entities.erase(it);
        entity.ReleaseUnchecked();
    }

    std::string _name;
    Group<TEntity>* _group;
    KeyGetter _getKey;
    std::unordered_map<TKey, TEntity*, THash, TEqual> _entities;
    SubscriptionId _addedId = 0;
    SubscriptionId _removedId = 0;
};

}  // namespace tindrel::ecs
