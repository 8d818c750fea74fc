#include "local-backend/service/ProgressRequests.h"

#include <string>

#include "platform/json/JsonText.h"
#include "webapi/records/AdventureMapLevelUpReply.h"
#include "webapi/records/ApplicationSettingsReply.h"
#include "webapi/records/GetAdventureMapStatsReply.h"
#include "webapi/records/RetrieveProgressReply.h"

namespace tindrel::localbackend {

using Code = ValtorApiErrorCode;

Outcome ProgressRequests::ApplicationSettings() {
    ApplicationSettingsReply reply;
    reply.MaxAdViewsAmount = _settings.MaxAdViewsAmount;
    reply.TournamentRefreshFrequency = _settings.TournamentRefreshFrequency;
    reply.ProgressSaveFrequency = _settings.ProgressSaveFrequency;
    reply.DepositUpperLimit = _settings.DepositUpperLimit;
    reply.DepositLowerLimit = _settings.DepositLowerLimit;
    reply.MergeScoreShareDigitLimit = _settings.MergeScoreShareDigitLimit;
    reply.Configs = _content.Configs;
    return Ok(reply);
}

// The document is kept whole, as the text of the "Data" member.
Outcome ProgressRequests::SaveProgress(const char* column) {
    auto data = _document.find("Data");
    if (data == _document.end() || data->is_null()) return Fail(Code::NoSaveData);
    std::string sql = std::string("UPDATE players SET ") + column + " = ?1 WHERE id = ?2";
    _db.Prepare(sql).Bind(1, json::Dump(*data)).Bind(2, Me().Id).Run();
    return Fail(Code::Success);
}

Outcome ProgressRequests::RetrieveProgress() {
    Statement query = _db.Prepare("SELECT user_progress, tutorial_progress FROM players WHERE id = ?1");
    query.Bind(1, Me().Id);
    query.Step();
    if (query.IsNull(0) && query.IsNull(1)) return Fail(Code::SaveDataNotFound);
    RetrieveProgressReply reply;
    reply.UserProgress = query.Text(0);
    reply.TutorialProgress = query.Text(1);
    return Ok(reply);
}

Outcome ProgressRequests::AdventureMapLevelUp() {
    constexpr std::int32_t RewardPerLevel = 5;
    _db.Prepare("UPDATE players SET map_level = map_level + 1 WHERE id = ?1").Bind(1, Me().Id).Run();
    AdventureMapLevelUpReply reply;
    reply.Reward = RewardPerLevel * Me().MapLevel;
    CreditHard(reply.Reward);
    return Ok(reply);
}

Outcome ProgressRequests::MapStats() {
    GetAdventureMapStatsReply reply;
    reply.Level = Me().MapLevel;
    return Ok(reply);
}

}  // namespace tindrel::localbackend
