/*
 * Gives the lootbox tests a small game to drive by hand. Building the rig declares the signals,
 * fills the world from the table, starts the service, installs the systems and then begins
 * logging. A test acts through the service or the reply helpers, which fire onto the shared bus
 * what a backend answer would, and runs frames to let the systems take up the resulting commands.
 * The fakes write what reaches them into lists for the test to compare. Clock and scheduler move
 * when the test moves them, so time-outs and cooldowns need no real waiting.
 */
#pragma once

#include <gmpxx.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currencies/CrossSceneManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/rewards/ILootboxRewardService.h"
#include "ecs/factories/LootboxExtensions.h"
#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/systems/DestroyedCleaner.h"
#include "ecs/timers/access/LootboxTimerComponentAccess.h"
#include "ecs/timers/access/LootboxTimerTimeLeftComponentAccess.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalFreeLootboxAvailable.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalLootboxAmountIncrease.h"
#include "foundation/signals/SignalLootboxOpened.h"
#include "foundation/signals/SignalNoAvailableLootboxesInStock.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalNotEnoughLootboxes.h"
#include "foundation/signals/SignalScienceBalance.h"
#include "foundation/signals/SignalStockRefreshTimeReceived.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalsLootboxBought.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/rx/Scheduler.h"
#include "progression/lootboxes/IAnimationLootboxOpenController.h"
#include "progression/lootboxes/IInAppLootboxesCategoryController.h"
#include "progression/lootboxes/ILootboxInfoController.h"
#include "progression/lootboxes/LootboxService.h"
#include "progression/lootboxes/systems/AddCooldownToFreeLootboxSystem.h"
#include "progression/lootboxes/systems/CheckHardSystem.h"
#include "progression/lootboxes/systems/CheckLootboxAmountSystem.h"
#include "progression/lootboxes/systems/CheckLootboxesAmountSystem.h"
#include "progression/lootboxes/systems/DecreaseLootboxAmountSystem.h"
#include "progression/lootboxes/systems/FreeLootboxCooldownFinishedSystem.h"
#include "progression/lootboxes/systems/HideSidebarButtonSystem.h"
#include "progression/lootboxes/systems/LootboxAmountUpdatedSystem.h"
#include "progression/lootboxes/systems/LootboxInitializeSystem.h"
#include "progression/lootboxes/systems/LootboxTimerReplacedSystem.h"
#include "progression/lootboxes/systems/LootboxTimerSystem.h"
#include "progression/lootboxes/systems/OnLootboxBoughtSystem.h"
#include "progression/lootboxes/systems/OpenLootboxSystem.h"
#include "progression/lootboxes/systems/PurchaseLootboxSystem.h"
#include "progression/lootboxes/systems/RefreshLootboxStockSystem.h"
#include "progression/lootboxes/systems/ShowLootboxInfoSystem.h"
#include "progression/lootboxes/systems/StartLootboxOpenAnimationSystem.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/economy/SmallWorld.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {

// One object plays all three screen roles, so their calls land in a single list in the order they
// happen and a test can compare that list as a whole.
class RecordingLootboxScreens final : public IInAppLootboxesCategoryController,
                                      public ILootboxInfoController,
                                      public IAnimationLootboxOpenController {
public:
    // The two LinkView overloads differ in the extra context parameter. This one writes "shop" and
    // the shorter one "info", so a line tells which screen was linked.
    void LinkView(LootboxEntity& lootbox, LootboxContext&) override {
        Lines.push_back("shop " + std::to_string(lootbox.id()->Value));
    }
    // Reads id, stock and amount without testing for them, so the entity must carry all three by
    // now. After a grant of two boxes of kind 2 the line is "stock 2: 0 left, 2 owned".
    void UpdateAvailableInStock(LootboxEntity& lootbox) override {
        Lines.push_back("stock " + std::to_string(lootbox.id()->Value) + ": " +
                        std::to_string(lootbox.availableInStock()->Value) + " left, " +
                        std::to_string(lootbox.amount()->Value) + " owned");
    }
    void LinkView(LootboxEntity& lootbox) override { Lines.push_back("info " + std::to_string(lootbox.id()->Value)); }
    void StartLootboxAnimations(const OpenLootboxReply& reply) override {
        Lines.push_back("animation " + std::to_string(reply.LootboxId) + " jackpot " +
                        std::to_string(reply.JackpotReward));
    }
    std::vector<std::string> Lines;
};

// Keeps copies of the replies and adds nothing to a balance, so rewards are to be read from this
// list and not from the currency.
class RecordingLootboxRewards final : public ILootboxRewardService {
public:
    void CreditLootboxReward(const OpenLootboxReply& reply) override { Credited.push_back(reply); }
    std::vector<OpenLootboxReply> Credited;
};

class FixedDeviceInfo final : public engine::IDeviceInfo {
public:
    // A constant, because the identifier shows up in analytics lines such as
    // "lootboxes.boughtByUser device-1=(int)4".
    std::string DeviceUniqueIdentifier() override { return "device-1"; }
    engine::SystemLanguage Language() const override { return engine::SystemLanguage{}; }
    std::string PlatformName() const override { return "Linux"; }
};

