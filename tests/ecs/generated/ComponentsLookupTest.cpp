/*
 * Compares the component lookup tables of the nine contexts with lists written out by hand, so
 * that a component's index, name and class stay in step. A table of cases pairs each context with
 * its lookup's count, names and types; one test walks it and checks the tables first and then the
 * context object built from them. The other test pins chosen indices and the class stored at each,
 * above all where several contexts use one short name for different classes.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Game/GameContext.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Skill/SkillContext.h"

namespace tindrel {
namespace {

// Each context's component names in index order, written out from the component
// tables (not from the schema), so a slip in either shows here.
struct LookupCase {
    std::string context;
    // A plain function pointer will do because the lambdas capture nothing. It is called later
    // with the test's own Contexts, so the table itself holds no context.
    ecs::IContext* (*get)(Contexts&);
    int totalComponents;
    // The names and the types are held by reference, so the lookup functions have to return
    // references to lasting objects; a temporary would be gone before the test reads it. The
    // expected list is the case's own copy.
    const std::vector<std::string>& componentNames;
    const std::vector<std::type_index>& componentTypes;
    std::vector<std::string> expected;
};

// The position of a name in its list is the component's index. In Card, "Active" is the 18th entry
// and so has index 17, and "LevelListener" is the last of 34 with index 33. Indices hold only
// within one context: "Destroyed" is 4 in Action and 0 in Skill. A component that is added or
// moved needs the same edit in the list here.
std::vector<LookupCase> Cases() {
    return {
        {"Action", [](Contexts& c) -> ecs::IContext* { return &c.action(); }, ActionComponentsLookup::TotalComponents,
         ActionComponentsLookup::componentNames(), ActionComponentsLookup::componentTypes(),
         {"BuyScience", "LevelUpCard", "OpenLootbox", "BuyLootbox", "Destroyed"}},
        {"Card", [](Contexts& c) -> ecs::IContext* { return &c.card(); }, CardComponentsLookup::TotalComponents,
         CardComponentsLookup::componentNames(), CardComponentsLookup::componentTypes(),
         {"ActiveListener", "ActiveRemovedListener", "CardCooldownListener", "CardCooldownRemovedListener",
          "CardTimerListener", "CardTimerRemovedListener", "CardTimerTimeLeftListener",
          "CardTimerTimeLeftRemovedListener", "CoachActivityTimerListener", "CoachActivityTimerRemovedListener",
          "CoachCooldownTimerListener", "CoachCooldownTimerRemovedListener", "AdventureMapLevelToAccess",
          "CoachActivityTimer", "CoachCooldownTimer", "Experience", "ExperienceForLevelUp", "Active", "Selected",
          "Level", "LevelUpPrice", "MaxLevel", "Name", "Rarity", "State", "Type", "Cooldown", "Destroyed", "Id",
          "Timer", "TimerTimeLeft", "ExperienceListener", "ExperienceRemovedListener", "LevelListener"}},
        {"Command", [](Contexts& c) -> ecs::IContext* { return &c.command(); }, CommandComponentsLookup::TotalComponents,
         CommandComponentsLookup::componentNames(), CommandComponentsLookup::componentTypes(),
         {"ActivateCoach", "AddCardExperience", "AddLootboxAmount", "DeactivateCoach", "CheckLootboxesAmount",
          "SaveGame", "UnselectCoach", "JackpotPoolStartUpdate", "JackpotPoolUpdate", "OpenLootbox", "RecoveryCoach",
          "RecoverySkill", "RefreshLootboxStock", "ShowCardInfo", "ShowLootboxInfo", "UseSkill", "UseStatusSkills",
          "LevelUpCard", "SelectCoach", "UpdateCardsState", "Destroyed"}},
        {"Game", [](Contexts& c) -> ecs::IContext* { return &c.game(); }, GameComponentsLookup::TotalComponents,
         GameComponentsLookup::componentNames(), GameComponentsLookup::componentTypes(), {"Destroyed", "Active"}},
        {"Item", [](Contexts& c) -> ecs::IContext* { return &c.item(); }, ItemComponentsLookup::TotalComponents,
         ItemComponentsLookup::componentNames(), ItemComponentsLookup::componentTypes(),
         {"CurrencyAmountListener", "Destroyed", "CurrencyAmount", "CurrencyType", "Currency"}},
        {"Jackpot", [](Contexts& c) -> ecs::IContext* { return &c.jackpot(); }, JackpotComponentsLookup::TotalComponents,
         JackpotComponentsLookup::componentNames(), JackpotComponentsLookup::componentTypes(),
         {"Destroyed", "NickName", "Uid", "Jackpot", "JackpotWinner", "JackpotActualPool", "JackpotLastWinTimeS",
          "JackpotPool", "JackpotPoolIntervalPart", "JackpotPoolListener"}},
        {"Lootbox", [](Contexts& c) -> ecs::IContext* { return &c.lootbox(); }, LootboxComponentsLookup::TotalComponents,
         LootboxComponentsLookup::componentNames(), LootboxComponentsLookup::componentTypes(),
         {"AmountListener", "Cooldown", "Destroyed", "Id", "Timer", "TimerTimeLeft", "Amount", "AvailableInStock",
          "Free", "LootboxCooldownTimer", "MaxInStock", "Name", "NextUpdateTime", "Price", "Rarity",
          "LootboxCooldownListener", "LootboxCooldownRemovedListener", "LootboxCooldownTimerListener",
          "LootboxCooldownTimerRemovedListener", "LootboxTimerListener", "LootboxTimerRemovedListener",
          "LootboxTimerTimeLeftListener", "LootboxTimerTimeLeftRemovedListener"}},
        {"Parameter", [](Contexts& c) -> ecs::IContext* { return &c.parameter(); },
         ParameterComponentsLookup::TotalComponents, ParameterComponentsLookup::componentNames(),
         ParameterComponentsLookup::componentTypes(), {"AddListener", "Add", "Multiplier", "Type", "MultiplierListener"}},
        {"Skill", [](Contexts& c) -> ecs::IContext* { return &c.skill(); }, SkillComponentsLookup::TotalComponents,
         SkillComponentsLookup::componentNames(), SkillComponentsLookup::componentTypes(),
         {"Destroyed", "Id", "Timer", "TimerTimeLeft", "Type", "Uid", "Apply", "Unique", "Level", "Strategy",
          "SkillTimerListener", "SkillTimerRemovedListener", "SkillTimerTimeLeftListener",
          "SkillTimerTimeLeftRemovedListener"}},
    };
}

// One Contexts serves all the rows, as nothing here creates an entity. The vector returned by
// Cases() lives until the loop ends, so c can be a reference into it.
TEST(ComponentsLookupTest, EveryContextHasItsComponentsInIndexOrder) {
    Contexts contexts;
    for (const LookupCase& c : Cases()) {
        SCOPED_TRACE(c.context);
        // The cast keeps the comparison between two ints. A component added to Card's lookup but
        // not to its list would show here as 35 against 34.
        EXPECT_EQ(c.totalComponents, static_cast<int>(c.expected.size()));
        // Comparing the vectors also compares order, so two swapped names fail even though the
        // count still agrees.
        EXPECT_EQ(c.componentNames, c.expected);
        // Only the length of the type table is checked for each context; the classes at chosen
        // indices are the subject of the next test.
        EXPECT_EQ(c.componentTypes.size(), c.expected.size());
        // The context is built from the lookup: its name, count and names.
        ecs::IContext* context = c.get(contexts);
        EXPECT_EQ(context->name(), c.context);
        EXPECT_EQ(context->totalComponents(), c.totalComponents);
        // Measured against the handwritten list once more, so a context that was given another
        // context's names would fail here even with its own lookup correct.
        EXPECT_EQ(context->contextInfo().componentNames, c.expected);
        // The counter is still at its start, which also means that constructing Contexts creates
        // no entities.
        EXPECT_EQ(context->creationIndex(), 0);
    }
}

// A name says nothing about the class behind it, while typeid tells apart classes of one short
// name in different namespaces. A table with the right names but a class from the wrong namespace
// passes the test above and fails here.
TEST(ComponentsLookupTest, ConstantsAndClassesSitAtTheirIndices) {
    // Where several namespaces hold a class of one short name, each context has its own.
    EXPECT_EQ(CardComponentsLookup::Active, 17);
    // The last index of the card context, so a component inserted anywhere before it shifts this
    // value.
    EXPECT_EQ(CardComponentsLookup::LevelListener, 33);
    // The literal 17 fixes the slot in the type table by itself, independently of the constant
    // checked above.
    EXPECT_EQ(CardComponentsLookup::componentTypes()[17], typeid(Ecs::Card::Components::Flags::ActiveComponent));
    // Game has an "Active" of its own, at index 1 of its two entries.
    EXPECT_EQ(GameComponentsLookup::componentTypes()[GameComponentsLookup::Active],
              typeid(Ecs::Game::Components::ActiveComponent));
    // "Type" occurs in three contexts at three indices, 25 in Card, 4 in Skill and 3 in Parameter,
    // with a different class each time. The one in Skill comes from the common namespace.
    EXPECT_EQ(CardComponentsLookup::componentTypes()[CardComponentsLookup::Type],
              typeid(Ecs::Card::Components::TypeComponent));
    EXPECT_EQ(SkillComponentsLookup::componentTypes()[SkillComponentsLookup::Type],
              typeid(Ecs::Common::Components::TypeComponent));
    EXPECT_EQ(ParameterComponentsLookup::componentTypes()[ParameterComponentsLookup::Type],
              typeid(Ecs::Parameters::Component::TypeComponent));
    // The namespace can't be worked out from the context: BuyLootbox sits in Action but its class
    // belongs to Command, while OpenLootbox is in both contexts with a separate class for each.
    EXPECT_EQ(ActionComponentsLookup::componentTypes()[ActionComponentsLookup::BuyLootbox],
              typeid(Ecs::Command::Components::BuyLootboxComponent));
    EXPECT_EQ(ActionComponentsLookup::componentTypes()[ActionComponentsLookup::OpenLootbox],
              typeid(Ecs::Action::Components::OpenLootboxComponent));
    EXPECT_EQ(CommandComponentsLookup::componentTypes()[CommandComponentsLookup::OpenLootbox],
              typeid(Ecs::Command::Components::OpenLootboxComponent));
    // This class comes from Ecs::Command2, although OpenLootbox in the same context comes from
    // Ecs::Command.
    EXPECT_EQ(CommandComponentsLookup::componentTypes()[CommandComponentsLookup::LevelUpCard],
              typeid(Ecs::Command2::Components::LevelUpCardComponent));
    // Shared classes are one class in every context that holds them.
    EXPECT_EQ(ActionComponentsLookup::componentTypes()[ActionComponentsLookup::Destroyed],
              SkillComponentsLookup::componentTypes()[SkillComponentsLookup::Destroyed]);
    EXPECT_EQ(LootboxComponentsLookup::componentTypes()[LootboxComponentsLookup::Timer],
              typeid(Ecs::Common::Components::TimerComponent));
    // This listener class is named without an Ecs namespace, and it closes the lootbox list at
    // index 22 of 23 entries.
    EXPECT_EQ(LootboxComponentsLookup::componentTypes()[LootboxComponentsLookup::LootboxTimerTimeLeftRemovedListener],
              typeid(LootboxTimerTimeLeftRemovedListenerComponent));
}

}  // namespace
}  // namespace tindrel
