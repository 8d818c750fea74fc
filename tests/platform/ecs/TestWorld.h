/*
 * Provides the small world that the ECS tests run in. The lookup indices tie it together: entity
 * accessors, matchers and the name and type lists all go by the same numbers. An accessor that
 * adds or replaces fills a component first and then hands it to the entity base, and groups,
 * indexes and collectors learn of the change from that call. The two event systems at the end turn
 * collected changes of Position into calls to listeners, which are themselves stored in components
 * on the entity.
 */
#pragma once

// A small context written the way the code generator writes one: lookup, entity
// with typed accessors, context with a unique flag, matchers, one event system.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/ecs/Context.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityListeners.h"
#include "platform/ecs/IComponent.h"
#include "platform/ecs/ListenerList.h"
#include "platform/ecs/Matcher.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel::testing {

class TestEntity;

// Carries no data: being present on an entity is the whole meaning, which is why one shared
// instance is enough.
struct DestroyedComponent : ecs::IComponent {};
struct IdComponent : ecs::IComponent {
    int Value = 0;
};
struct NameComponent : ecs::IComponent {
    std::string Value;
};
struct PositionComponent : ecs::IComponent {
    int X = 0;
    int Y = 0;
};
struct SelectedComponent : ecs::IComponent {};

class IPositionListener {
public:
    virtual ~IPositionListener() = default;
    virtual void OnPosition(TestEntity& entity, int x, int y) = 0;
};
// Gets no coordinates, because the component is already gone when the call is made.
class IPositionRemovedListener {
public:
    virtual ~IPositionRemovedListener() = default;
    virtual void OnPositionRemoved(TestEntity& entity) = 0;
};
// Listeners sit on the entity they watch, so each entity has its own list and a filter can test
// for it like for any component.
struct PositionListenerComponent : ecs::IComponent {
    ecs::ListenerList<IPositionListener> value;
};
struct PositionRemovedListenerComponent : ecs::IComponent {
    ecs::ListenerList<IPositionRemovedListener> value;
};

// Each index is also the position in componentNames() and componentTypes(): Position is 3 and
// stands fourth in both. A new component has to go into the constants and both lists at the same
// place, with TotalComponents raised by one.
struct TestComponentsLookup {
    static constexpr int Destroyed = 0;
    static constexpr int Id = 1;
    static constexpr int Name = 2;
    static constexpr int Position = 3;
    static constexpr int PositionListener = 4;
    static constexpr int PositionRemovedListener = 5;
    static constexpr int Selected = 6;
    // One past the last index; it sizes both the context and the matcher cache.
    static constexpr int TotalComponents = 7;

    static const std::vector<std::string>& componentNames() {
        // Built on first use and kept until the program ends, which is what lets Named() hand out
        // its address.
        static const std::vector<std::string> names{"Destroyed", "Id", "Name", "Position", "PositionListener",
                                                    "PositionRemovedListener", "Selected"};
        return names;
    }
    static const std::vector<std::type_index>& componentTypes() {
        static const std::vector<std::type_index> types{
            typeid(DestroyedComponent),        typeid(IdComponent),       typeid(NameComponent),
            typeid(PositionComponent),         typeid(PositionListenerComponent),
            typeid(PositionRemovedListenerComponent), typeid(SelectedComponent)};
        return types;
    }
};

class TestEntity : public ecs::Entity {
public:
    // Made on first use and shared by the flagged entities. The setter passes it to SetFlag when
    // clearing the flag too.
    static const std::shared_ptr<DestroyedComponent>& destroyedComponent() {
        static const auto instance = std::make_shared<DestroyedComponent>();
        return instance;
    }
    static const std::shared_ptr<SelectedComponent>& selectedComponent() {
        static const auto instance = std::make_shared<SelectedComponent>();
        return instance;
    }

    bool isDestroyed() const { return HasComponent(TestComponentsLookup::Destroyed); }
    // Sets or clears a mark and nothing more. The entity lives on until something calls Destroy()
    // on it, as a cleanup system does for the group of this flag.
    void isDestroyed(bool value) { SetFlag(TestComponentsLookup::Destroyed, value, destroyedComponent()); }
    bool isSelected() const { return HasComponent(TestComponentsLookup::Selected); }
    void isSelected(bool value) { SetFlag(TestComponentsLookup::Selected, value, selectedComponent()); }

