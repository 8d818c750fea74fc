/*
 * Builds a working card, coach and science world around real services and databases, with
 * recorders in place of the screens and the backend. The CardWorld constructor fills the tables,
 * binds everything and installs the systems; a test then creates cards and currencies, calls Start
 * once, and moves on with Frame or Second. Systems and tests share the same contexts, clock,
 * scheduler and backend recorder through the public members. What the screens were told ends up as
 * text lines in Screens, in the order of the calls across all four recorders.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/locations/CurrentLocationHolder.h"
#include "ecs/bootstrap/EcsClientSystems.h"
#include "ecs/bootstrap/EcsGameSystems.h"
#include "ecs/bootstrap/SystemInstallRegistry.h"
#include "ecs/factories/CardExtensions.h"
#include "ecs/factories/ItemExtensions.h"
#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/systems/DestroyedCleaner.h"
#include "economy/currencies/CrossSceneManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/CardsUpgradeDatabase.h"
#include "foundation/content/cards/CoachTimersDatabase.h"
#include "foundation/content/cards/ScienceExchangeDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "progression/cards/CardService.h"
#include "progression/cards/ICardInfoController.h"
#include "progression/cards/ICardsListController.h"
#include "progression/cards/ICoachPlatformController.h"
#include "progression/cards/ICoachSelectionController.h"
#include "progression/cards/RegisterCardsSystems.h"
#include "progression/coaches/RegisterCoachesSystems.h"
#include "progression/science/RegisterScienceSystems.h"
#include "platform/di/Container.h"
#include "platform/ecs/Feature.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Scheduler.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {

// Distinct recorders per screen, so lines say which screen was called.
class RecordingCardsList final : public ICardsListController {
public:
    // Keeps a reference, not a copy, so the vector must outlive the recorder.
    explicit RecordingCardsList(std::vector<std::string>& lines) : _lines(lines) {}
    void LinkView(CardEntity& card, CardContext&) override { Add("list.link", card); }
    void SetCardState(CardEntity& card) override { Add("list.state", card); }
    void UpdateCardExperience(CardEntity& card) override { Add("list.experience", card); }
    void UpdateCardLevel(CardEntity& card) override { Add("list.level", card); }

private:
    // Writes the call and the card id, such as "list.level 7" for card 7. The card must already
    // have its id component, since it is read without a check.
    void Add(const char* what, CardEntity& card) { _lines.push_back(std::string(what) + " " + std::to_string(card.id()->Value)); }
    std::vector<std::string>& _lines;
};

// Its lines start with "info.", which keeps a link here apart from the links of the other three
// screens.
class RecordingCardInfo final : public ICardInfoController {
public:
    explicit RecordingCardInfo(std::vector<std::string>& lines) : _lines(lines) {}
    void LinkView(CardEntity& card) override { _lines.push_back("info.link " + std::to_string(card.id()->Value)); }

private:
    std::vector<std::string>& _lines;
};

// Stands in for the coach selection screen; its lines start with "selection.".
class RecordingCoachSelection final : public ICoachSelectionController {
public:
    explicit RecordingCoachSelection(std::vector<std::string>& lines) : _lines(lines) {}
    void LinkView(CardEntity& card) override { _lines.push_back("selection.link " + std::to_string(card.id()->Value)); }
    void SetSelected(CardEntity& card, bool isSelected) override {
        // Adds the flag as a word, so selecting card 3 gives "selection.selected 3 true" and a
        // test can tell it from the deselection.
        _lines.push_back("selection.selected " + std::to_string(card.id()->Value) + (isSelected ? " true" : " false"));
    }
    void UpdateSkillData(CardEntity& card) override {
        _lines.push_back("selection.skill " + std::to_string(card.id()->Value));
    }

private:
    std::vector<std::string>& _lines;
};

class RecordingCoachPlatform final : public ICoachPlatformController {
public:
    explicit RecordingCoachPlatform(std::vector<std::string>& lines) : _lines(lines) {}
    void LinkView(CardEntity& card, CardContext&) override {
        _lines.push_back("platform.link " + std::to_string(card.id()->Value));
    }
    // No card is passed here, so the line has no id, unlike the one from LinkView.
    void UnlinkView() override { _lines.push_back("platform.unlink"); }

private:
    std::vector<std::string>& _lines;
};

// Makes one row of the card table. The name follows from the id, so id 7 becomes "card7"; fields
// not set here keep the defaults of CardSettingsVo.
inline CardSettingsVo CardRow(int32_t id, ECardType type, ECardRarity rarity, int32_t maxLevel,
                              int32_t requiredMapLevel, int32_t skillId) {
    CardSettingsVo row;
    row.Id = id;
    row.Name = "card" + std::to_string(id);
    row.Type = type;
    row.Rarity = rarity;
    row.MaxLevel = maxLevel;
    row.RequiredMapLevel = requiredMapLevel;
    row.SkillId = skillId;
    return row;
}

// Level n needs 100 × n experience; science costs 10 × n (Common), 20 × n (Rare), 30 × n (Epic).
inline std::vector<CardUpgradeVo> UpgradeRows(int32_t maxLevel) {
    std::vector<CardUpgradeVo> rows;
    // Starts at 2 because a row holds the price of reaching its level, and level 1 is where a card
    // begins. A maxLevel of 1 or less gives an empty table.
    for (int32_t level = 2; level <= maxLevel; ++level) {
        CardUpgradeVo row;
        row.Level = level;
        row.Experience = 100 * level;
        for (int32_t rarity = 0; rarity <= 2; ++rarity) {
            CardUpgradeScienceCostVo cost;
            // The cast relies on the rarities being numbered 0, 1, 2 in the order Common, Rare,
            // Epic.
            cost.Rarity = static_cast<ECardRarity>(rarity);
            // The rarity counts from zero, hence the + 1. For level 3 the costs are 30, 60 and 90,
            // next to 300 experience.
            cost.Science = 10 * (rarity + 1) * level;
            row.Rarities.push_back(cost);
        }
        rows.push_back(row);
    }
    return rows;
}

// The card world of a game session: the card, coach and science systems as the
// install lists bind them (project list first, then the game list), the card
// service, recording screens and backend, a manual server clock and a
// frame-driven scheduler. Skills are not here: a test that needs them stands in.
class CardWorld {
public:
    // Only the card table has to be given: without timers the coach table is empty, and the
    // default JSON is an exchange table with no packs. Cards are not created here; that is left to
    // CreateCards.
    CardWorld(std::vector<CardSettingsVo> cards, std::vector<CoachTimersVo> timers = {},
              const std::string& sciencePacks = R"({"_scienceExchangeVos":[]})") {
        cardSettings->SetCardSettingsVos(std::move(cards));
        // Gives rows for levels 2 to 10, so a card with a MaxLevel above 10 has steps that find no
        // row in this table.
        cardsUpgrade->SetCardUpgradeVos(UpgradeRows(10));
        coachTimers->SetCoachTimersVos(std::move(timers));
        scienceExchange = ScienceExchangeDatabase::ReadJson(sciencePacks);
        // A fixed start, so times worked out from the clock are the same in each run.
        clock->SetSeconds(1000);

        // The signals are declared before the bus is handed to the services built below.
        DeclareProjectSignals(container);
        DeclareGameSignals(container);
        container.DeclareSignal<SignalWindowOpen>();
        bus = container.Resolve<di::SignalBus>();
        // Works on the same contexts as the systems, so currencies made by AddCurrency are the
        // ones it looks up. The profile and the scene manager are not kept as members, so a test
        // cannot reach them from here.
        currencies = std::make_shared<CurrenciesService>(std::make_shared<PlayerProfile>(),
                                                         std::make_shared<CrossSceneManager>(bus), bus, contexts);
        // Made by hand with the world's own location and scheduler, so a test drives it through
        // those members. Start and the destructor call its Initialize and Dispose themselves.
        cardService = std::make_shared<CardService>(contexts, bus, location, scheduler);

        // The bindings below use the same objects the members point to, so a change a test makes
        // to api, clock or a table reaches the systems as well.
        container.Bind<Contexts>().FromInstance(contexts);
        container.Bind<ITimeProvider>().FromInstance(clock);
        container.Bind<rx::Scheduler>().FromInstance(scheduler);
        container.Bind<ICardSettingsDatabase>().FromInstance(cardSettings);
        container.Bind<ICardsUpgradeDatabase>().FromInstance(cardsUpgrade);
        container.Bind<ICoachTimersDatabase>().FromInstance(coachTimers);
        container.Bind<IScienceExchangeDatabase>().FromInstance(scienceExchange);
        container.Bind<ICurrenciesService>().FromInstance(currencies);
        container.Bind<IAnalyticsWrapper>().FromInstance(analytics);
        container.Bind<IValtorApiManager>().FromInstance(api);
        // Bound under the level-up interface only, and it is the same object that Start
        // initializes.
        container.Bind<ICardLevelUpProcess>().FromInstance(cardService);
        // All four recorders write into the one Screens list, which keeps the order of calls
        // between different screens.
        container.Bind<ICardsListController>().FromInstance(std::make_shared<RecordingCardsList>(Screens));
        container.Bind<ICardInfoController>().FromInstance(std::make_shared<RecordingCardInfo>(Screens));
        container.Bind<ICoachSelectionController>().FromInstance(std::make_shared<RecordingCoachSelection>(Screens));
        container.Bind<ICoachPlatformController>().FromInstance(std::make_shared<RecordingCoachPlatform>(Screens));

        // The registry has to be filled before the two Install calls below, which take it to bind
        // the systems.
        RegisterCardsSystems(registry);
        RegisterCoachesSystems(registry);
        RegisterScienceSystems(registry);
        EcsClientSystems::Install(container, false, registry);
        EcsGameSystems::Install(container, false, registry);
    }

    ~CardWorld() {
        // The service is shut down while the container and the bus it was given are still there.
        cardService->Dispose();
        container.Dispose();
    }

    // Not copyable: the recorders refer to the Screens of this very object, and a copy would share
    // its services and dispose of them a second time.
    CardWorld(const CardWorld&) = delete;
    CardWorld& operator=(const CardWorld&) = delete;

    // The cards of the table, as the card recovery of loading makes them.
    void CreateCards() {
        // Has to run before Own or Card, which look up the entities made here by id.
        for (const CardSettingsVo& row : cardSettings->CardSettingsVos()) CardExtensions::CreateCard(contexts->card(), row);
    }

    // A card the backend lists as owned, as the card recovery applies it.
    CardEntity& Own(int32_t id, int32_t level, int64_t experience) {
        // The card must exist already; the lookup result is used unchecked.
        CardEntity& card = Card(id);
        CardExtensions::UpdateState(card, ECardState::Available);
        card.ReplaceLevel(level);
        card.ReplaceExperience(experience);
        // Prices are those of the next level: a Rare card at level 3 gets the level 4 row, 400
        // experience and 80 science. A card at its top level has no next step, so neither price is
        // added.
        if (level < card.maxLevel()->Value) {
            const CardUpgradePricesVo prices = cardsUpgrade->GetPrices(level + 1, card.rarity()->Value);
            card.AddExperienceForLevelUp(prices.Experience);
            card.AddLevelUpPrice(prices.Science);
        }
        return card;
    }

    void AddCurrency(ECurrencyType type, long amount) {
        // Creates the currency entity straight in the item context, without going through the
        // currency service.
        ItemExtensions::CreateCurrency(contexts->item(), type, mpz_class(amount));
    }
    // Reads through the service, as game code would, and returns a copy, so a balance taken before
    // a step can be compared with one taken after it.
    mpz_class Balance(ECurrencyType type) { return currencies->GetCurrency(type).currencyAmount()->Value; }

    // Builds the systems, runs the container's and the bootstraps' initialize steps,
    // then the card service's, whose location subscription posts the first card-state command.
    void Start() {
        // The feature is empty until this point, so frames run before Start execute no systems.
        // Call it once only, as a second call would add the systems again.
        for (const auto& system : container.ResolveAllLocal<ecs::ISystem>()) systems.Add(system);
        // The two cleaners are added after the systems of the container, for entities marked
        // Destroyed in the action and command contexts.
        systems.Add(std::make_shared<DestroyedCleaner<ActionContext, ActionEntity>>(contexts->action(),
                                                                                     ActionMatcher::Destroyed()));
        systems.Add(std::make_shared<DestroyedCleaner<CommandContext, CommandEntity>>(contexts->command(),
                                                                                       CommandMatcher::Destroyed()));
        container.Start();
        systems.Initialize();
        cardService->Initialize();
    }

    // One frame: timers due, every system, then the clean-up.
    void Frame() {
        // Fifty frames of 0.02 make one second for the scheduler. The manual clock does not move
        // here; only Second advances it.
        scheduler->Update(0.02f, 0.02f);
        systems.Execute();
        systems.Cleanup();
    }

    // The clock's once-a-second step, then the frame that hears it.
    void Second() {
        // Moves the clock by its one-second step, while the scheduler gets just the 0.02 of a
        // single frame. A one-second timer on the scheduler therefore needs fifty calls of Frame,
        // not one of Second.
        clock->AdvanceSecond();
        Frame();
    }

    // Dereferences the lookup directly, so the id must belong to a card that has been created.
    CardEntity& Card(int32_t id) { return *ContextsExtensions::GetEntityWithId(contexts->card(), id); }

    // The commands of that kind still waiting, as "Id/Level" for UseSkill.
    std::vector<std::string> UseSkillCommands() {
        std::vector<std::string> found;
        for (CommandEntity* command : contexts->command().GetEntities()) {
            // Commands marked as destroyed are skipped, as they only wait for the clean-up. A
            // command for skill 12 at level 3 reads "12/3".
            if (command->hasUseSkill() && !command->isDestroyed()) {
                found.push_back(std::to_string(command->useSkill()->Id) + "/" +
                                std::to_string(command->useSkill()->Level));
            }
        }
        return found;
    }

    // Declared first and so destroyed last: the recorders held by the container refer to it to the
    // end.
    std::vector<std::string> Screens;
    std::shared_ptr<Contexts> contexts = std::make_shared<Contexts>();
    std::shared_ptr<ManualTimeProvider> clock = std::make_shared<ManualTimeProvider>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<RecordingValtorApiManager> api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<CurrentLocationHolder> location = std::make_shared<CurrentLocationHolder>();
    std::shared_ptr<CardSettingsDatabase> cardSettings = std::make_shared<CardSettingsDatabase>();
    std::shared_ptr<CardsUpgradeDatabase> cardsUpgrade = std::make_shared<CardsUpgradeDatabase>();
    std::shared_ptr<CoachTimersDatabase> coachTimers = std::make_shared<CoachTimersDatabase>();
    // The one table with no object at first; the constructor sets it from the JSON text before
    // binding it.
    std::shared_ptr<ScienceExchangeDatabase> scienceExchange;
    di::Container container;
    std::shared_ptr<di::SignalBus> bus;
    std::shared_ptr<CurrenciesService> currencies;
    std::shared_ptr<CardService> cardService;
    SystemInstallRegistry registry;
    // Declared last, so it lets go of the systems before the container and the contexts are
    // destroyed.
    ecs::Feature systems;
};

}  // namespace tindrel::testing
