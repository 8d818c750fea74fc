#include "local-backend/service/ProgressRequests.h"

#include <optional>
#include <string>
#include <string_view>

#include "local-backend/protocol/JsonMember.h"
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

// The document is kept whole and as sent: the text of the "Data" member, which
// the decoder has read as JSON within its bounds. A copy written from the tree
// would turn an integer past 64 bits into a float.
Outcome ProgressRequests::SaveProgress(const char* column) {
    auto data = _document.find("Data");
    if (data == _document.end() || data->is_null()) return Fail(Code::NoSaveData);
    std::optional<std::string_view> sent = RawMember(_text, "Data");
    if (!sent) return Fail(Code::JsonInvalid);
    std::string sql = std::string("UPDATE players SET ") + column + " = ?1 WHERE id = ?2";
    _db.Prepare(sql).Bind(1, *sent).Bind(2, Me().Id).Run();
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

// The map ends at the last location of the level locations table: a level-up
// there is refused and pays nothing.
Outcome ProgressRequests::AdventureMapLevelUp() {
    constexpr std::int32_t RewardPerLevel = 5;
    if (Me().MapLevel >= _content.LastLocation) return Fail(Code::NoLevel);
    _db.Prepare("UPDATE players SET map_level = map_level + 1 WHERE id = ?1 AND map_level < ?2")
        .Bind(1, Me().Id)
        .Bind(2, std::int64_t{_content.LastLocation})
        .Run();
    if (_db.Changes() != 1) return Fail(Code::NoLevel);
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
