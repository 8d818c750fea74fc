/*
 * In-memory doubles for the game-event and achievement interfaces. The event double keeps counts
 * and listeners under the same pair of life type and key, and a test drives it through Set, which
 * stores a count and then calls that pair's listeners. The achievement double turns each call into
 * a line of text, so a test can compare the whole order of calls at once.
 */
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "backend/achievements/IGameEventManager.h"
#include "backend/achievements/IQuestsController.h"

namespace tindrel::testing {

// Game-event counters set by the test; a change calls the listeners of that counter.
class FakeGameEventManager final : public IGameEventManager {
public:
    // The pointer is borrowed: a listener has to unsubscribe before it is destroyed. One added
    // twice is called twice.
    void Subscribe(EventLifeType lifeType, const std::string& eventKey, IGameEventListener& listener) override {
        _listeners[{lifeType, eventKey}].push_back(&listener);
    }
    void Unsubscribe(EventLifeType lifeType, const std::string& eventKey, IGameEventListener& listener) override {
        auto& list = _listeners[{lifeType, eventKey}];
        // Removes the first match only and leaves at once, as erase makes the iterator invalid. An
        // unknown listener changes nothing.
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == &listener) {
                list.erase(it);
                return;
            }
        }
    }
    int32_t GetKeyValue(EventLifeType lifeType, const std::string& eventKey) const override {
        auto it = _counts.find({lifeType, eventKey});
        // A counter that was never set reads as 0.
        return it == _counts.end() ? 0 : it->second;
    }

    void Set(EventLifeType lifeType, const std::string& eventKey, int32_t count) {
        // Stored before the calls, so a listener that asks for the value gets the new one.
        _counts[{lifeType, eventKey}] = count;
        // A copy, so listeners may subscribe or unsubscribe while being called. One removed during
        // the round is still called in it.
        const auto listeners = _listeners[{lifeType, eventKey}];
        for (IGameEventListener* listener : listeners) listener->OnGameEvent(eventKey, count);
    }
    std::size_t ListenerCount(EventLifeType lifeType, const std::string& eventKey) {
        return _listeners[{lifeType, eventKey}].size();
    }

private:
    std::map<std::tuple<EventLifeType, std::string>, int32_t> _counts;
    std::map<std::tuple<EventLifeType, std::string>, std::vector<IGameEventListener*>> _listeners;
};

// The achievement rows, as one line per call.
class RecordingQuestsController final : public IQuestsController {
public:
    void CreateAchievements(const Achievement& achievement) override { Calls.push_back("Create " + achievement.Key); }
    void DeleteAchievement(const std::string& key) override { Calls.push_back("Delete " + key); }
    void SubscribeAchievement(const std::string& key) override { Calls.push_back("Subscribe " + key); }
    void OnAchievementClaim(const std::string& key) override { Calls.push_back("Claim " + key); }
    void OnAchievementComplete() override { Calls.push_back("Complete"); }

    std::vector<std::string> Calls;
};

}  // namespace tindrel::testing
