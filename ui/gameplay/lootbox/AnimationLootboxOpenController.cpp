/*
 * Turns the reply to an opened lootbox into a queue of animation steps and a matching set of
 * summary items, then plays the queue. One run is active at a time: replies that come in meanwhile
 * wait in a queue, and the end of a run starts the next of them. The steps share one services
 * object, and the summary items stay spawned until the run completes. The window is asked to close
 * only once no reply is waiting.
 */
#include "ui/gameplay/lootbox/AnimationLootboxOpenController.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/helpers/UiColor.h"
#include "ui/framework/lootbox/CardItemLootboxView.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/gameplay/lootbox/IAnimationSequence.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "AnimationLootboxOpenController";

// The summary and the counter show amounts of none or more.
uint64_t Shown(int64_t amount) { return amount > 0 ? static_cast<uint64_t>(amount) : 0u; }

}  // namespace

// The base class receives a copy of the view, which leaves the parameter free to be moved into the
// services.
AnimationLootboxOpenController::AnimationLootboxOpenController(
    std::shared_ptr<AnimationLootboxOpenView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IAnimationSequence> sequence, std::shared_ptr<Contexts> contexts,
    std::shared_ptr<ISkillService> skillService, std::shared_ptr<ICurrenciesService> currenciesService,
    std::shared_ptr<ILocalizationProvider> localization, std::shared_ptr<ICardStyleDatabase> cardStyles,
    std::shared_ptr<ICardSettingsDatabase> cardSettings, std::shared_ptr<IIconsDatabase> icons,
    std::shared_ptr<ILootboxesStyleDatabase> lootboxStyles, std::shared_ptr<IFxAnimation> fxAnimation,
    std::shared_ptr<IScienceFxPool> sciencePool, std::shared_ptr<IFxLootboxAnimation> fxLootboxAnimation,
    std::shared_ptr<ICardItemLootboxFxPool> cardItemPool, std::shared_ptr<ISoundsPoolManager> sounds,
    std::shared_ptr<UiStage> stage)
    : UiController(view), _signalBus(std::move(signalBus)), _sequence(std::move(sequence)) {
    // The stage is checked before anything else because its tweens are taken by address below.
    if (!stage) core::ThrowArgumentNullException("stage");
    auto services = std::make_shared<LootboxOpenServices>();
    services->View = std::move(view);
    services->Contexts = std::move(contexts);
    services->SkillService = std::move(skillService);
    services->CurrenciesService = std::move(currenciesService);
    services->Localization = std::move(localization);
    services->CardStyles = std::move(cardStyles);
    services->CardSettings = std::move(cardSettings);
    services->Icons = std::move(icons);
    services->LootboxStyles = std::move(lootboxStyles);
    services->FxAnimation = std::move(fxAnimation);
    services->SciencePool = std::move(sciencePool);
    services->FxLootboxAnimation = std::move(fxLootboxAnimation);
    services->CardItemPool = std::move(cardItemPool);
    services->Sounds = std::move(sounds);
    // This is a plain address that does not keep the stage alive, so the stage has to outlive the
    // services and the steps that share them.
    services->Tweens = &stage->Tweens();
    _services = std::move(services);
}

void AnimationLootboxOpenController::Initialize() {
    // Both buttons lead to the same call, and the sequence decides what a tap means: it speeds up
    // a playing step or moves on from a completed Open step.
    _disposable += SubscribeClick(View->RayCastTargetButton, [this] { _sequence->SkipStep(); });
    _disposable += SubscribeClick(View->LootboxAllRewardsView.ContinueButton, [this] { _sequence->SkipStep(); });
}

void AnimationLootboxOpenController::Dispose() {
    _disposable.Dispose();
    // Ending the run's subscription keeps a late completion from calling back into this
    // controller.
    _run.Dispose();
}

// Two numbers can only overflow when they have the same sign, so the sign of b alone picks the
// limit. The maximum plus 1 stays at the maximum, and the minimum plus -1 stays at the minimum.
int64_t AnimationLootboxOpenController::SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

void AnimationLootboxOpenController::StartLootboxAnimations(const OpenLootboxReply& reply) {
    if (_running) {
        // The reply is stored as a copy, since the reference is only good for this call.
        _waiting.push_back(reply);
        return;
    }
    Build(reply);
}

// Queues the steps in the order they are seen and spawns the summary items along the way, so the
// summary lists science, cards and jackpot in that same order.
void AnimationLootboxOpenController::Build(const OpenLootboxReply& reply) {
    _running = true;
    View->SetTapCatcher(true);
    const auto& services = _services;
    // If the lookup throws, this default style goes to the drop step and the run plays on.
    LootboxStyleVo style;
    try {
        style = services->LootboxStyles->GetLootboxStyle(reply.LootboxId);
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, std::string("The lootbox drops without its look: ") + error.what());
    }
    _sequence->AddAnimation(std::make_shared<DropLootboxProcess>(services, std::move(style)));
    _sequence->AddAnimation(std::make_shared<OpenLootboxProcess>(services));
    // Without science both the steps and the summary item are skipped, whereas the jackpot below
    // is shown even when it is 0.
    if (reply.ScienceReward != 0) {
        _sequence->AddAnimation(std::make_shared<ShowCurrencyRewardProcess>(services, reply.ScienceReward));
        _sequence->AddAnimation(std::make_shared<HideRewardProcess>(services));
        AddCurrencyItem(ELootboxRewardType::Science, reply.ScienceReward);
    }
    for (const CardReward& card : reply.CardRewards) AddCard(card.id, card.amount);
    // Hard currency and jackpot are shown as one sum: 50 and 200 become a single item of 250.
    const int64_t jackpot = SaturatingAdd(reply.HardReward, reply.JackpotReward);
    AddCurrencyItem(ELootboxRewardType::Jackpot, jackpot);
    _sequence->AddAnimation(std::make_shared<ShowJackpotProcess>(services, Shown(jackpot)));
    _sequence->AddAnimation(std::make_shared<HideJackpotProcess>(services));
    // The summary steps come after every AddCard and AddCurrencyItem call, because those calls
    // fill the list handed over here.
    _sequence->AddAnimation(std::make_shared<ShowAllLootboxRewardProcess>(services, _items));
    _sequence->AddAnimation(std::make_shared<HideAllLootboxRewardProcess>(services, _items));
    // AnimationSequence starts the first step within this call, so the whole queue has to be in
    // place before it.
    _run = _sequence->PlayAnimations([this] { OnRunCompleted(); });
}

