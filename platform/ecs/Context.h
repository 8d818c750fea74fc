/*
 * Runs the life cycle of entities and routes their changes to the groups concerned. CreateEntity
 * reuses a released object or asks the factory for a new one, and the entity then reports back
 * through the private IEntityOwner overrides. A component change reaches just the groups listed
 * for that slot in _groupsForIndex. On destruction an entity moves from _entities to _retained and
 * on release to _reusable, while _allEntities owns the object throughout.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Throw.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/EcsThrow.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/GroupEvent.h"
#include "platform/ecs/IContext.h"
#include "platform/ecs/Matcher.h"

namespace tindrel::ecs {

namespace detail {
// Process-wide, so that a handle never mistakes an entity of one life for another.
inline std::uint64_t NextGeneration() {
    // The first generation handed out is 1. The counter is not synchronised, so entities must not
    // be created on several threads at once.
    static std::uint64_t generation = 0;
    return ++generation;
}
}  // namespace detail

// Makes, keeps and reuses the entities of one entity class; keeps one group per
// matcher up to date; holds the per-slot component pools and the entity indices.
// Everything built on a context (groups, collectors, systems, indices, links)
// must not outlive it; the game's contexts live for the whole run.
template <class TEntity>
class Context : public IContext, private detail::IEntityOwner {
    static_assert(std::is_base_of_v<Entity, TEntity>, "a context holds entities");

public:
    using EntityFactory = std::function<std::shared_ptr<TEntity>()>;

    // Without component names the slots are called "Index 0", "Index 1" and so on; names that are
    // given must match the number of slots.
    Context(int totalComponents, int startCreationIndex, ContextInfo info, EntityFactory factory = {})
        : _totalComponents(totalComponents),
          _startCreationIndex(startCreationIndex),
          _creationIndex(startCreationIndex),
          _info(std::move(info)),
          _factory(std::move(factory)),
          _componentPools(static_cast<size_t>(std::max(totalComponents, 0))),
          _groupsForIndex(static_cast<size_t>(std::max(totalComponents, 0))) {
        // The initialiser list runs before this check, so it clamps the sizes to 0; a count of -1
        // would otherwise turn into a huge size_t before the exception could be thrown.
        if (totalComponents < 0) core::ThrowArgumentOutOfRangeException("totalComponents");
        if (_info.componentNames.empty()) {
            for (int i = 0; i < totalComponents; ++i) _info.componentNames.push_back("Index " + std::to_string(i));
        } else if (_info.componentNames.size() != static_cast<size_t>(totalComponents)) {
            core::ThrowArgumentException("[Context] " + _info.name + " has " + std::to_string(totalComponents) +
                                              " components but " + std::to_string(_info.componentNames.size()) +
                                              " component names.",
                                          "info");
        }
        if (!_factory) {
            // A TEntity without a default constructor still compiles; its factory then stays
            // empty, and CreateEntity throws when it has nothing to reuse.
            if constexpr (std::is_default_constructible_v<TEntity>) {
                _factory = [] { return std::make_shared<TEntity>(); };
            }
        }
    }

    ~Context() override {
        // Indices hold entities and listen to groups: they go first.
        _entityIndices.clear();
    }

    // Entities are initialised with the addresses of this context, its pools and its info, so they
    // cannot be shared with a copy.
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const ContextInfo& contextInfo() const override { return _info; }
    int totalComponents() const override { return _totalComponents; }
    int count() const override { return static_cast<int>(_entities.size()); }
    int creationIndex() const override { return _creationIndex; }
    int reusableEntitiesCount() const override { return static_cast<int>(_reusable.size()); }
    int retainedEntitiesCount() const override { return static_cast<int>(_retained.size()); }

    TEntity* CreateEntity() {
        TEntity* entity = nullptr;
        if (!_reusable.empty()) {
            // The entity released last is reused first. It gets a new creation index and a new
            // generation, so it counts as a different entity from the one it was.
            entity = _reusable.back();
            _reusable.pop_back();
            static_cast<Entity*>(entity)->Reactivate(_creationIndex++, detail::NextGeneration());
        } else {
            if (!_factory) core::ThrowInvalidOperationException("[Context] " + _info.name + " has no entity factory!");
            std::shared_ptr<TEntity> made = _factory();
            if (!made) core::ThrowInvalidOperationException("[Context] The entity factory of " + _info.name + " made no entity!");
            entity = made.get();
            static_cast<Entity*>(entity)->Initialize(this, _creationIndex++, detail::NextGeneration(), _totalComponents,
                                                     &_componentPools, &_info);
            // Only the shared_ptr moves when this vector grows, so the raw pointers held elsewhere
            // stay valid.
            _allEntities.push_back(std::move(made));
        }
        _entities.push_back(entity);  // generations grow, so the list stays in creation order
        return entity;
    }

    bool HasEntity(const TEntity* entity) const {
        if (entity == nullptr) return false;
        // Finds the place by generation, then compares pointers, which rules out a destroyed
        // entity or one of another context. The argument is dereferenced, so it must still point
        // to an existing object.
        auto it = LowerBound(entity->generation());
        return it != _entities.end() && *it == entity;
    }

    // A copy, in creation order: safe to walk while destroying.
    std::vector<TEntity*> GetEntities() const { return _entities; }

    // The one group of this matcher, made (and filled with the matching entities) on first request.
    Group<TEntity>& GetGroup(const Matcher& matcher) {
        auto found = _groups.find(matcher);
        if (found != _groups.end()) return *found->second;
        // Checked before anything is stored, so a bad index leaves the context unchanged. The loop
        // at the end uses these indices unchecked.
        for (int index : matcher.indices()) {
            if (index < 0 || index >= _totalComponents) {
                core::ThrowArgumentOutOfRangeException("matcher", "[Context] " + _info.name + " has no component index " +
                                                                       std::to_string(index) + ".");
            }
        }
        // The copy carries the names for the group's texts; the map is keyed by the matcher as the
        // caller gave it.
        Matcher named = matcher;
        if (named.componentNames() == nullptr) named.SetComponentNames(&_info.componentNames);
        auto group = std::make_unique<Group<TEntity>>(named);
        // Nobody can have subscribed to the new group yet, so no event is due for the entities it
        // starts with.
        for (TEntity* entity : _entities) group->HandleEntitySilently(*entity);
        Group<TEntity>& result = *group;
        _groups.emplace(matcher, std::move(group));
        // A matcher over slots 2 and 5 enters the group in lists 2 and 5, so a change of slot 3
        // never reaches it. The group would hear a change twice if indices() named a slot twice.
        for (int index : matcher.indices()) _groupsForIndex[static_cast<size_t>(index)].push_back(&result);
        return result;
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(const Matcher& matcher, GroupEvent groupEvent = GroupEvent::Added) {
        return std::make_unique<Collector<TEntity>>(GetGroup(matcher), groupEvent);
    }

    // Triggers with equal matchers share one group, since GetGroup makes only one per matcher.
    std::unique_ptr<Collector<TEntity>> CreateCollector(const std::vector<TriggerOnEvent>& triggers) {
        std::vector<Group<TEntity>*> groups;
        std::vector<GroupEvent> events;
        for (const TriggerOnEvent& trigger : triggers) {
            groups.push_back(&GetGroup(trigger.matcher));
            events.push_back(trigger.groupEvent);
        }
        return std::make_unique<Collector<TEntity>>(std::move(groups), std::move(events));
    }

    void DestroyAllEntities() override {
        DestroyAll();
        // Thrown only after everything is destroyed: the caller gets the exception with the
        // context already emptied of live entities.
        ThrowIfRetained();
    }

    // Only the visible numbering restarts. Generations go on growing, which keeps _entities sorted
    // even if older entities are still alive.
    void ResetCreationIndex() override { _creationIndex = _startCreationIndex; }

    void Reset() override {
        DestroyAll();
        // Comes before the check, so the numbering is back at its start even when the check
        // throws.
        ResetCreationIndex();
        ThrowIfRetained();
    }

    void AddEntityIndex(std::unique_ptr<IEntityIndex> index) override {
        if (!index) core::ThrowArgumentNullException("index");
        // Copied before the index is moved into the map. A refused index is destroyed together
        // with the argument.
        const std::string name = index->name();
        if (_entityIndices.count(name) != 0) {
            ThrowEcsException("[Context] " + _info.name + " already has an entity index named \"" + name + "\"!",
                               "Register each entity index once.");
        }
        _entityIndices.emplace(name, std::move(index));
    }

    IEntityIndex& GetEntityIndex(const std::string& name) const override {
        auto found = _entityIndices.find(name);
        if (found == _entityIndices.end()) {
            ThrowEcsException("[Context] " + _info.name + " has no entity index named \"" + name + "\"!",
                               "Register the index (AddEntityIndex) before looking up by it.");
        }
        return *found->second;
    }

    template <class TIndex>
    TIndex& GetEntityIndex(const std::string& name) const {
        // An index that exists under this name but has another type throws here instead of giving
        // a null pointer.
        auto* typed = dynamic_cast<TIndex*>(&GetEntityIndex(name));
        if (typed == nullptr) {
            core::ThrowInvalidCastException("[Context] The entity index \"" + name + "\" of " + _info.name +
                                             " is of another key or entity type.");
        }
        return *typed;
    }

    // The spare instances of one slot (tests and diagnostics).
    const ComponentPool& GetComponentPool(int index) const {
        if (index < 0 || index >= _totalComponents) core::ThrowArgumentOutOfRangeException("index");
        return _componentPools[static_cast<size_t>(index)];
    }

private:
    // Needs _entities sorted by generation and gives the first entry not below the one asked for:
    // among 3, 7 and 9, asking for 7 or for 5 gives the entry with 7. Callers therefore still
    // compare the pointer.
    typename std::vector<TEntity*>::const_iterator LowerBound(std::uint64_t generation) const {
        return std::lower_bound(_entities.begin(), _entities.end(), generation,
                                [](const TEntity* e, std::uint64_t g) { return e->generation() < g; });
    }

    void DestroyAll() {
        // Walks a copy, because each Destroy reports back and erases the entity from _entities.
        for (TEntity* entity : GetEntities()) {
            // A destroy handler may already have destroyed a later entity.
            if (entity->isEnabled()) entity->Destroy();
        }
    }

    void ThrowIfRetained() const {
        // Holds the entities that were destroyed but have not been reported as released.
        if (_retained.empty()) return;
        ThrowEcsException("[Context] " + _info.name + " still has " + std::to_string(_retained.size()) +
                               " destroyed entities held by an owner after destroying all entities!",
                           "Deactivate and clear reactive systems and unlink views before emptying a context; "
                           "a held entity is reused only once released.");
    }

    // --- what the entities report -------------------------------------------

    void OnComponentAddedOrRemoved(Entity& entity, int index, IComponent* component) override {
        auto& groups = _groupsForIndex[static_cast<size_t>(index)];
        // Leaves before a list is taken when no group watches this slot.
        if (groups.empty()) return;
        // Holds because the entities initialised with this context as owner all come from its own
        // factory.
        TEntity& typed = static_cast<TEntity&>(entity);
        // Two phases: every group's membership first, then the events, so a listener of
        // one group already sees every other group up to date. Lists are pooled for re-entry.
        ChangeList changes = TakeChangeList();
        // Gives the list back even when a listener throws. It is declared after the list, so its
        // destructor runs while the list still exists.
        struct GiveBack {
            Context* self;
            ChangeList& list;
            ~GiveBack() { self->ReturnChangeList(std::move(list)); }
        } giveBack{this, changes};
        for (Group<TEntity>* group : groups) changes.emplace_back(group, group->HandleEntity(typed));
        // Walks the recorded changes and not the groups, so a listener may call GetGroup, which
        // can append to the groups of this slot. A listener that changes a component gets a list
        // of its own in the nested call.
        for (auto& [group, change] : changes) group->Notify(change, typed, index, component);
    }

    void OnComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* replacement) override {
        auto& groups = _groupsForIndex[static_cast<size_t>(index)];
        TEntity& typed = static_cast<TEntity&>(entity);
        const size_t count = groups.size();  // a group made by a listener starts with the next change
        // Goes by index because a listener that makes a group can reallocate this list, which
        // would invalidate iterators. The reference to the list stays valid, since the outer
        // vector keeps its size after construction.
        for (size_t i = 0; i < count; ++i) groups[i]->UpdateEntity(typed, index, previous, replacement);
    }

    // Relies on the entity still having the generation it was listed under. Erasing keeps the rest
    // in order, and the entity counts as retained until OnEntityReleased.
    void OnEntityWillBeDestroyed(Entity& entity) override {
        TEntity* typed = static_cast<TEntity*>(&entity);
        auto it = LowerBound(typed->generation());
        if (it != _entities.end() && *it == typed) _entities.erase(it);
        _retained.insert(typed);
    }

    void OnEntityReleased(Entity& entity) override {
        TEntity* typed = static_cast<TEntity*>(&entity);
        _retained.erase(typed);
        // Only here does the object become available to CreateEntity; any earlier, it could be
        // handed out while an owner still holds its former life.
        _reusable.push_back(typed);
    }

    using ChangeList = std::vector<std::pair<Group<TEntity>*, typename Group<TEntity>::Change>>;

    // The pool grows to as many lists as there were nested changes at once; after that, lists keep
    // their capacity and are used again.
    ChangeList TakeChangeList() {
        if (_changeLists.empty()) return {};
        ChangeList list = std::move(_changeLists.back());
        _changeLists.pop_back();
        return list;
    }
    void ReturnChangeList(ChangeList list) {
        // Clearing drops the entries but keeps the memory for the next taker.
        list.clear();
        _changeLists.push_back(std::move(list));
    }

    int _totalComponents;
    int _startCreationIndex;
    int _creationIndex;
    ContextInfo _info;
    EntityFactory _factory;
    std::vector<ComponentPool> _componentPools;
    std::vector<std::shared_ptr<TEntity>> _allEntities;  // owns every entity object ever made
    std::vector<TEntity*> _entities;                     // live, in creation order
    // Destroyed and released, used as a stack.
    std::vector<TEntity*> _reusable;
    std::unordered_set<TEntity*> _retained;
    // Groups are held by pointer, so the references GetGroup returns survive a rehash of the map.
    std::unordered_map<Matcher, std::unique_ptr<Group<TEntity>>, MatcherHash> _groups;
    // One list per component slot; a group stands in the list of each slot its matcher names.
    std::vector<std::vector<Group<TEntity>*>> _groupsForIndex;
    std::vector<ChangeList> _changeLists;
    std::unordered_map<std::string, std::unique_ptr<IEntityIndex>> _entityIndices;
};

}  // namespace tindrel::ecs
