/*
 * Offers the speed boost in a free and a paid form and shows how long the running one lasts. The
 * free path goes from OnFreeClick through a video to OnAdVideoComplete, which casts the skill and
 * stores the time that starts the cooldown; Tick then counts that cooldown down on the button. The
 * paid path goes through a purchase and casts on its debit, or casts directly while the tutorial
 * is unfinished. Both end in CastSkill. Separately, the controller listens to one skill entity at
 * a time and turns its remaining seconds into the bar and the clock.
 */
#include "ui/shop/offers/SpeedBoostController.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Command/CommandEntity.h"
#include "ecs/generated/Contexts.h"
#include "economy/shop/IHardShopService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/records/SpeedBoostAdsLimitVo.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalSpeedBoost.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/framework/windows/LocalizedText.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "SpeedBoostController";

// Adds without wrapping: a stored time near the end of the range must not
// turn the end of its cooldown into the distant past.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    // The limit is shifted instead of adding first, so the test itself cannot overflow. With a at
    // 5 below the maximum and b at 10, a exceeds maximum - 10 and the maximum is returned.
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
    if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
    return a + b;
}

// The mirror of SaturatingAdd. Subtracting the smallest possible time from a current time of 0 or
// more gives the maximum, so the time passed reads as very long and not as negative.
int64_t SaturatingSubtract(int64_t a, int64_t b) {
    if (b < 0 && a > std::numeric_limits<int64_t>::max() + b) return std::numeric_limits<int64_t>::max();
    if (b > 0 && a < std::numeric_limits<int64_t>::min() + b) return std::numeric_limits<int64_t>::min();
    return a - b;
}

}  // namespace

SpeedBoostController::SpeedBoostController(std::shared_ptr<SpeedBoostView> view,
                                           std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<Contexts> contexts,
                                           std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                                           std::shared_ptr<ISkillsVariablesDatabase> skillsVariables,
                                           std::shared_ptr<IDataService> dataService,
                                           std::shared_ptr<ITimeProvider> timeProvider,
                                           std::shared_ptr<IAdVideoWrapper> adVideoWrapper,
                                           std::shared_ptr<IHardShopService> hardShopService,
                                           std::shared_ptr<ITutorialController> tutorialController,
                                           std::shared_ptr<ILocalizationProvider> localizationProvider)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _contexts(std::move(contexts)),
      _gameplayBonuses(std::move(gameplayBonuses)),
      _skillsVariables(std::move(skillsVariables)),
      _dataService(std::move(dataService)),
      _timeProvider(std::move(timeProvider)),
      _adVideoWrapper(std::move(adVideoWrapper)),
      _hardShopService(std::move(hardShopService)),
      _tutorialController(std::move(tutorialController)),
      _localizationProvider(std::move(localizationProvider)) {}

void SpeedBoostController::Initialize() {
    View->InitializeElements(_signalBus);
    _disposable += SubscribeTotal<SignalDebitHardPlace>(
        *_signalBus, Tag, [this](const SignalDebitHardPlace& signal) { OnDebitHardPlace(signal); });
    _disposable += SubscribeTotal<SignalAdVideoComplete>(
        *_signalBus, Tag, [this](const SignalAdVideoComplete& signal) { OnAdVideoComplete(signal); });
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->ValtorButton, [this] { OnPaidClick(); });
    _disposable += SubscribeClick(View->AdsButton, [this] { OnFreeClick(); });

    const SpeedBonusVo& bonus = _gameplayBonuses->SpeedBonus();
    // Either set may be null when the level has no variables; its button then shows a duration of
    // 0.
    _freeVariables = Variables(bonus.SpeedBonusFreeSkillLevel);
    _paidVariables = Variables(bonus.SpeedBonusPaidSkillLevel);

    View->HardPriceText->SetText(std::to_string(bonus.Price));
    View->SetAmountButtonText(_freeVariables ? _freeVariables->Duration : 0,
                              _paidVariables ? _paidVariables->Duration : 0,
                              _localizationProvider->Find("Ui.SpeedBoost.Minutes"));
    ShowTimeLeft(0);
    CheckAvailabilitySpeed();
}

// The skill entity holds a plain pointer to this controller as its listener, so the registration
// has to be taken back before the controller goes.
void SpeedBoostController::Dispose() {
    _disposable.Dispose();
    // The skill lives in the project's world, longer than this scene.
    if (SkillEntity* entity = _skillEntity.Get(); entity && entity->hasSkillTimerTimeLeftListener()) {
        entity->RemoveSkillTimerTimeLeftListener(static_cast<ISkillTimerTimeLeftListener*>(this));
    }
    _skillEntity.Reset();
}

