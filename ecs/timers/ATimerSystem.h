#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ecs/generated/Common/Components/TimerComponent.h"
#include "ecs/timers/IComponentAccess.h"
#include "ecs/timers/ServerTimeEverySecondExecuteSystem.h"
#include "platform/core/Throw.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/Group.h"

namespace tindrel {

// The timer driver of one context: at every server-clock change it replaces each
// entity's Timer with the very instance it holds. The value stays; the replacement
// makes the entity enter the Timer group anew, so the context's time-left system
// recomputes TimerTimeLeft.
template <class TEntity>
class ATimerSystem : public ServerTimeEverySecondExecuteSystem {
public:
    using TimerAccess = IComponentAccess<TEntity, Ecs::Common::Components::TimerComponent>;

protected:
    ATimerSystem(std::shared_ptr<TimerAccess> timerComponentAccess, ecs::Context<TEntity>& context,
                 std::shared_ptr<ITimeProvider> timeProvider)
        : ServerTimeEverySecondExecuteSystem(std::move(timeProvider)), _timerComponentAccess(std::move(timerComponentAccess)) {
        if (!_timerComponentAccess) core::ThrowArgumentNullException("timerComponentAccess");
        _group = &context.GetGroup(_timerComponentAccess->Matcher());
    }

    void UpdateServerTime(int64_t /*serverTime*/) override {
        _group->GetEntities(_buffer);
        for (TEntity* entity : _buffer) {
            std::shared_ptr<Ecs::Common::Components::TimerComponent> timer = _timerComponentAccess->Get(*entity);
            if (timer) _timerComponentAccess->Replace(*entity, std::move(timer));
        }
        _buffer.clear();
    }

private:
    std::shared_ptr<TimerAccess> _timerComponentAccess;
    ecs::Group<TEntity>* _group = nullptr;
    std::vector<TEntity*> _buffer;
};

}  // namespace tindrel
