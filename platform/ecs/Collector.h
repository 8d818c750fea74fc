#pragma once

#include <string>
#include <vector>

#include "platform/core/Throw.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/GroupEvent.h"
#include "platform/ecs/PointerSet.h"

namespace tindrel::ecs {

// Gathers the entities that enter or leave some groups, each once, in the order
// they were first collected, and holds them (retains) until cleared. Active from
// construction. The groups' context must outlive the collector.
template <class TEntity>
class Collector {
public:
    Collector(Group<TEntity>& group, GroupEvent groupEvent) : Collector(std::vector{&group}, std::vector{groupEvent}) {}

    Collector(std::vector<Group<TEntity>*> groups, std::vector<GroupEvent> groupEvents) {
        if (groups.size() != groupEvents.size()) {
            core::ThrowArgumentException("[Collector] Each group needs one group event: " +
                                              std::to_string(groups.size()) + " groups, " +
                                              std::to_string(groupEvents.size()) + " events.",
                                          "groupEvents");
        }
        for (size_t i = 0; i < groups.size(); ++i) {
            if (groups[i] == nullptr) core::ThrowArgumentNullException("groups");
            _triggers.push_back(Trigger{groups[i], groupEvents[i], 0, 0});
        }
        Activate();
    }

    ~Collector() { Deactivate(); }
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    const std::vector<TEntity*>& collectedEntities() const { return _collected; }
    int count() const { return static_cast<int>(_collected.size()); }
    bool isActive() const { return _isActive; }

    // Starts listening; a no-op when already listening.
    void Activate() {
        if (_isActive) return;
        _isActive = true;
        for (Trigger& trigger : _triggers) {
            auto collect = [this](Group<TEntity>&, TEntity& entity, int, IComponent*) { Collect(entity); };
            if (trigger.event != GroupEvent::Removed) trigger.addedId = trigger.group->OnEntityAdded.Subscribe(collect);
            if (trigger.event != GroupEvent::Added) trigger.removedId = trigger.group->OnEntityRemoved.Subscribe(collect);
        }
    }

    // Stops listening and forgets what was collected.
    void Deactivate() {
        if (_isActive) {
            _isActive = false;
            for (Trigger& trigger : _triggers) {
                if (trigger.addedId != 0) trigger.group->OnEntityAdded.Unsubscribe(trigger.addedId);
                if (trigger.removedId != 0) trigger.group->OnEntityRemoved.Unsubscribe(trigger.removedId);
                trigger.addedId = trigger.removedId = 0;
            }
        }
        ClearCollectedEntities();
    }

    // The two lists trade places, so both keep their capacity and a steady world
    // collects and clears without touching the heap.
    void ClearCollectedEntities() {
        _releasing.swap(_collected);
        _members.Clear();
        for (TEntity* entity : _releasing) entity->ReleaseUnchecked();
        _releasing.clear();
    }

    std::string ToString() const {
        std::string text = "Collector(";
        for (size_t i = 0; i < _triggers.size(); ++i) {
            if (i != 0) text += ", ";
            text += _triggers[i].group->ToString();
        }
        return text + ")";
    }

private:
    struct Trigger {
        Group<TEntity>* group;
        GroupEvent event;
        SubscriptionId addedId;
        SubscriptionId removedId;
    };

    void Collect(TEntity& entity) {
        if (!_members.Insert(&entity)) return;
        _collected.push_back(&entity);
        entity.RetainUnchecked();
    }

    std::vector<Trigger> _triggers;
    std::vector<TEntity*> _collected;
    std::vector<TEntity*> _releasing;
    PointerSet _members;  // what _collected holds, for the duplicate check
    bool _isActive = false;
};

}  // namespace tindrel::ecs
