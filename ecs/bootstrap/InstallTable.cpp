/*
 * Holds the fixed table of system places and serves it whole or by name. InstallList walks Entries
 * and keeps the rows of one type and priority, while SystemInstallRegistry uses Find to refuse
 * names without a row and to compare a system's attribute with its row. The name is the only link
 * between a row and a system, so both have to be renamed together. The table is constant and lives
 * for the whole run, so the span and the entry pointers handed out stay valid.
 */
#include "ecs/bootstrap/InstallTable.h"

#include <array>

namespace tindrel {

namespace {

// Short names that keep the rows readable. They cover the types and priorities that have rows;
// Server, Urgent and High have none.
constexpr ExecutionType Client = ExecutionType::Client;
constexpr ExecutionType Game = ExecutionType::Game;
constexpr ExecutionPriority Normal = ExecutionPriority::Normal;
constexpr ExecutionPriority Low = ExecutionPriority::Low;

// Order counts only within one type and priority, and equal orders keep the sequence written here.
// At Game Normal 300, for example, CoachTimerReplacedSystem is bound before CoachTimerSystem, but
// LootboxTimerSystem before LootboxTimerReplacedSystem, so swapping such rows changes the install
// order. Names must be unique: with a repeated name, Find would see just the first row, while
// InstallList would call the same binder twice. The size has to follow the rows: one row too many
// does not compile, but one too few compiles and leaves a zeroed entry at the end.
constexpr std::array<InstallEntry, 68> kEntries{{
    {Client, Normal, 100, "InitializeParameterSystem", "init"},
    {Client, Normal, 430, "RecoverySkillSystem", "reactive, Command"},
    {Client, Normal, 430, "CoachRecoverySystem", "reactive, Command"},
    {Client, Normal, 450, "UseSkillSystem", "reactive, Command"},
    {Client, Normal, 500, "CardSkillLevelUpSystem", "reactive, Card"},
    {Client, Normal, 500, "CardSkillSystem", "reactive, Card"},
    {Client, Normal, 500, "UseStatusSkillsSystem", "reactive, Command"},
    {Client, Normal, 550, "RemoveSkillSystem", "reactive, Skill"},

    {Game, Normal, 50, "JackpotInitializeSystem", "init"},
    {Game, Normal, 100, "CurrenciesInitializeSystem", "init, dispose"},
    {Game, Normal, 100, "SkillTimerSystem", "timer, Skill"},
    {Game, Normal, 100, "CoordinatesConvertionCanvasInitializeSystem", "init"},
    {Game, Normal, 101, "CheckHardOnSciencePurchaseSystem", "reactive, Action"},
    {Game, Normal, 102, "SciencePurchaseSystem", "reactive, Action"},
    {Game, Normal, 102, "CheckHardSystem", "reactive, Action"},
    {Game, Normal, 103, "PurchaseLootboxSystem", "reactive, Action"},
    {Game, Normal, 105, "ShowLootboxInfoSystem", "reactive, Command"},
    {Game, Normal, 105, "OnLootboxBoughtSystem", "reactive, Command"},
    {Game, Normal, 105, "RefreshLootboxStockSystem", "reactive, Command"},
    {Game, Normal, 107, "CheckLootboxAmountSystem", "reactive, Action"},
    {Game, Normal, 108, "OpenLootboxSystem", "reactive, Action"},
    {Game, Normal, 150, "CardExperienceUpdatedSystem", "reactive, Card"},
    {Game, Normal, 150, "CardsInitializeSystem", "init"},
    {Game, Normal, 150, "CheckLevelUpReadinessSystem", "reactive, Card"},
    {Game, Normal, 150, "CardLevelUpSystem", "reactive, Card"},
    {Game, Normal, 200, "CardStateUpdateSystem", "reactive, Card"},
    {Game, Normal, 200, "SkillTimerDisableSystem", "reactive, Skill"},
    {Game, Normal, 200, "CoachActivatedSystem", "reactive, Card"},
    {Game, Normal, 200, "LootboxInitializeSystem", "init"},
    {Game, Normal, 200, "FreeLootboxCooldownFinishedSystem", "reactive, Lootbox"},
    {Game, Normal, 201, "LootboxAmountUpdatedSystem", "reactive, Lootbox"},
    {Game, Normal, 220, "CoachUnlinkSystem", "reactive, Card"},
    {Game, Normal, 221, "CoachLinkSystem", "reactive, Card"},
    {Game, Normal, 250, "ShowCardInfoSystem", "reactive, Command"},
    {Game, Normal, 250, "CoachDeactivatedSystem", "reactive, Card"},
    {Game, Normal, 250, "CoachCooldownFinishedSystem", "reactive, Card"},
    {Game, Normal, 300, "AddCardExperienceSystem", "reactive, Command"},
    {Game, Normal, 300, "DecreaseLootboxAmountSystem", "reactive, Command"},
    {Game, Normal, 300, "CheckLootboxesAmountSystem", "reactive, Command"},
    {Game, Normal, 300, "CoachTimerReplacedSystem", "time left, Card"},
    {Game, Normal, 300, "CoachTimerSystem", "timer, Card"},
    {Game, Normal, 300, "CardsStateUpdateSystem", "reactive, Command"},
    {Game, Normal, 300, "LootboxTimerSystem", "timer, Lootbox"},
    {Game, Normal, 300, "LootboxTimerReplacedSystem", "time left, Lootbox"},
    {Game, Normal, 300, "CheckCardExperienceSystem", "reactive, Action"},
    {Game, Normal, 300, "HideSidebarButtonSystem", "reactive, Lootbox"},
    {Game, Normal, 300, "CoachDeactivationSystem", "reactive, Command"},
    {Game, Normal, 300, "CoachActivationSystem", "reactive, Command"},
    {Game, Normal, 301, "CheckScienceSystem", "reactive, Action"},
    {Game, Normal, 302, "LevelUpCardSystem", "reactive, Action"},
    {Game, Normal, 305, "AddCooldownToFreeLootboxSystem", "reactive, Command"},
    {Game, Normal, 319, "CoachUnselectionSystem", "reactive, Command"},
    {Game, Normal, 320, "CoachSelectionSystem", "reactive, Command"},
    {Game, Normal, 350, "OnCardLevelUpSystem", "reactive, Command"},
    {Game, Normal, 500, "ActiveBonusesIntializeSystem", "init"},
    {Game, Normal, 500, "JackpotPollUpdateSystem", "reactive, Command"},
    {Game, Normal, 550, "JackpotPoolStartUpdateSystem", "reactive, Command"},
    {Game, Normal, 550, "UpdateJackpotPoolSystem", "interval"},
    {Game, Normal, 650, "JackpotWinnersRequestSystem", "reactive, Jackpot"},
    {Game, Normal, 830, "SpeedBoostDisplayListenSystem", "reactive, Skill"},
    {Game, Normal, 840, "SpeedBoostDisplayUnlistenSystem", "reactive, Skill"},
    {Game, Normal, 850, "SetAdditionalHangarsSystem", "reactive, Parameter"},
    {Game, Normal, 900, "CoachLevelUpSystem", "reactive, Card"},
    {Game, Normal, 950, "StartLootboxOpenAnimationSystem", "reactive, Command"},

    {Game, Low, 100, "SkillTimerReplacedSystem", "time left, Skill"},
    {Game, Low, 500, "UnitSpeedTrailSystem", "reactive, Parameter; init"},
    {Game, Low, 500, "IncomeFallingCoinTrailSystem", "reactive, Skill"},
    {Game, Low, 1000, "SaveGameSystem", "reactive, Command"},
}};

}  // namespace

// A view of the array, not a copy. The rows come unfiltered and in written order, so a caller that
// needs one list has to select and sort for itself.
std::span<const InstallEntry> InstallTable::Entries() { return kEntries; }

// Compares the whole name, case included, and returns the first match. Near names are separate
// rows: CheckLootboxAmountSystem has order 107 and CheckLootboxesAmountSystem has order 300.
const InstallEntry* InstallTable::Find(std::string_view name) {
    for (const InstallEntry& entry : kEntries) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

}  // namespace tindrel
