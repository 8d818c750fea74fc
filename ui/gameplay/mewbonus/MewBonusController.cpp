/*
 * Runs the mew bonus pop-up, which offers one bonus for watching an ad or for hard currency. A
 * date signal chooses the bonus, which is remembered and drawn. The buttons merely start an ad or
 * a purchase; the reward is announced later, when the matching completion signal comes back, and
 * the window then closes. The remembered bonus links the two halves, so a claim before the first
 * offer gives nothing.
 */
#include "ui/gameplay/mewbonus/MewBonusController.h"

#include <gmpxx.h>

#include <string>
#include <utility>

#include "economy/flyingbonus/MewBonusManager.h"
#include "economy/shop/IHardShopService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/skills/BonusDurationVariables.h"
#include "foundation/content/skills/DropBoxVariables.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/AdPlace.h"
#include "foundation/signals/HardPlace.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalMewBonusDate.h"
#include "foundation/signals/SignalMewBonusReward.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "ui/gameplay/popups/PopUpIcons.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "MewBonusController";

// Marked noreturn so that GetBonusAmount can end in this call without returning a value.
[[noreturn]] void UnknownBonusType(const char* parameter, ERewardType type) {
    core::ThrowArgumentOutOfRangeException(parameter, "[MewBonusController] No mew bonus of the type " +
                                                          std::to_string(static_cast<int>(type)));
}

}  // namespace

MewBonusController::MewBonusController(std::shared_ptr<MewBonusView> view, std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                                       std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase,
                                       std::shared_ptr<IIconsDatabase> iconsDatabase,
                                       std::shared_ptr<ILocalizationProvider> localizationProvider,
                                       std::shared_ptr<IAdWrapper> adWrapper,
                                       std::shared_ptr<IHardShopService> hardShopService,
                                       std::shared_ptr<MewBonusManager> mewBonusManager)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _gameplayBonuses(std::move(gameplayBonuses)),
      _skillsVariablesDatabase(std::move(skillsVariablesDatabase)),
      _iconsDatabase(std::move(iconsDatabase)),
      _localizationProvider(std::move(localizationProvider)),
      _adWrapper(std::move(adWrapper)),
      _hardShopService(std::move(hardShopService)),
      _mewBonusManager(std::move(mewBonusManager)) {}

// The handlers capture this, so their subscriptions are gathered in _disposable and have to be
// released through Dispose before the controller goes away.
void MewBonusController::Initialize() {
    View->AdsButtonElement.Initialize(_signalBus);
    _disposable += SubscribeClick(View->Close, [this] { Close(); });
    _disposable += SubscribeClick(View->AdsButton, [this] { FreeClaim(); });
    _disposable += SubscribeClick(View->HardButton, [this] { PaidClaim(); });
    _disposable += SubscribeTotal<SignalMewBonusDate>(*_signalBus, Tag,
                                                      [this](const SignalMewBonusDate& signal) { OnSetViewBonus(signal); });
    _disposable += SubscribeTotal<SignalDebitHardPlace>(
        *_signalBus, Tag, [this](const SignalDebitHardPlace& signal) { OnDebitHardPlace(signal); });
    _disposable += SubscribeTotal<SignalAdVideoComplete>(
        *_signalBus, Tag, [this](const SignalAdVideoComplete& signal) { OnAdVideoComplete(signal); });
    // The price is written once, from the same setting that PaidClaim charges.
    View->HardPrice->SetText(std::to_string(_gameplayBonuses->MewBonus().Price));
}

void MewBonusController::Dispose() { _disposable.Dispose(); }

// Keeps the offered bonus for Claim and redraws the window. The large count uses the free level,
// so an amount of 3 there shows as x3, while the buttons show both levels.
void MewBonusController::OnSetViewBonus(const SignalMewBonusDate& signal) {
    const MewBonusTypeVo& bonus = _gameplayBonuses->MewBonus().GetReward(signal.Bonus);
    _bonus = bonus;
    SetIcon(View->RewardImage, *_iconsDatabase, bonus.Icon, Tag);
    std::string count;
    std::string signature;
    switch (bonus.Type) {
        case ERewardType::UnitsDrop:
            count = "x" + std::to_string(GetBonusAmount(bonus, bonus.FreeSkillLevel));
            signature = _localizationProvider->Find("Ui.MewBonus.BoxSignature");
            break;
        case ERewardType::IncomeBoost:
            signature = "+400% " + _localizationProvider->Find("Ui.MewBonus.EarningProfit");
            count = "+%";
            break;
        default: break;
    }
    // Also the type check of this method: the switch above lets an unknown type pass, but this
    // call throws for it before the signature and count are written.
    SetTextButtonTextReward(bonus);
    View->RewardSignature->SetText(signature);
    View->RewardCount->SetText(count);
}

