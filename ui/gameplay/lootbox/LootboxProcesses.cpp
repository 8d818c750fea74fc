/*
 * Implements the steps of a lootbox opening, from the drop of the box through single rewards and
 * the jackpot to the summary. Most steps prepare the view, then play an animator state named by
 * their marker type. The two summary steps instead build a tween sequence over the items and
 * complete from its last callback. The steps share one view through the services bundle, so a step
 * sets up its panel before starting the animation, and late callbacks check that their step still
 * exists before touching anything.
 */
#include "ui/gameplay/lootbox/LootboxProcesses.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "ecs/services/ISkillService.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "platform/core/Log.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/Sequence.h"
#include "platform/ui/tween/TweenRunner.h"
#include "platform/ui/tween/ValueTween.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/effects/IFxAnimation.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/lootbox/CardItemLootboxView.h"
#include "ui/framework/lootbox/IFxLootboxAnimation.h"
#include "ui/framework/lootbox/LootboxOpenViews.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LootboxProcesses";
// Shared by the reward panels and the summary flights, so a landing sounds the same in both.
constexpr const char* CardLanding = "CardLanding";

// Runs inside the base class initialisers. Bases are initialised before members, so the pointer is
// still intact here and is moved into _services afterwards. A null bundle or view throws before
// the step exists.
std::shared_ptr<ui::Animator> AnimatorOf(const std::shared_ptr<const LootboxOpenServices>& services) {
    if (!services || !services->View) core::ThrowArgumentNullException("services");
    return services->View->Animator;
}

void PlayState(ui::Animator& animator, std::string_view state) { animator.Play(state, -1, 0.0f); }

// The place `world` in the local space of the card container's parent, the item.
ui::Vector3 InItem(CardItemLootboxView& item, const ui::Node& target) {
    // The container itself is used as the measuring tool: it is moved to the target, its local
    // position is read, and it is put back. With an unscaled, unrotated parent at world x 100 and
    // a target at 300, the result has a local x of 200. Without the restore, measuring would leave
    // the item displaced.
    ui::Node& container = item.CardContainer;
    const ui::Vector3 home = container.LocalPosition();
    container.SetWorldPosition(target.WorldPosition());
    const ui::Vector3 local = container.LocalPosition();
    container.SetLocalPosition(home);
    return local;
}

// A fade of the item's alpha between two values.
std::shared_ptr<ui::Tween> Fade(ui::TweenRunner& tweens, CardItemLootboxView& item, float from, float to,
                                float duration) {
    // The tween holds a plain pointer, so the item has to outlive the fade.
    CardItemLootboxView* faded = &item;
    return tweens.Value<float>(from, to, duration, [faded](const float& alpha) { faded->SetAlpha(alpha); });
}

}  // namespace

// A failed lookup is turned into a usable value here, so one missing image does not stop the rest
// of the panel from being filled.
Sprite IconSprite(const IIconsDatabase& icons, const std::string& name) {
    try {
        return icons.Get(name);
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, "No icon " + name + ", its name is shown as the sprite: " + error.what());
        return Sprite(name);
    }
}

DropLootboxProcess::DropLootboxProcess(std::shared_ptr<const LootboxOpenServices> services, LootboxStyleVo style)
    : ACompletableAnimationProcessor(EAnimationState::Open, AnimatorOf(services)),
      _services(std::move(services)),
      _style(std::move(style)) {}

// The images are set before the state plays, so the falling box already wears this opening's style
// and not that of the previous one.
void DropLootboxProcess::Play() {
    ACompletableAnimationProcessor::Play();
    // Every opening starts at the animator's own speed, whatever the last one left.
    Animator().SetSpeed(1.0f);
    _services->View->LootboxOpenView.SetLootboxImages(_style.LeftLootboxSprite, _style.RightLootboxSprite);
    PlayState(Animator(), DropLootboxAnimationState::State);
    _services->Sounds->PlaySound("LootboxLanding");
}

OpenLootboxProcess::OpenLootboxProcess(std::shared_ptr<const LootboxOpenServices> services)
    : ACompletableAnimationProcessor(EAnimationState::Close, AnimatorOf(services)), _services(std::move(services)) {}

void OpenLootboxProcess::Play() {
    ACompletableAnimationProcessor::Play();
    _services->Sounds->PlaySound("Thunder");
    PlayState(Animator(), OpenLootboxAnimationState::State);
}

AShowRewardProcess::AShowRewardProcess(std::shared_ptr<const LootboxOpenServices> services)
    : ACompletableAnimationProcessor(EAnimationState::Open, AnimatorOf(services)), _services(std::move(services)) {}

