/*
 * Moves configuration in two directions: Store writes the backend's reply into the repository as
 * text, and the two copy methods ask the service for typed tables and put their rows into the
 * project's databases. The class keeps no state, so everything passes through the arguments. Each
 * table is converted and copied in its own try block, so a failure in one is logged and the next
 * is still handled.
 */
#include "foundation/remoteconfig/ApplicationSettingsConfigs.h"

#include <exception>
#include <string>

#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/remoteconfig/ConfigErrors.h"
#include "foundation/remoteconfig/EConfigType.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

void ApplicationSettingsConfigs::Store(const ApplicationSettingsReply& reply, IRemoteConfigsRepository& repository) {
    ServerSettingVo setting;
    setting.DepositLowerLimit = reply.DepositLowerLimit;
    setting.DepositUpperLimit = reply.DepositUpperLimit;
    setting.ProgressSaveFrequency = reply.ProgressSaveFrequency;
    setting.TournamentRefreshFrequency = reply.TournamentRefreshFrequency;
    setting.MergeScoreShareDigitLimit = reply.MergeScoreShareDigitLimit;
    setting.PollFishCPAMultiplier = reply.PollFishCPAMultiplier;
    setting.IsMembershipInfluenceDailyTaskReward = reply.IsMembershipInfluenceDailyTaskReward;
    // The settings are wrapped in ServerSettingDatabase before being written, so the stored text
    // has the shape of that table and not of the bare record.
    repository.Replace(static_cast<int32_t>(EConfigType::Valtor), json::ToText(ServerSettingDatabase(setting)));

    // Must follow the write above, or the reply's own item with id 9 would be overwritten by the
    // server settings. An exception from Replace ends the loop, with the earlier items already
    // written.
    for (const ConfigItem& item : reply.Configs) repository.Replace(item.id, item.json);
}

void ApplicationSettingsConfigs::CopyProjectTables(const IRemoteConfigsService& service, ICardSettingsDatabase& cards,
                                                   ILootboxSettingsDatabase& lootboxes) {
    try {
        // An empty result skips the copy without a log entry. Conversion finishes before the
        // setter is called, so text that fails to convert never reaches the project table.
        if (auto table = service.GetScriptableConfig<CardSettingsDatabase>(EConfigType::CardsSettings)) {
            cards.SetCardSettingsVos(table->CardSettingsVos());
        }
    } catch (const std::exception& error) {
        LogBadConfig("ApplicationSettingsConfigs", EConfigType::CardsSettings, error);
    }
    try {
        if (auto table = service.GetScriptableConfig<LootboxSettingsDatabase>(EConfigType::LootboxSettings)) {
            lootboxes.SetLootboxSettingsVos(table->LootboxSettingsVos());
        }
    } catch (const std::exception& error) {
        LogBadConfig("ApplicationSettingsConfigs", EConfigType::LootboxSettings, error);
    }
}

void ApplicationSettingsConfigs::CopyProjectSkillTables(const IRemoteConfigsService& service, ISkillsDatabase& skills,
                                                        ISkillsVariablesDatabase& variables) {
    // Separate blocks mean that bad skill text does not hold back the variables, so the two tables
    // can end up from different sources: built-in skills with downloaded variables, for example.
    try {
        if (auto table = service.GetScriptableConfig<SkillsDatabase>(EConfigType::Skills)) {
            skills.SetSkills(table->Skills());
        }
    } catch (const std::exception& error) {
        LogBadConfig("ApplicationSettingsConfigs", EConfigType::Skills, error);
    }
    try {
        if (auto table = service.GetScriptableConfig<SkillsVariablesDatabase>(EConfigType::SkillVariables)) {
            variables.SetVariables(table->Variables());
        }
    } catch (const std::exception& error) {
        LogBadConfig("ApplicationSettingsConfigs", EConfigType::SkillVariables, error);
    }
}

}  // namespace tindrel