    // Points at the component held at this moment. ReplaceId puts a different object in its place,
    // so the pointer should not be kept across a replace.
    IdComponent* id() const { return GetComponent<IdComponent>(TestComponentsLookup::Id); }
    bool hasId() const { return HasComponent(TestComponentsLookup::Id); }
    void AddId(int newValue) {
        // Filled before it is attached: AddComponent informs the groups at once, and an index on
        // Id reads its key at that moment. Setting the value afterwards would file the entity
        // under 0.
        auto c = CreateComponent<IdComponent>(TestComponentsLookup::Id);
        c->Value = newValue;
        AddComponent(TestComponentsLookup::Id, std::move(c));
    }
    void ReplaceId(int newValue) {
        // Works on another component instead of writing to id()->Value, because a plain write
        // raises no event and an index would go on finding the entity under its old key.
        auto c = CreateComponent<IdComponent>(TestComponentsLookup::Id);
        c->Value = newValue;
        ReplaceComponent(TestComponentsLookup::Id, std::move(c));
    }
    void RemoveId() { RemoveComponent(TestComponentsLookup::Id); }

    NameComponent* name() const { return GetComponent<NameComponent>(TestComponentsLookup::Name); }
    bool hasName() const { return HasComponent(TestComponentsLookup::Name); }
    void AddName(std::string newValue) {
        auto c = CreateComponent<NameComponent>(TestComponentsLookup::Name);
        c->Value = std::move(newValue);
        AddComponent(TestComponentsLookup::Name, std::move(c));
    }
    void ReplaceName(std::string newValue) {
        auto c = CreateComponent<NameComponent>(TestComponentsLookup::Name);
        c->Value = std::move(newValue);
        ReplaceComponent(TestComponentsLookup::Name, std::move(c));
    }
    void RemoveName() { RemoveComponent(TestComponentsLookup::Name); }

    PositionComponent* position() const { return GetComponent<PositionComponent>(TestComponentsLookup::Position); }
    bool hasPosition() const { return HasComponent(TestComponentsLookup::Position); }
    void AddPosition(int newX, int newY) {
        auto c = CreateComponent<PositionComponent>(TestComponentsLookup::Position);
        c->X = newX;
        c->Y = newY;
        AddComponent(TestComponentsLookup::Position, std::move(c));
    }
    void ReplacePosition(int newX, int newY) {
        // X and Y are both set before the replace, so a group hears of one change with a complete
        // position instead of two changes with a half-updated one in between.
        auto c = CreateComponent<PositionComponent>(TestComponentsLookup::Position);
        c->X = newX;
        c->Y = newY;
        ReplaceComponent(TestComponentsLookup::Position, std::move(c));
    }
    void RemovePosition() { RemoveComponent(TestComponentsLookup::Position); }

    PositionListenerComponent* positionListener() const {
        return GetComponent<PositionListenerComponent>(TestComponentsLookup::PositionListener);
    }
    bool hasPositionListener() const { return HasComponent(TestComponentsLookup::PositionListener); }
    void AddPositionListener(IPositionListener* value) {
        ecs::AddListener<PositionListenerComponent>(*this, TestComponentsLookup::PositionListener, value);
    }
    // The flag is handed on to RemoveListener. It matters to PositionEventSystem, whose filter
    // asks whether this component is present and not whether the list has entries.
    void RemovePositionListener(IPositionListener* value, bool removeComponentWhenEmpty = true) {
        ecs::RemoveListener<PositionListenerComponent>(*this, TestComponentsLookup::PositionListener, value,
                                                        removeComponentWhenEmpty);
    }

    PositionRemovedListenerComponent* positionRemovedListener() const {
        return GetComponent<PositionRemovedListenerComponent>(TestComponentsLookup::PositionRemovedListener);
    }
    bool hasPositionRemovedListener() const { return HasComponent(TestComponentsLookup::PositionRemovedListener); }
    void AddPositionRemovedListener(IPositionRemovedListener* value) {
        ecs::AddListener<PositionRemovedListenerComponent>(*this, TestComponentsLookup::PositionRemovedListener, value);
    }
    void RemovePositionRemovedListener(IPositionRemovedListener* value, bool removeComponentWhenEmpty = true) {
        ecs::RemoveListener<PositionRemovedListenerComponent>(*this, TestComponentsLookup::PositionRemovedListener,
                                                               value, removeComponentWhenEmpty);
    }
};

struct TestMatcher {
    // Builds a new matcher on each call and returns it by value, unlike the single-component
    // matchers below, which come from a cache and are returned by reference.
    static ecs::Matcher AllOf(std::initializer_list<int> indices) { return Named(ecs::Matcher::AllOf(indices)); }
    static ecs::Matcher AnyOf(std::initializer_list<int> indices) { return Named(ecs::Matcher::AnyOf(indices)); }

