/*
 * Lists the parameter and skill systems that go into the install registry, one Register call for
 * each type.
 */
#include "progression/skills/RegisterSkillsSystems.h"

// The container builds each system, so it needs the whole world here.
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "progression/skills/InitializeParameterSystem.h"
#include "progression/skills/SetAdditionalHangarsSystem.h"
#include "progression/skills/systems/RecoverySkillSystem.h"
#include "progression/skills/systems/RemoveSkillSystem.h"
#include "progression/skills/systems/SaveGameSystem.h"
#include "progression/skills/systems/SkillTimerDisableSystem.h"
#include "progression/skills/systems/SkillTimerReplacedSystem.h"
#include "progression/skills/systems/SkillTimerSystem.h"
#include "progression/skills/systems/UseSkillSystem.h"
#include "progression/skills/systems/UseStatusSkillsSystem.h"

namespace tindrel {

// The calls pass only the type. Scheduling data sits with the system itself:
// InitializeParameterSystem, for example, carries an Install constant with Client, Normal and 100.
// A new system in this folder needs both its include and a line here, since a declared Install
// constant does not by itself add it to this list.
void RegisterSkillsSystems(SystemInstallRegistry& registry) {
    registry.Register<InitializeParameterSystem>();
    registry.Register<RecoverySkillSystem>();
    registry.Register<UseSkillSystem>();
    registry.Register<UseStatusSkillsSystem>();
    registry.Register<RemoveSkillSystem>();
    registry.Register<SkillTimerSystem>();
    registry.Register<SkillTimerDisableSystem>();
    registry.Register<SetAdditionalHangarsSystem>();
    registry.Register<SkillTimerReplacedSystem>();
    registry.Register<SaveGameSystem>();
}

}  // namespace tindrel
