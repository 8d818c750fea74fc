/*
 * Builds the leaderboard settings table from JSON text by handing the text to ReadTable.
 */
#include "foundation/content/settings/LeaderboardSettingDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<LeaderboardSettingDatabase> LeaderboardSettingDatabase::ReadJson(std::string_view text) {
    return ReadTable<LeaderboardSettingDatabase>(text);
}

}  // namespace tindrel
