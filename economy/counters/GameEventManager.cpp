/*
 * Directs counter calls to one of three collectors, chosen by life type. The player-life and day
 * sets are loaded from the data service on construction, while the session set starts empty.
 * Changes stay in memory until SaveCollectors or WriteCollectors runs; of the clearing calls, only
 * ClearAllCollectors saves by itself.
 */
#include "economy/counters/GameEventManager.h"

#include <utility>

#include "foundation/storage/StoredKeys.h"
#include "platform/core/Throw.h"

namespace tindrel {

namespace {

std::string NameOf(EventLifeType type) {
    switch (type) {
        case EventLifeType::PlayerLife: return "PlayerLife";
        case EventLifeType::Session: return "Session";
        case EventLifeType::Day: return "Day";
    }
    // A value that none of the cases names appears in the error message as its number.
    return std::to_string(static_cast<int>(type));
}

}  // namespace

// The collectors load through the member, since the parameter has already been moved from. This
// relies on _dataService being declared before them in the class.
GameEventManager::GameEventManager(std::shared_ptr<IDataService> dataService)
    : _dataService(std::move(dataService)),
      _allTimeCollector(_dataService->GetObject(StoredKeys::AllTimeEvents, EventCollector{})),
      _dayCollector(_dataService->GetObject(StoredKeys::DayEvents, EventCollector{})) {}

// Returns the live set, not a copy, so changes made through the reference count at once.
EventCollector& GameEventManager::GetEventCollector(EventLifeType type) {
    switch (type) {
        case EventLifeType::PlayerLife: return _allTimeCollector;
        case EventLifeType::Session: return _sessionsCollector;
        case EventLifeType::Day: return _dayCollector;
    }
    core::ThrowException("[GameEventManager] EventLifeType " + NameOf(type) + " not found");
}

void GameEventManager::Subscribe(EventLifeType type, const std::string& key, EventCallback callback) {
    GetEventCollector(type).Subscribe(key, std::move(callback));
}

void GameEventManager::Unsubscribe(EventLifeType type, const std::string& key, const EventCallback& callback) {
    GetEventCollector(type).Unsubscribe(key, callback);
}

int32_t GameEventManager::GetKeyValue(EventLifeType type, const std::string& key) {
    return GetEventCollector(type).Get(key);
}

void GameEventManager::AddValueCollector(EventLifeType type, const std::string& key, int32_t value) {
    GetEventCollector(type).Add(key, value);
}

void GameEventManager::RemoveValueCollector(EventLifeType type, const std::string& key) {
    GetEventCollector(type).Remove(key);
}

void GameEventManager::ClearCollerctor(EventLifeType type) { GetEventCollector(type).Clear(); }

void GameEventManager::AddValueAllCollectors(const std::string& key, int32_t value) {
    // Listeners run inside each Add, before the next set is updated: with the day count at 4 and 1
    // added, a player-life listener that reads the day set still sees 4.
    _allTimeCollector.Add(key, value);
    _sessionsCollector.Add(key, value);
    _dayCollector.Add(key, value);
}

void GameEventManager::RemoveValueAllCollectors(const std::string& key) {
    _allTimeCollector.Remove(key);
    _sessionsCollector.Remove(key);
    _dayCollector.Remove(key);
}

void GameEventManager::ClearAllCollectors() {
    _sessionsCollector.Clear();
    _dayCollector.Clear();
    // Comes after both clears, so whatever their listeners count on hearing the 0 is part of what
    // is saved.
    SaveCollectors();
}

void GameEventManager::SaveCollectors() {
    // Has to come first, or the save would go out with the counts of the previous write.
    WriteCollectors();
    _dataService->SaveAsync();
}

// Hands over the two stored sets without requesting a save, for a caller that saves on its own.
void GameEventManager::WriteCollectors() {
    _dataService->SetObject(StoredKeys::DayEvents, _dayCollector);
    _dataService->SetObject(StoredKeys::AllTimeEvents, _allTimeCollector);
}

}  // namespace tindrel
