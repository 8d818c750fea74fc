/*
 * Enters the coach systems in the install registry, with one Register call for each type. The
 * systems do not call each other: request systems change flags and timers on cards, and reactive
 * systems answer those changes. Their order therefore decides what a reactive system finds when it
 * runs.
 */
#include "progression/coaches/RegisterCoachesSystems.h"

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/coaches/CardSkillLevelUpSystem.h"
#include "progression/coaches/CardSkillSystem.h"
#include "progression/coaches/CoachActivatedSystem.h"
#include "progression/coaches/CoachActivationSystem.h"
#include "progression/coaches/CoachCooldownFinishedSystem.h"
#include "progression/coaches/CoachDeactivatedSystem.h"
#include "progression/coaches/CoachDeactivationSystem.h"
#include "progression/coaches/CoachLevelUpSystem.h"
#include "progression/coaches/CoachLinkSystem.h"
#include "progression/coaches/CoachRecoverySystem.h"
#include "progression/coaches/CoachSelectionSystem.h"
#include "progression/coaches/CoachTimerReplacedSystem.h"
#include "progression/coaches/CoachTimerSystem.h"
#include "progression/coaches/CoachUnlinkSystem.h"
#include "progression/coaches/CoachUnselectionSystem.h"

namespace tindrel {

void RegisterCoachesSystems(SystemInstallRegistry& registry) {
    registry.Register<CoachRecoverySystem>();
    registry.Register<CardSkillLevelUpSystem>();
    registry.Register<CardSkillSystem>();
    registry.Register<CoachActivatedSystem>();
    // Unlinking is listed before linking. When one coach replaces another, the reverse order would
    // empty the platform after the new coach was put on it.
    registry.Register<CoachUnlinkSystem>();
    registry.Register<CoachLinkSystem>();
    registry.Register<CoachDeactivatedSystem>();
    registry.Register<CoachCooldownFinishedSystem>();
    registry.Register<CoachTimerReplacedSystem>();
    registry.Register<CoachTimerSystem>();
    registry.Register<CoachDeactivationSystem>();
    registry.Register<CoachActivationSystem>();
    // Handled in this sequence, an unselect and a select request that wait together leave the new
    // coach selected; reversed, no coach would be.
    registry.Register<CoachUnselectionSystem>();
    registry.Register<CoachSelectionSystem>();
    registry.Register<CoachLevelUpSystem>();
}

}  // namespace tindrel
