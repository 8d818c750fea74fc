#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "backend/achievements/IGameEventManager.h"
#include "economy/counters/EventListener.h"
#include "economy/counters/GameEventManager.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The game's counters as listener objects hear them. Each subscription is its
// own callback on the counter; the handles are kept per listener so that an
// unsubscription takes off that listener's latest one and no other's. A
// listener subscribed twice to a counter hears each change twice.
class GameEventCounters final : public IGameEventManager {
public:
    using Deps = di::Inject<GameEventManager>;

    explicit GameEventCounters(std::shared_ptr<GameEventManager> gameEventManager);

    void Subscribe(EventLifeType lifeType, const std::string& eventKey, IGameEventListener& listener) override;
    void Unsubscribe(EventLifeType lifeType, const std::string& eventKey, IGameEventListener& listener) override;
    int32_t GetKeyValue(EventLifeType lifeType, const std::string& eventKey) const override;

private:
    using Subscriber = std::tuple<EventLifeType, std::string, const IGameEventListener*>;

    std::shared_ptr<GameEventManager> _gameEventManager;
    std::map<Subscriber, std::vector<EventCallback>> _callbacks;
};

}  // namespace tindrel
