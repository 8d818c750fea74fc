#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ecs/EcsThrow.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Event.h"
#include "platform/ecs/Matcher.h"

namespace tindrel::ecs {

template <class TEntity>
class Context;

// The entities of a context that match one matcher, in creation order. Only the
// context changes membership; everyone else reads it and listens to its events.
template <class TEntity>
class Group {
public:
    explicit Group(Matcher matcher) : _matcher(std::move(matcher)) {}
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const Matcher& matcher() const { return _matcher; }
    int count() const { return static_cast<int>(_entities.size()); }

    bool ContainsEntity(const TEntity* entity) const { return Find(entity) != _entities.end(); }

    // A copy: safe to walk while the walk changes the group.
    std::vector<TEntity*> GetEntities() const { return _entities; }
    // Fills the caller's list (emptied first), for systems that reuse one buffer.
    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) const {
        buffer.assign(_entities.begin(), _entities.end());
        return buffer;
    }

    // The one entity of the group, or null; more than one is an error.
    TEntity* GetSingleEntity() const {
        if (_entities.empty()) return nullptr;
        if (_entities.size() > 1) {
            ThrowEcsException("[Group] Cannot take the single entity of " + ToString() + ": it holds " +
                                   std::to_string(_entities.size()) + " entities!",
                               "A component read as unique must be held by one entity at most.");
        }
        return _entities.front();
    }

    std::string ToString() const { return "Group(" + _matcher.ToString() + ")"; }

    // group, entity, component index, component (the removed one for OnEntityRemoved)
    Event<Group&, TEntity&, int, IComponent*> OnEntityAdded;
    Event<Group&, TEntity&, int, IComponent*> OnEntityRemoved;
    // group, entity, component index, previous component, new component
    Event<Group&, TEntity&, int, IComponent*, IComponent*> OnEntityUpdated;

private:
    friend class Context<TEntity>;
    enum class Change { None, Added, Removed };

    typename std::vector<TEntity*>::const_iterator Find(const TEntity* entity) const {
        auto it = LowerBound(entity->generation());
        return it != _entities.end() && *it == entity ? it : _entities.end();
    }
    typename std::vector<TEntity*>::const_iterator LowerBound(std::uint64_t generation) const {
        return std::lower_bound(_entities.begin(), _entities.end(), generation,
                                [](const TEntity* e, std::uint64_t g) { return e->generation() < g; });
    }

    bool AddSilently(TEntity& entity) {
        auto it = LowerBound(entity.generation());
        if (it != _entities.end() && *it == &entity) return false;
        _entities.insert(it, &entity);
        return true;
    }
    bool RemoveSilently(TEntity& entity) {
        auto it = Find(&entity);
        if (it == _entities.end()) return false;
        _entities.erase(it);
        return true;
    }

    void HandleEntitySilently(TEntity& entity) {
        if (entity.isEnabled() && _matcher.Matches(entity)) {
            AddSilently(entity);
        } else {
            RemoveSilently(entity);
        }
    }

    // First phase of an add or remove: membership only; the events follow once every group is up to date.
    Change HandleEntity(TEntity& entity) {
        if (entity.isEnabled() && _matcher.Matches(entity)) return AddSilently(entity) ? Change::Added : Change::None;
        return RemoveSilently(entity) ? Change::Removed : Change::None;
    }

    void Notify(Change change, TEntity& entity, int index, IComponent* component) {
        if (change == Change::Added) OnEntityAdded.Raise(*this, entity, index, component);
        if (change == Change::Removed) OnEntityRemoved.Raise(*this, entity, index, component);
    }

    // A replacement is told as a removal of the old component, an addition of the new one, then an update.
    void UpdateEntity(TEntity& entity, int index, IComponent* previous, IComponent* replacement) {
        if (!ContainsEntity(&entity)) return;
        OnEntityRemoved.Raise(*this, entity, index, previous);
        OnEntityAdded.Raise(*this, entity, index, replacement);
        OnEntityUpdated.Raise(*this, entity, index, previous, replacement);
    }

    Matcher _matcher;
    std::vector<TEntity*> _entities;  // ordered by generation, which grows with every (re)creation
};

}  // namespace tindrel::ecs