// Kinds: 4 paid at 50 with a stock of 3; 2 paid at 10 with a stock of 1; 7 free
// every 4 hours (14,400,000 ms).
inline constexpr const char* kLootboxTable = R"({"lootboxSettingsVo":[
  {"Id":4,"Name":"rare","Rarity":1,"Price":50,"Cooldown":0,"MaxAvailable":3},
  {"Id":2,"Name":"common","Rarity":0,"Price":10,"Cooldown":0,"MaxAvailable":1},
  {"Id":7,"Name":"free","Rarity":0,"Price":0,"Cooldown":14400000,"MaxAvailable":1}
]})";

// The lootbox service and the game scene's lootbox systems in install order over a
// small world, with a recording backend, screens and reward service.
struct LootboxRig {
    SmallWorld World;
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    // The clock starts at 1,000,000,000 ms, that is second 1,000,000. A four-hour cooldown begun
    // there ends at 1,000,000 + 14,400 = 1,014,400.
    std::shared_ptr<ManualTimeProvider> Time = std::make_shared<ManualTimeProvider>(1'000'000'000);
    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingLootboxScreens> Screens = std::make_shared<RecordingLootboxScreens>();
    std::shared_ptr<RecordingLootboxRewards> Rewards = std::make_shared<RecordingLootboxRewards>();
    std::shared_ptr<LootboxSettingsDatabase> Settings = LootboxSettingsDatabase::ReadJson(kLootboxTable);
    std::shared_ptr<CurrenciesService> Currencies;
    std::shared_ptr<LootboxService> Service;
    // These two systems are also held by name: tests read the pending count of the purchases, and
    // the constructor initializes the timers itself.
    std::shared_ptr<PurchaseLootboxSystem> Purchases;
    std::shared_ptr<LootboxTimerSystem> Timers;
    ecs::Systems Game;
    ecs::Systems Cleanup;
    // Members are initialized in declaration order and this one dereferences Bus, so Bus must stay
    // declared above it.
    RecordingSignalLog Log{*Bus};

    // The argument is the player's opening balance. Tests choose it against the price of 50 for
    // kind 4: 30 falls short by 20, 80 leaves 30.
    explicit LootboxRig(long hard = 1000) {
        // The signals are declared before the services and systems that work with the bus are
        // built. A signal newly used by them belongs in this block too.
        Bus->DeclareSignal<SignalHardBalance>();
        Bus->DeclareSignal<SignalScienceBalance>();
        Bus->DeclareSignal<SignalBuyProduct>();
        Bus->DeclareSignal<SignalBuyProductFailed>();
        Bus->DeclareSignal<SignalsLootboxBought>();
        Bus->DeclareSignal<SignalLootboxOpened>();
        Bus->DeclareSignal<SignalStockRefreshTimeReceived>();
        Bus->DeclareSignal<SignalNoAvailableLootboxesInStock>();
        Bus->DeclareSignal<SignalGameplayNotification>();
        Bus->DeclareSignal<SignalNotEnoughHard>();
        Bus->DeclareSignal<SignalNotEnoughLootboxes>();
        Bus->DeclareSignal<SignalWindowOpen>();
        Bus->DeclareSignal<SignalValtorApiError>();
        Bus->DeclareSignal<SignalFreeLootboxAvailable>();
        Bus->DeclareSignal<SignalLootboxAmountIncrease>();
        World.AddCurrency(ECurrencyType::Hard, hard);
        // One entity per table row, in table order. The screens are later linked in the same
        // order: 4, 2, 7.
        for (const LootboxSettingsVo& row : Settings->LootboxSettingsVos()) {
            LootboxExtensions::CreateLootbox(World.World->lootbox(), row);
        }
        Currencies = std::make_shared<CurrenciesService>(std::make_shared<PlayerProfile>(),
                                                         std::make_shared<CrossSceneManager>(Bus), Bus, World.World);
        Service = std::make_shared<LootboxService>(Bus, World.World, Time, Api, Currencies, Settings, Analytics,
                                                   Rewards, std::make_shared<FixedDeviceInfo>());
        // This starts the service but does not mark the game as loaded. InitializeAfterLoad is
        // left to the test, which lets a test fire a reply while loading is still under way.
        Service->Initialize();

        const auto world = World.World;
        Purchases = std::make_shared<PurchaseLootboxSystem>(world, Bus, Api, Scheduler);
        Timers = std::make_shared<LootboxTimerSystem>(std::make_shared<LootboxTimerComponentAccess>(), world, Time);
        // The order of this chain matters, as one Execute passes through it once. The frame after
        // a purchase reply is expected both to raise the amount and to send the open request, so
        // the system for bought boxes has to stand ahead of the opening one.
        Game.Add(std::make_shared<CheckHardSystem>(world, Currencies, Bus))
            .Add(Purchases)
            .Add(std::make_shared<ShowLootboxInfoSystem>(world, Screens, Bus, Analytics))
            .Add(std::make_shared<OnLootboxBoughtSystem>(world))
            .Add(std::make_shared<RefreshLootboxStockSystem>(world))
            .Add(std::make_shared<CheckLootboxAmountSystem>(world, Bus))
            .Add(std::make_shared<OpenLootboxSystem>(world, Bus, Api))
            .Add(std::make_shared<LootboxInitializeSystem>(world, Screens))
            .Add(std::make_shared<FreeLootboxCooldownFinishedSystem>(world))
            .Add(std::make_shared<LootboxAmountUpdatedSystem>(world, Screens))
            .Add(std::make_shared<DecreaseLootboxAmountSystem>(world))
            .Add(std::make_shared<CheckLootboxesAmountSystem>(world, Bus))
            .Add(Timers)
            .Add(std::make_shared<LootboxTimerReplacedSystem>(world, std::make_shared<LootboxTimerComponentAccess>(),
                                                              std::make_shared<LootboxTimerTimeLeftComponentAccess>(),
                                                              Time))
            .Add(std::make_shared<HideSidebarButtonSystem>(world, Bus))
            .Add(std::make_shared<AddCooldownToFreeLootboxSystem>(world, Time, Settings))
            .Add(std::make_shared<StartLootboxOpenAnimationSystem>(world, Bus, Screens));
        // Held apart from Game so that destroyed entities go after the systems' own cleanup. The
        // cleaners cover the action and command contexts; lootbox entities live in another
        // context, so references to them can be kept across frames.
        Cleanup.Add(std::make_shared<DestroyedCleaner<ActionContext, ActionEntity>>(world->action(),
                                                                                    ActionMatcher::Destroyed()))
            .Add(std::make_shared<DestroyedCleaner<CommandContext, CommandEntity>>(world->command(),
                                                                                  CommandMatcher::Destroyed()));
        // The screens already record during this call, which is why the "shop" lines exist before
        // the first frame.
        Game.Initialize();
        Timers->Initialize();

        // Recording starts last, so signals fired during construction leave no line. A formatter's
        // text is put in brackets after the name, as in "NotEnoughHard(20)"; without a formatter
        // the name stands alone. The signals fired by the reply helpers are not recorded, so log
        // lines show reactions and not the test's own input.
        Log.Record<SignalNotEnoughHard>("NotEnoughHard",
                                        [](const SignalNotEnoughHard& s) { return std::to_string(s._value); })
            .Record<SignalWindowOpen>("WindowOpen", [](const SignalWindowOpen& s) { return s.WindowType; })
            .Record<SignalNotEnoughLootboxes>("NotEnoughLootboxes")
            .Record<SignalsLootboxBought>("LootboxBought",
                                          [](const SignalsLootboxBought& s) { return std::to_string(s.LootboxId); })
            .Record<SignalValtorApiError>("ValtorApiError")
            .Record<SignalFreeLootboxAvailable>(
                "FreeLootboxAvailable", [](const SignalFreeLootboxAvailable& s) { return s.IsAvailable ? "yes" : "no"; })
            .Record<SignalLootboxAmountIncrease>("LootboxAmountIncrease")
            .Record<SignalGameplayNotification>("Notification",
                                                [](const SignalGameplayNotification& s) { return s.Message; });
    }

    // One game frame. The service's countdown runs ahead of the systems, and destroyed entities
    // are removed at the very end, so a command stays in the world for the whole pass and is gone
    // afterwards. The scheduler is not advanced here: a test that wants a time-out has to update
    // it itself.
    void Frame() {
        Service->Tick();
        Game.Execute();
        Game.Cleanup();
        Cleanup.Cleanup();
    }

    // The lookup result is dereferenced at once, so the id must be one of the kinds in the table.
    LootboxEntity& Lootbox(int32_t id) const { return *ContextsExtensions::GetEntityWithId(World.World->lootbox(), id); }
    mpz_class Hard() const { return Currencies->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value; }

    // The backend accepts the purchase of that product.
    void ReplyBought(EProductType type, const std::string& parameter) {
        // The reply body stays at its defaults. Type and parameter are what decide whether a
        // waiting purchase is matched, and tests vary them to hit or miss one.
        Bus->Fire(SignalBuyProduct(BuyProductReply{}, type, parameter));
    }

    // Rewards default to zero for tests that care about the opening and not about the payout.
    void ReplyOpened(int32_t id, int64_t science = 0, int64_t hard = 0, int64_t jackpot = 0) {
        OpenLootboxReply reply;
        reply.LootboxId = id;
        reply.ScienceReward = science;
        reply.HardReward = hard;
        reply.JackpotReward = jackpot;
        Bus->Fire(SignalLootboxOpened(ValtorApiErrorCode::Success, reply));
    }

    // The time is in milliseconds on the network clock. It may lie in the past, which a test uses
    // to stand for an answer that brings no new period.
    void ReplyStockTime(int64_t updateAt) {
        GetUsualLootboxUpdateAtReply reply;
        reply.UpdateAt = updateAt;
        Bus->Fire(SignalStockRefreshTimeReceived(ValtorApiErrorCode::Success, reply));
    }
};

}  // namespace tindrel::testing
