/*
 * Derives an entity's remaining time from the end stored in its Timer and the network clock. The
 * collector gathers entities whose Timer enters the group, Filter drops those that have lost it
 * since, and Execute updates the time left. Passing time alone triggers nothing: something has to
 * replace the Timer for a recount to happen.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ecs/generated/Common/Components/TimerComponent.h"
#include "ecs/generated/Common/Components/TimerTimeLeftComponent.h"
#include "ecs/timers/IComponentAccess.h"
#include "ecs/timers/TimeLeft.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "platform/core/Throw.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/GroupEvent.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// The time-left system of one context: for every entity whose Timer was added or
// replaced, TimerTimeLeft becomes the whole seconds left until the end; once the end
// has passed both components are removed, so listeners never see a negative value.
template <class TEntity>
class ATimerReplacedSystem : public ecs::ReactiveSystem<TEntity> {
public:
    using TimerAccess = IComponentAccess<TEntity, Ecs::Common::Components::TimerComponent>;
    using TimerTimeLeftAccess = IComponentAccess<TEntity, Ecs::Common::Components::TimerTimeLeftComponent>;

protected:
    // The base is constructed before the members, so MakeCollector works on the parameter, which
    // is moved into _timerAccess only afterwards. A base constructor could not reach this class's
    // GetTrigger override.
    ATimerReplacedSystem(ecs::Context<TEntity>& context, std::shared_ptr<TimerAccess> timerAccess,
                         std::shared_ptr<TimerTimeLeftAccess> timerTimeLeftAccess,
                         std::shared_ptr<ITimeProvider> timeProvider)
        : ecs::ReactiveSystem<TEntity>(MakeCollector(context, timerAccess)),
          _timerAccess(std::move(timerAccess)),
          _timerTimeLeftAccess(std::move(timerTimeLeftAccess)),
          _timeProvider(std::move(timeProvider)) {
        if (!_timerTimeLeftAccess) core::ThrowArgumentNullException("timerTimeLeftAccess");
        if (!_timeProvider) core::ThrowArgumentNullException("timeProvider");
    }

    std::unique_ptr<ecs::Collector<TEntity>> GetTrigger(ecs::Context<TEntity>& context) override {
        return context.CreateCollector(_timerAccess->Matcher(), ecs::GroupEvent::Added);
    }

    bool Filter(TEntity& entity) override { return _timerAccess->HasComponent(entity); }

    void Execute(const std::vector<TEntity*>& entities) override {
        // Read once, so the whole batch is measured against the same second.
        const int64_t now = _timeProvider->NetworkTimeS().Value();
        for (TEntity* entity : entities) {
            std::shared_ptr<Ecs::Common::Components::TimerComponent> timer = _timerAccess->Get(*entity);
            // Changing an earlier entity of the batch can run listeners that take this one's Timer
            // away after Filter has passed it.
            if (!timer) continue;
            const int64_t left = TimeLeft(timer->Seconds, now);
            std::shared_ptr<Ecs::Common::Components::TimerTimeLeftComponent> timeLeft = _timerTimeLeftAccess->Get(*entity);
            // Create only supplies an instance; the Replace below attaches it. An instance already
            // held is changed in place and handed back, which still counts as a replacement.
            if (!timeLeft) timeLeft = _timerTimeLeftAccess->Create(*entity);
            timeLeft->Seconds = left;
            _timerTimeLeftAccess->Replace(*entity, std::move(timeLeft));
            // A result of 0 keeps both components; only a negative one removes them.
            if (left < 0) {
                _timerTimeLeftAccess->Remove(*entity);
                _timerAccess->Remove(*entity);
            }
        }
    }

private:
    static std::unique_ptr<ecs::Collector<TEntity>> MakeCollector(ecs::Context<TEntity>& context,
                                                                   const std::shared_ptr<TimerAccess>& timerAccess) {
        // Tested here because the next line dereferences it, before the constructor body could
        // check anything.
        if (!timerAccess) core::ThrowArgumentNullException("timerAccess");
        return context.CreateCollector(timerAccess->Matcher(), ecs::GroupEvent::Added);
    }

    std::shared_ptr<TimerAccess> _timerAccess;
    std::shared_ptr<TimerTimeLeftAccess> _timerTimeLeftAccess;
    std::shared_ptr<ITimeProvider> _timeProvider;
};

}  // namespace tindrel