// All lookups come before AddItem, so a card that is left out leaves neither an empty summary item
// nor steps behind.
void AnimationLootboxOpenController::AddCard(int32_t id, int32_t amount) {
    const LootboxOpenServices& services = *_services;
    const CardSettingsVo* row = nullptr;
    const CardStyleVo* style = nullptr;
    const CardRarityStyleVo* rarity = nullptr;
    try {
        row = &services.CardSettings->Get(id);
        style = &services.CardStyles->GetByCardId(id);
        // The rarity comes from the settings row, so this lookup has to follow the first one.
        rarity = &services.CardStyles->GetByRarity(row->Rarity);
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, "The card " + std::to_string(id) + " of the lootbox is left out: " + error.what());
        return;
    }
    CardEntity* card = ContextsExtensions::GetEntityWithId(services.Contexts->card(), id);
    if (card == nullptr) {
        core::Log::Warning(Tag, "The card " + std::to_string(id) + " of the lootbox is left out: the client has none");
        return;
    }

    CardItemLootboxView& item = AddItem();
    item.SetData(Shown(amount), IconSprite(*services.Icons, style->Image));
    item.SetStyle(ToUiColor(rarity->BackgroundColor), ToUiColor(rarity->BorderColor), true);
    const int32_t level = card->hasLevel() ? card->level()->Value : 0;
    // The entity's own maximum takes precedence, and the settings row fills in when it has none.
    const int32_t maxLevel = card->hasMaxLevel() ? card->maxLevel()->Value : row->MaxLevel;
    if (level < maxLevel) {
        // Missing values count as 0. A card with neither value has 0 of 0, which gives a full bar
        // and counts as upgradable.
        const int64_t experience = card->hasExperience() ? card->experience()->Value : 0;
        const int64_t needed = card->hasExperienceForLevelUp() ? card->experienceForLevelUp()->Value : 0;
        // Nothing needed reads as a full bar, ready to level up.
        const float fill =
            needed > 0 ? static_cast<float>(std::min(static_cast<double>(experience) / static_cast<double>(needed), 1.0))
                       : 1.0f;
        // The whole numbers are compared, not the rounded fill. With 30 of 40 the bar stands at
        // 0.75 and the card is not upgradable; with 50 of 40 the bar is held at 1.0 and it is.
        const bool upgradable = experience >= needed;
        item.SetExperience(Shown(experience), needed, fill);
        item.SetExperienceStyle(ToUiColor(upgradable ? services.CardStyles->UpgradableExperienceScaleColor()
                                                     : services.CardStyles->DefaultExperienceScaleColor()),
                                upgradable);
    } else {
        item.SetMaxLevel(ToUiColor(services.CardStyles->DefaultExperienceScaleColor()),
                         services.Localization->Find("Ui.CardInfo.MaxLevel"));
    }
    // Each card adds its own pair of steps, so cards are shown and put away one after another.
    _sequence->AddAnimation(std::make_shared<ShowCardRewardProcess>(_services, id, amount));
    _sequence->AddAnimation(std::make_shared<HideRewardProcess>(_services));
}

CardItemLootboxView& AnimationLootboxOpenController::AddItem() {
    CardItemLootboxView& item = _services->CardItemPool->Spawn(View->LootboxAllRewardsView.ItemsContainer);
    // The list keeps plain pointers to pooled items, which are valid until OnRunCompleted despawns
    // them.
    _items.push_back(&item);
    return item;
}

void AnimationLootboxOpenController::AddCurrencyItem(ELootboxRewardType type, int64_t amount) {
    const LootboxRewardStyleVo& style = _services->LootboxStyles->GetLootboxRewardStyle(type);
    CardItemLootboxView& item = AddItem();
    item.SetData(Shown(amount), style.RewardIcon);
    item.SetStyle(ToUiColor(style.RewardBackgroundColor), ToUiColor(style.RewardBorderColor), false);
}

// Runs inside the sequence's completion callback. Everything the old run left is cleared before
// Build, which refills the item list and assigns a new run subscription.
void AnimationLootboxOpenController::OnRunCompleted() {
    // Items go back in reverse order, the last one spawned first.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) (*item)->Despawn();
    _items.clear();
    _run.Dispose();
    // A hurried run never leaves the next one fast.
    View->Animator->SetSpeed(1.0f);
    _running = false;
    if (!_waiting.empty()) {
        // The reply is moved out first because pop_front destroys the element.
        OpenLootboxReply next = std::move(_waiting.front());
        _waiting.pop_front();
        // AnimationSequence marks itself finished before it reports completion, so the steps
        // queued from here begin a fresh list.
        Build(next);
        return;
    }
    // Two replies played back to back therefore end in one signal, not two.
    _signalBus->Fire(SignalWindowBack());
}

}  // namespace tindrel
