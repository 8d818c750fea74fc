#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/counters/EventCollector.h"
#include "foundation/interfaces/IGameEventCollectors.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Inject.h"
#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// The three counter sets: the player's whole life and the current quest day,
// both stored, and the current session, in memory only.
class GameEventManager final : public IGameEventCollectors {
public:
    using Deps = di::Inject<IDataService>;

    explicit GameEventManager(std::shared_ptr<IDataService> dataService);

    // Another value throws "[GameEventManager] EventLifeType <name> not found".
    EventCollector& GetEventCollector(EventLifeType type);

    void Subscribe(EventLifeType type, const std::string& key, EventCallback callback);
    void Unsubscribe(EventLifeType type, const std::string& key, const EventCallback& callback);
    int32_t GetKeyValue(EventLifeType type, const std::string& key);

    void AddValueCollector(EventLifeType type, const std::string& key, int32_t value);
    void RemoveValueCollector(EventLifeType type, const std::string& key);
    void ClearCollerctor(EventLifeType type);

    // Player life, then session, then day: their listeners hear of it in that order.
    void AddValueAllCollectors(const std::string& key, int32_t value);
    void RemoveValueAllCollectors(const std::string& key);
    // The session and the day start again; the player-life set stays. Saved at once.
    void ClearAllCollectors();

    void SaveCollectors() override;
    void WriteCollectors() override;

private:
    std::shared_ptr<IDataService> _dataService;
    EventCollector _allTimeCollector;
    EventCollector _sessionsCollector;
    EventCollector _dayCollector;
};

}  // namespace tindrel