// Both labels come from the same calculation at two skill levels. If a box drop gives 3 at the
// free level and 9 at the paid one, the buttons read + 3 and + 9.
void MewBonusController::SetTextButtonTextReward(const MewBonusTypeVo& bonus) {
    switch (bonus.Type) {
        case ERewardType::UnitsDrop:
            View->FreeRewardTextButton->SetText("+ " + std::to_string(GetBonusAmount(bonus, bonus.FreeSkillLevel)));
            View->PaidRewardTextButton->SetText("+ " + std::to_string(GetBonusAmount(bonus, bonus.PaidSkillLevel)));
            return;
        case ERewardType::IncomeBoost: {
            const std::string word = _localizationProvider->Find("Ui.MewBonus.EarningSeconds");
            View->FreeRewardTextButton->SetText(std::to_string(GetBonusAmount(bonus, bonus.FreeSkillLevel)) + " " + word);
            View->PaidRewardTextButton->SetText(std::to_string(GetBonusAmount(bonus, bonus.PaidSkillLevel)) + " " + word);
            return;
        }
        default: UnknownBonusType("bonus", bonus.Type);
    }
}

// The bonus type decides which variables are read for the skill: the amount for a box drop, the
// duration for an income boost. The cast drops any fraction of the duration.
int32_t MewBonusController::GetBonusAmount(const MewBonusTypeVo& bonus, int32_t level) const {
    switch (bonus.Type) {
        case ERewardType::UnitsDrop: return _skillsVariablesDatabase->Get<DropBoxVariables>(bonus.SkillId, level)->Amount;
        case ERewardType::IncomeBoost:
            return static_cast<int32_t>(
                _skillsVariablesDatabase->Get<BonusDurationVariables>(bonus.SkillId, level)->Duration);
        default: UnknownBonusType("Type", bonus.Type);
    }
}

// Gives nothing yet: the claim waits for the ad's completion signal.
void MewBonusController::FreeClaim() { _adWrapper->PreloadAndShowVideo(AdPlace::MewBonus); }

// Here too the reward waits, in this case for the signal that the hard currency was debited.
void MewBonusController::PaidClaim() {
    _hardShopService->BuyProduct(HardPlace::MewBonus,
                                 Currency(ECurrencyType::Hard, mpz_class(_gameplayBonuses->MewBonus().Price)),
                                 EProductType::Skill);
}

void MewBonusController::OnAdVideoComplete(const SignalAdVideoComplete& signal) {
    // The signal carries the place that asked for the ad, and completions for other places are
    // ignored.
    if (signal.AdPlace == AdPlace::MewBonus) Claim(static_cast<int>(ECurrencyType::Ads));
}

void MewBonusController::OnDebitHardPlace(const SignalDebitHardPlace& signal) {
    if (signal.Place == HardPlace::MewBonus) Claim(static_cast<int>(ECurrencyType::Hard));
}

// Common end of both paths. The reward signal carries the bonus key and the currency, which lets a
// receiver tell a free claim from a paid one.
void MewBonusController::Claim(int currencyType) {
    // Empty until the first date signal has been handled.
    if (!_bonus) {
        core::Log::Warning(Tag, "A claim came before any bonus was offered; nothing is given");
        return;
    }
    _signalBus->Fire(SignalMewBonusReward(_bonus->Key, static_cast<ECurrencyType>(currencyType)));
    Close();
}

// Serves both the close button and a finished claim: the manager is told first, then the window is
// asked to go back.
void MewBonusController::Close() {
    _mewBonusManager->Close();
    _signalBus->Fire(SignalWindowBack());
}

}  // namespace tindrel