// The derived step fills the panel through SetRewardData before the appearance state starts, so
// the reward of an earlier step is not what slides in.
void AShowRewardProcess::Play() {
    ACompletableAnimationProcessor::Play();
    try {
        SetRewardData();
    } catch (const std::exception& error) {
        // The step still plays and ends: a run that stopped here would hold the screen for good.
        core::Log::Error(Tag, std::string("The reward panel could not be filled: ") + error.what());
    }
    PlayState(Animator(), ShowRewardAnimationState::State);
}

ShowCurrencyRewardProcess::ShowCurrencyRewardProcess(std::shared_ptr<const LootboxOpenServices> services,
                                                     int64_t amount)
    : AShowRewardProcess(std::move(services)), _amount(amount) {}

// Shows the balance as it stood before the reward and keeps the new one in _newBalance for
// OnCompleted. With 150 in the balance and a reward of 50, the panel starts at 100 and the counter
// later goes to 150.
void ShowCurrencyRewardProcess::SetRewardData() {
    const LootboxOpenServices& services = Services();
    LootboxRewardView& panel = services.View->LootboxRewardView;
    services.Sounds->PlaySound(CardLanding);
    // Currency and card rewards share this panel, so both steps set the style themselves; the card
    // step passes true.
    panel.SetRewardStyle(false);
    const LootboxRewardStyleVo& style = services.LootboxStyles->GetLootboxRewardStyle(ELootboxRewardType::Science);
    panel.SetRewardData(style.RewardIcon, style.LocalizeName);
    // The reward is in the balance already: the panel shows it arriving.
    ItemEntity& science = services.CurrenciesService->GetCurrency(ECurrencyType::Science);
    // A currency entity without an amount component counts as zero.
    _newBalance = science.hasCurrencyAmount() ? science.currencyAmount()->Value : mpz_class(0);
    panel.SetCurrencyData(style, _newBalance - mpz_class(static_cast<long>(_amount)));
    panel.SetInfoDescription(style.LocalizeDescription);
    panel.SetRewardAmount(_amount);
}

// Sends FlightCount icons from the reward icon to the balance icon and moves the counter when the
// flight ends. It relies on SetRewardData having stored _newBalance earlier in the same step.
void ShowCurrencyRewardProcess::OnCompleted() {
    const LootboxOpenServices& services = Services();
    AnimationLootboxOpenView& view = *services.View;
    services.Sounds->PlaySound("Bottle1");
    auto flight = services.FxAnimation->DOMoveWithWave(
        *services.SciencePool, view.LootboxRewardView.RewardIcon().GetNode().WorldPosition(),
        view.LootboxRewardView.CurrencyHaveImage().GetNode().WorldPosition(), view.FxContainer, FlightCount,
        WaveStrength, 0.0f);
    if (!flight) {
        // Nothing flies: the counter counts the reward in at once.
        view.LootboxRewardView.SetScoreCounter(_newBalance);
        return;
    }
    // The flight can outlast the step, so it holds a weak reference and uses the raw pointer after
    // a successful lock. This needs the step to be owned by a shared_ptr; otherwise the lock fails
    // and the counter stays put.
    std::weak_ptr<AAnimationProcess> weak = weak_from_this();
    flight->AppendCallback([weak, this] {
        // A step the run has closed leaves the panel to the next one.
        auto self = weak.lock();
        if (!self || IsClosed()) return;
        Services().View->LootboxRewardView.SetScoreCounter(_newBalance);
    });
}

ShowCardRewardProcess::ShowCardRewardProcess(std::shared_ptr<const LootboxOpenServices> services, int32_t cardId,
                                             int32_t amount)
    : AShowRewardProcess(std::move(services)), _cardId(cardId), _amount(amount) {}