// A lookup that throws and one that answers null both end as null with a warning. Callers have to
// test the result but need not log it again.
std::shared_ptr<BonusDurationVariables> SpeedBoostController::Variables(int32_t level) const {
    const int32_t skillId = _gameplayBonuses->SpeedBonus().SpeedBonusSkillId;
    try {
        auto variables = _skillsVariables->Get<BonusDurationVariables>(skillId, level);
        if (variables) return variables;
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, "No boost variables for skill " + std::to_string(skillId) + " level " +
                                    std::to_string(level) + ": " + error.what());
        return nullptr;
    }
    core::Log::Warning(Tag, "No boost variables for skill " + std::to_string(skillId) + " level " +
                                std::to_string(level));
    return nullptr;
}

int64_t SpeedBoostController::CooldownMilliseconds() const {
    // Seconds to milliseconds, widened before the multiplication: 30 days are 2592000 seconds, and
    // 2592000000 no longer fits in 32 bits.
    return static_cast<int64_t>(_gameplayBonuses->SpeedBonus().SpeedBonusFreeCooldown) * 1000;
}

// The stored boost time and the cooldown checks use this one clock, in milliseconds, so they can
// be subtracted from each other.
int64_t SpeedBoostController::Now() const { return _timeProvider->NetworkTimeMM().Value(); }

void SpeedBoostController::CheckAvailabilitySpeed() {
    const auto record = _dataService->GetObject<SpeedBoostAdsLimitVo>(StoredKeys::SpeedBoostAdsLimit,
                                                                      SpeedBoostAdsLimitVo{});
    // Kept in a field so that Tick can work out the end of the cooldown without reading the
    // storage each time.
    _lastTime = record.LastTime;
    // A stored time ahead of the clock gives a negative difference, which also counts as cooling
    // down.
    if (SaturatingSubtract(Now(), _lastTime) < CooldownMilliseconds()) {
        _isCooldownActive = true;
        View->SetActiveFreeButton(false);
        // Called at once so that the button shows the remaining time without waiting for the next
        // tick.
        Tick();
    }
}

void SpeedBoostController::Tick() {
    if (!_isCooldownActive) return;
    // With a boost at 1000000 and a cooldown of 60 seconds the end is 1060000. At 1045000 the
    // label shows 15 seconds left, and at exactly 1060000 the button is free again, the same
    // boundary that CheckAvailabilitySpeed and OnFreeClick use.
    const int64_t end = SaturatingAdd(_lastTime, CooldownMilliseconds());
    const int64_t now = Now();
    if (now < end) {
        View->FreeButtonText->SetText(
            DateTimeHelper::FormatTimeLeft(core::TimeSpan::FromMilliseconds(SaturatingSubtract(end, now))));
        return;
    }
    View->FreeButtonText->SetText(_localizationProvider->Find("Ui.Button.Free"));
    // Further ticks return at the top, so the label and the button are restored just once per
    // cooldown.
    _isCooldownActive = false;
    View->SetActiveFreeButton(true);
}

void SpeedBoostController::OnFreeClick() {
    const auto record = _dataService->GetObject<SpeedBoostAdsLimitVo>(StoredKeys::SpeedBoostAdsLimit,
                                                                      SpeedBoostAdsLimitVo{});
    // The stored record is checked again instead of relying on the button's state. A click during
    // the cooldown is dropped silently.
    if (SaturatingSubtract(Now(), record.LastTime) < CooldownMilliseconds()) return;
    // Only the video is requested here; the boost and its cooldown wait for OnAdVideoComplete.
    _adVideoWrapper->PreloadAndShowVideo(AdPlace::SpeedBoost);
}

void SpeedBoostController::OnAdVideoComplete(const SignalAdVideoComplete& signal) {
    if (!(signal.AdPlace == AdPlace::SpeedBoost)) return;
    const SpeedBonusVo& bonus = _gameplayBonuses->SpeedBonus();
    // Leaves before the time is stored, so a boost that cannot be cast does not start a cooldown.
    if (!_freeVariables) {
        core::Log::Warning(Tag, "The free boost has no variables; nothing is cast");
        return;
    }
    CastSkill(bonus.SpeedBonusSkillId, bonus.SpeedBonusFreeSkillLevel, _freeVariables->Duration);

    // The record is read afresh and only its time is replaced, so whatever else it holds is
    // written back unchanged. The cooldown counts from the end of the video, not from the click.
    auto record = _dataService->GetObject<SpeedBoostAdsLimitVo>(StoredKeys::SpeedBoostAdsLimit, SpeedBoostAdsLimitVo{});
    record.LastTime = Now();
    _dataService->SetObject(StoredKeys::SpeedBoostAdsLimit, record);
    // The cooldown must outlast a kill right after the boost.
    if (!_dataService->Save()) core::Log::Warning(Tag, "The free boost's time is not stored yet");
    // Reads the new record back, which disables the free button and starts its countdown.
    CheckAvailabilitySpeed();
}