    static const ecs::Matcher& Destroyed() { return Cached(TestComponentsLookup::Destroyed); }
    static const ecs::Matcher& Id() { return Cached(TestComponentsLookup::Id); }
    static const ecs::Matcher& Name() { return Cached(TestComponentsLookup::Name); }
    static const ecs::Matcher& Position() { return Cached(TestComponentsLookup::Position); }
    static const ecs::Matcher& Selected() { return Cached(TestComponentsLookup::Selected); }

private:
    static ecs::Matcher Named(ecs::Matcher matcher) {
        // Hands over a pointer, not a copy; the list it points to is a static one, so the pointer
        // stays valid for as long as any matcher lives.
        matcher.SetComponentNames(&TestComponentsLookup::componentNames());
        return matcher;
    }
    static const ecs::Matcher& Cached(int index) {
        // One slot per component index, filled the first time that index is asked for. Nothing is
        // ever taken out, so the references given to callers stay valid until the program ends.
        static std::vector<std::unique_ptr<ecs::Matcher>> matchers(TestComponentsLookup::TotalComponents);
        auto& slot = matchers[static_cast<size_t>(index)];
        if (!slot) slot = std::make_unique<ecs::Matcher>(Named(ecs::Matcher::AllOf({index})));
        return *slot;
    }
};

class TestContext : public ecs::Context<TestEntity> {
public:
    TestContext()
        : Context(TestComponentsLookup::TotalComponents, 0,
                  ecs::ContextInfo{"Test", TestComponentsLookup::componentNames(),
                                   TestComponentsLookup::componentTypes()}) {}

    // The flag of the context is represented by an entity: one that carries Selected while the
    // flag is on and none while it is off, so null means off.
    TestEntity* selectedEntity() { return GetGroup(TestMatcher::Selected()).GetSingleEntity(); }
    bool isSelected() { return selectedEntity() != nullptr; }
    void isSelected(bool value) {
        TestEntity* entity = selectedEntity();
        // Already in the wanted state. Without this return a second isSelected(true) would create
        // another selected entity, and isSelected(false) with nothing selected would call Destroy
        // on null.
        if (value == (entity != nullptr)) return;
        if (value) {
            CreateEntity()->isSelected(true);
        } else {
            // Removes the whole entity and not just the component, so anything else stored on it
            // goes too.
            entity->Destroy();
        }
    }
};

// The added-event system of Position, as generated.
class PositionEventSystem : public ecs::ReactiveSystem<TestEntity> {
public:
    explicit PositionEventSystem(TestContext& context) : ReactiveSystem(context) {}

protected:
    std::unique_ptr<ecs::Collector<TestEntity>> GetTrigger(ecs::Context<TestEntity>& context) override {
        return context.CreateCollector(TestMatcher::Position(), ecs::GroupEvent::Added);
    }
    // Asked at the run, not at the change: an entity that has since lost Position or its listeners
    // is dropped here, and Execute relies on that when it dereferences both components.
    bool Filter(TestEntity& entity) override { return entity.hasPosition() && entity.hasPositionListener(); }
    void Execute(const std::vector<TestEntity*>& entities) override {
        for (TestEntity* entity : entities) {
            const PositionComponent& component = *entity->position();
            // Copied before any listener runs, since a listener may replace or remove Position. If
            // the first one moves the entity from (1, 2) to (5, 6), the second is still told (1,
            // 2).
            const int x = component.X;
            const int y = component.Y;
            entity->positionListener()->value.ForEach([&](IPositionListener& listener) { listener.OnPosition(*entity, x, y); });
        }
    }
};

// The removed-event system of Position, as generated.
class PositionRemovedEventSystem : public ecs::ReactiveSystem<TestEntity> {
public:
    explicit PositionRemovedEventSystem(TestContext& context) : ReactiveSystem(context) {}

protected:
    std::unique_ptr<ecs::Collector<TestEntity>> GetTrigger(ecs::Context<TestEntity>& context) override {
        return context.CreateCollector(TestMatcher::Position(), ecs::GroupEvent::Removed);
    }
    // A replace also raises Removed, and Position may have been added again before the run. In
    // both cases the entity has a position now and no removal is reported.
    bool Filter(TestEntity& entity) override { return !entity.hasPosition() && entity.hasPositionRemovedListener(); }
    void Execute(const std::vector<TestEntity*>& entities) override {
        for (TestEntity* entity : entities) {
            entity->positionRemovedListener()->value.ForEach(
                [&](IPositionRemovedListener& listener) { listener.OnPositionRemoved(*entity); });
        }
    }
};

// Runs one execute step of a system (the derived classes hide the no-argument Execute).
inline void ExecuteOnce(ecs::IExecuteSystem& system) { system.Execute(); }

}  // namespace tindrel::testing