// Gathers the panel's data from three sources: the card entity for the player's progress, the
// settings row for name, rarity and skill, and the style tables for the images.
void ShowCardRewardProcess::SetRewardData() {
    const LootboxOpenServices& services = Services();
    LootboxRewardView& panel = services.View->LootboxRewardView;
    services.Sounds->PlaySound(CardLanding);
    panel.SetRewardStyle(true);
    CardEntity* card = ContextsExtensions::GetEntityWithId(services.Contexts->card(), _cardId);
    if (card == nullptr) {
        // The run was built from the cards the client has; one gone since shows its amount only.
        core::Log::Warning(Tag, "The card " + std::to_string(_cardId) + " is gone");
        panel.SetRewardAmount(_amount);
        return;
    }
    const CardSettingsVo& row = services.CardSettings->Get(_cardId);
    const CardRarityStyleVo& rarity = services.CardStyles->GetByRarity(row.Rarity);
    const CardStyleVo& style = services.CardStyles->GetByCardId(_cardId);
    // A missing level reads as 0, and a missing maximum falls back to the settings row, so a card
    // without these components still gets a full panel.
    const int32_t level = card->hasLevel() ? card->level()->Value : 0;
    const int32_t maxLevel = card->hasMaxLevel() ? card->maxLevel()->Value : row.MaxLevel;

    panel.SetRewardData(IconSprite(*services.Icons, style.Image), row.Name);
    std::string skillText;
    // Both an empty result and an exception leave the text empty, and the panel is filled all the
    // same.
    try {
        skillText = services.SkillService->GetSkillPower(row.SkillId, level).value_or(std::string());
    } catch (const std::exception& error) {
        // A card not owned yet (level 0) has no strength in the skill table.
        core::Log::Warning(Tag, "The card " + std::to_string(_cardId) + " shows no skill strength: " + error.what());
    }

    std::string experienceText;
    // Full is the starting value, and it stays for a card at its maximum level. Below that, 30 of
    // 40 points give 0.75, while 50 of 40 are capped at 1 although the text still reads 50/40.
    float fraction = 1.0f;
    if (level < maxLevel) {
        const int64_t experience = card->hasExperience() ? card->experience()->Value : 0;
        const int64_t needed = card->hasExperienceForLevelUp() ? card->experienceForLevelUp()->Value : 0;
        // Nothing needed reads as a full bar.
        if (needed > 0) fraction = static_cast<float>(std::min(1.0, static_cast<double>(experience) / static_cast<double>(needed)));
        experienceText = std::to_string(experience) + "/" + std::to_string(needed) + " " +
                         services.Localization->Find("Ui.CardInfo.Experience");
    } else {
        experienceText = services.Localization->Find("Ui.CardInfo.MaxLevel");
    }
    panel.SetCardData(*card, IconSprite(*services.Icons, style.SkillStyle.Image), skillText, experienceText, fraction, style);
    panel.SetCardStyle(rarity);
    panel.SetRewardAmount(_amount);
}

HideRewardProcess::HideRewardProcess(std::shared_ptr<const LootboxOpenServices> services)
    : ACompletableAnimationProcessor(EAnimationState::Close, AnimatorOf(services)), _services(std::move(services)) {}

void HideRewardProcess::Play() {
    ACompletableAnimationProcessor::Play();
    PlayState(Animator(), HideRewardAnimationState::State);
    _services->Sounds->PlaySound("CardOut");
}

ShowJackpotProcess::ShowJackpotProcess(std::shared_ptr<const LootboxOpenServices> services, uint64_t amount)
    : ACompletableAnimationProcessor(EAnimationState::Open, AnimatorOf(services)),
      _services(std::move(services)),
      _amount(amount) {}

// The score goes to the view before the state plays, so the jackpot panel appears with this step's
// amount.
void ShowJackpotProcess::Play() {
    ACompletableAnimationProcessor::Play();
    _services->View->LootboxJackpotView.SetScore(_amount);
    PlayState(Animator(), ShowJackpotAnimationState::State);
}

HideJackpotProcess::HideJackpotProcess(std::shared_ptr<const LootboxOpenServices> services)
    : ACompletableAnimationProcessor(EAnimationState::Close, AnimatorOf(services)), _services(std::move(services)) {}

void HideJackpotProcess::Play() {
    ACompletableAnimationProcessor::Play();
    PlayState(Animator(), HideJackpotAnimationState::State);
}

// The item list is kept by reference, not copied, so the vector has to outlive the step. The
// services are checked in the body because this step has no animator base whose initialiser would
// do it.
ShowAllLootboxRewardProcess::ShowAllLootboxRewardProcess(std::shared_ptr<const LootboxOpenServices> services,
                                                         const LootboxSummaryItems& items)
    : AAnimationProcess(EAnimationState::Open), _services(std::move(services)), _items(items) {
    if (!_services || !_services->View || !_services->Tweens) core::ThrowArgumentNullException("services");
}

