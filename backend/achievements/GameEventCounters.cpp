/*
 * Turns listener objects into counter callbacks by wrapping each subscription in a callback of its
 * own and keeping its handle under life type, event key and listener address, which is how an
 * unsubscription finds the one to take off.
 */
#include "backend/achievements/GameEventCounters.h"

#include <utility>

namespace tindrel {

GameEventCounters::GameEventCounters(std::shared_ptr<GameEventManager> gameEventManager)
    : _gameEventManager(std::move(gameEventManager)) {}

void GameEventCounters::Subscribe(EventLifeType lifeType, const std::string& eventKey, IGameEventListener& listener) {
    // The callback holds a bare reference, so a listener must unsubscribe before it is destroyed.
    EventCallback callback = MakeEventCallback(
        [&listener](const std::string& key, int32_t count) { listener.OnGameEvent(key, count); });
    // Kept only once the counter took it: an unknown life type throws first.
    _gameEventManager->Subscribe(lifeType, eventKey, callback);
    _callbacks[{lifeType, eventKey, &listener}].push_back(std::move(callback));
}

void GameEventCounters::Unsubscribe(EventLifeType lifeType, const std::string& eventKey,
                                    IGameEventListener& listener) {
    const auto found = _callbacks.find({lifeType, eventKey, &listener});
    if (found == _callbacks.end()) return;
    // Moved out before the entry may be erased, since the counter still needs it below.
    const EventCallback callback = std::move(found->second.back());
    found->second.pop_back();
    if (found->second.empty()) _callbacks.erase(found);
    _gameEventManager->Unsubscribe(lifeType, eventKey, callback);
}

int32_t GameEventCounters::GetKeyValue(EventLifeType lifeType, const std::string& eventKey) const {
    return _gameEventManager->GetKeyValue(lifeType, eventKey);
}

}  // namespace tindrel
