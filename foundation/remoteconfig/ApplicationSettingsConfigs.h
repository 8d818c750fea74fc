#pragma once

#include "webapi/records/ApplicationSettingsReply.h"
#include "foundation/remoteconfig/IRemoteConfigsRepository.h"
#include "foundation/remoteconfig/IRemoteConfigsService.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/content/skills/ISkillsDatabase.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"

namespace tindrel {

// What the application-settings step of loading does with the backend's reply.
class ApplicationSettingsConfigs {
public:
    // Stores the reply's server settings under Valtor (9), then every config of the
    // reply in order, each replacing the text its id held; a later item with the same
    // id wins, and an item with id 9 replaces the server settings.
    static void Store(const ApplicationSettingsReply& reply, IRemoteConfigsRepository& repository);

    // When downloaded configs are on: the downloaded card and lootbox rows replace
    // the project tables' rows, so the recovery steps that run before the game scene
    // see them. A type without text, or whose text does not fit its table (logged),
    // leaves that table's rows as they are.
    static void CopyProjectTables(const IRemoteConfigsService& service, ICardSettingsDatabase& cards,
                                  ILootboxSettingsDatabase& lootboxes);

    // The same for the skills and their variables: the skill service lives for the
    // whole run and reads the project tables, so downloaded rows must reach them.
    static void CopyProjectSkillTables(const IRemoteConfigsService& service, ISkillsDatabase& skills,
                                       ISkillsVariablesDatabase& variables);
};

}  // namespace tindrel