void SpeedBoostController::OnPaidClick() {
    const SpeedBonusVo& bonus = _gameplayBonuses->SpeedBonus();
    // Once the tutorial is complete the click only starts a purchase, and OnDebitHardPlace casts
    // the boost. Before that, the boost is cast right here at its own tutorial level, without a
    // purchase.
    if (_tutorialController->IsTutorialComplete()) {
        _hardShopService->BuyProduct(HardPlace::SpeedBoost, Currency(ECurrencyType::Hard, mpz_class(bonus.Price)),
                                     EProductType::Skill);
        return;
    }
    const auto tutorial = Variables(bonus.SpeedBonusTutorialSkillLevel);
    if (!tutorial) return;
    CastSkill(bonus.SpeedBonusSkillId, bonus.SpeedBonusTutorialSkillLevel, tutorial->Duration);
}

void SpeedBoostController::OnDebitHardPlace(const SignalDebitHardPlace& signal) {
    // The debit signal is shared with other places, whose purchases must not cast a boost.
    if (!(signal.Place == HardPlace::SpeedBoost)) return;
    if (!_paidVariables) {
        core::Log::Error(Tag, "The paid boost has no variables; the purchase casts nothing");
        return;
    }
    const SpeedBonusVo& bonus = _gameplayBonuses->SpeedBonus();
    CastSkill(bonus.SpeedBonusSkillId, bonus.SpeedBonusPaidSkillLevel, _paidVariables->Duration);
}

void SpeedBoostController::CastSkill(int32_t skillId, int32_t level, int64_t duration) {
    // The command entity carries the skill and level to be used; the signal after it tells its
    // listeners only the duration.
    _contexts->command().CreateEntity()->AddUseSkill(skillId, level);
    _signalBus->Fire(SignalSpeedBoost(duration));
}

void SpeedBoostController::ListenSpeedBoostSkill(SkillEntity& entity) {
    // Listening to the same skill again would register this controller twice on it.
    if (_skillEntity.Get() == &entity) return;
    // The old skill is let go first, so that two skills do not write to the same bar in turn. The
    // handle gives null when that entity no longer exists.
    if (SkillEntity* previous = _skillEntity.Get(); previous && previous->hasSkillTimerTimeLeftListener()) {
        previous->RemoveSkillTimerTimeLeftListener(static_cast<ISkillTimerTimeLeftListener*>(this));
    }
    entity.AddSkillTimerTimeLeftListener(static_cast<ISkillTimerTimeLeftListener*>(this));
    _skillEntity = ecs::EntityHandle<SkillEntity>(&entity);
}

void SpeedBoostController::UnlistenSpeedBoostSkill(SkillEntity& entity) {
    if (!_skillEntity.Get()) {
        _skillEntity.Reset();
        return;
    }
    if (entity.hasSkillTimerTimeLeftListener()) {
        entity.RemoveSkillTimerTimeLeftListener(static_cast<ISkillTimerTimeLeftListener*>(this));
    }
    // No more ticks come from the skill after this, so the bar and the clock are emptied by hand.
    ShowTimeLeft(0);
    _skillEntity.Reset();
}

void SpeedBoostController::OnTimerTimeLeft(SkillEntity&, int64_t seconds) { ShowTimeLeft(seconds); }

void SpeedBoostController::ShowTimeLeft(int64_t seconds) {
    // The bar is measured against the paid boost's cap whichever boost is running: 900 seconds of
    // a 3600 cap fill a quarter. Missing paid variables count as no cap.
    const int64_t max = _paidVariables ? _paidVariables->MaxDuration : 0;
    // Without a cap the bar can only say whether a boost runs.
    const float fill = max > 0 ? static_cast<float>(seconds) / static_cast<float>(max) : (seconds > 0 ? 1.0f : 0.0f);
    View->TimeLeft.SetValue(fill);
    _timeLeft = static_cast<float>(seconds);
    View->Timer->SetText(ClockText(seconds));
}

std::string SpeedBoostController::ClockText(int64_t seconds) {
    // Minutes are not carried into hours and seconds take two digits: 125 gives "2:05" and 3725
    // gives "62:05". The remainder is held at zero or above, so -5 reads "0:00" and not a negative
    // number of seconds.
    return core::Format("{0}:{1:00}", {seconds / 60, std::max<int64_t>(0, seconds % 60)});
}

}  // namespace tindrel
