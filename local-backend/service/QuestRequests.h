/*
 * Adds the quest and exchange calls to RequestHandler, each public call answering one request with
 * an Outcome.
 */
#pragma once

#include "local-backend/service/RequestHandler.h"

namespace tindrel::localbackend {

// Daily tasks, achievements and the science-for-hard exchanges.
class QuestRequests : public RequestHandler {
public:
    explicit QuestRequests(const RequestHandler& request) : RequestHandler(request) {}

    Outcome TaskList();
    Outcome TaskComplete();
    Outcome CompletedTasks();
    Outcome AchievementsList();
    Outcome CompleteAchievement();
    Outcome CompletedAchievements();
    Outcome ExchangeList();
    Outcome CompleteExchange();

private:
    std::int64_t ExchangesToday(std::string_view key);
    // Pays the player's referrer at most once, when the player has enough achievements.
    void RewardReferrer();
};

}  // namespace tindrel::localbackend