// Builds one sequence in which the items' flights follow one another, and completes the step from
// a callback at its end. The animator state played here is only the backdrop: its exit does not
// end the step.
void ShowAllLootboxRewardProcess::Play() {
    AAnimationProcess::Play();
    AnimationLootboxOpenView& view = *_services->View;
    ui::TweenRunner& tweens = *_services->Tweens;
    _services->Sounds->PlaySound(CardLanding);
    // Hidden until the last item has landed, so the player cannot continue from a half-built
    // summary.
    view.LootboxAllRewardsView.ContinueButton.GetNode().SetActive(false);
    PlayState(*view.Animator, ShowAllRewardAnimationState::State);

    _sequence = tweens.CreateSequence();
    const ui::Node& start = view.LootboxAllRewardsView.StartPositionContainer;
    for (size_t i = 0; i < _items.size(); ++i) {
        CardItemLootboxView& item = *_items[i];
        const bool last = i + 1 == _items.size();
        // Items fly at 1.5 times their size and shrink to 1 on landing.
        item.SetPlayScale(PlayScale);
        // Each waits for its move, unseen.
        item.SetAlpha(0.0f);
        // The start point is measured now, while the sequence is being built, and not when the
        // item's turn comes.
        auto move = _services->FxLootboxAnimation->DOMoveItem(item, InItem(item, start), item.CardHome, MoveDuration);
        move->OnComplete([services = _services, &item, last] {
            // The settling is started outside the sequence, so it overlaps the next item's flight
            // and does not delay it.
            services->FxLootboxAnimation->DOScaleItem(item, 1.0f, SettleDuration);
            if (!last) services->Sounds->PlaySound(CardLanding);
        });
        // Append puts the move after the previous item, and Join runs the fade beside it. The fade
        // takes 0.3 s of the 0.4 s move, so an item is fully visible before it lands. Five items
        // take about 2 s.
        _sequence->Append(move);
        _sequence->Join(Fade(tweens, item, 0.0f, 1.0f, FadeDuration));
    }
    std::weak_ptr<AAnimationProcess> weak = weak_from_this();
    // Appended after the loop, so it follows the last move. With an empty list it is the
    // sequence's sole entry, and the step can still complete.
    _sequence->AppendCallback([weak, this] {
        if (!weak.lock()) return;
        AnimationLootboxOpenView& shown = *_services->View;
        shown.LootboxAllRewardsView.ContinueButton.GetNode().SetActive(true);
        // The hiding step turns the catcher on again when it plays.
        shown.SetTapCatcher(false);
        Complete();
    });
}

// Speeds the flights up instead of jumping to the end, so the landing callbacks still run in
// order; at four times the speed, a 0.4 s move takes 0.1 s. Before Play there is no sequence to
// hurry.
void ShowAllLootboxRewardProcess::Skip() {
    AAnimationProcess::Skip();
    if (_sequence) _sequence->SetTimeScale(SkipTimeScale);
}

HideAllLootboxRewardProcess::HideAllLootboxRewardProcess(std::shared_ptr<const LootboxOpenServices> services,
                                                         const LootboxSummaryItems& items)
    : ACompletableAnimationProcessor(EAnimationState::Close, AnimatorOf(services)),
      _services(std::move(services)),
      _items(items) {
    // The services pointer can be followed here because AnimatorOf has already thrown for a null
    // bundle or view.
    if (!_services->Tweens) core::ThrowArgumentNullException("services");
}

// Mirrors the showing step: items leave their home places one by one, and the end of the sequence
// completes the step through Finish.
void HideAllLootboxRewardProcess::Play() {
    // Driven by its tweens, not by an animator state.
    AAnimationProcess::Play();
    AnimationLootboxOpenView& view = *_services->View;
    ui::TweenRunner& tweens = *_services->Tweens;
    view.SetTapCatcher(true);
    _sequence = tweens.CreateSequence();
    const ui::Node& end = view.LootboxAllRewardsView.EndPositionContainer;
    for (size_t i = 0; i < _items.size(); ++i) {
        CardItemLootboxView& item = *_items[i];
        const bool last = i + 1 == _items.size();
        item.SetPlayScale(1.0f);
        auto move = _services->FxLootboxAnimation->DOMoveItem(item, item.CardHome, InItem(item, end), MoveDuration);
        // The last item leaves without a sound, as the last one lands silently in the showing
        // step.
        if (!last) move->OnComplete([services = _services] { services->Sounds->PlaySound(CardLanding); });
        _sequence->Append(move);
        // The fade lasts as long as the move, so the item disappears just as it reaches the end
        // point.
        _sequence->Join(Fade(tweens, item, 1.0f, 0.0f, MoveDuration));
    }
    std::weak_ptr<AAnimationProcess> weak = weak_from_this();
    _sequence->AppendCallback([weak, this] {
        if (weak.lock()) Finish();
    });
}

// Two clocks are involved: the base handles the tap for the animator, while the tween sequence
// needs its own time scale.
void HideAllLootboxRewardProcess::Skip() {
    ACompletableAnimationProcessor::Skip();
    if (_sequence) _sequence->SetTimeScale(ShowAllLootboxRewardProcess::SkipTimeScale);
}

void HideAllLootboxRewardProcess::Finish() {
    // The tap that hurried the fly-out leaves the animator at its own speed.
    Animator().SetSpeed(1.0f);
    Complete();
}

}  // namespace tindrel
