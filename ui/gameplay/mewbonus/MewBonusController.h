/*
 * Connects the mew bonus view to the signal bus, the ad and hard shop services and the bonus
 * manager. The container reads Deps to know what to build the controller from, then drives it
 * through Initialize and Dispose. A bonus comes in through OnSetViewBonus, and _bonus has room for
 * one at a time. The two ways to claim it have a handler each for the signal that reports the
 * video complete or the hard currency debited.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/records/MewBonusTypeVo.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/mewbonus/MewBonusView.h"

namespace tindrel {

// Forward declarations are enough here, because the class holds these types through shared_ptr or
// takes them by const reference. Code that constructs the controller needs the full definitions.
class IAdWrapper;
class IGameplayBonuses;
class IHardShopService;
class IIconsDatabase;
class ILocalizationProvider;
class ISkillsVariablesDatabase;
class MewBonusManager;
struct SignalAdVideoComplete;
struct SignalDebitHardPlace;
struct SignalMewBonusDate;

// The caught saucer's bonus: one claim for a video, a stronger one for hard
// currency. The reward service applies the claim; the window only says which.
class MewBonusController final : public UiController<MewBonusView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<MewBonusView, di::SignalBus, IGameplayBonuses, ISkillsVariablesDatabase, IIconsDatabase,
                            ILocalizationProvider, IAdWrapper, IHardShopService, MewBonusManager>;

    // The parameters follow Deps type for type and in the same order, so a new dependency goes
    // into both lists at the same position.
    MewBonusController(std::shared_ptr<MewBonusView> view, std::shared_ptr<di::SignalBus> signalBus,
                       std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                       std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase,
                       std::shared_ptr<IIconsDatabase> iconsDatabase,
                       std::shared_ptr<ILocalizationProvider> localizationProvider,
                       std::shared_ptr<IAdWrapper> adWrapper, std::shared_ptr<IHardShopService> hardShopService,
                       std::shared_ptr<MewBonusManager> mewBonusManager);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    // The box amount (UnitsDrop) or the boost's seconds (IncomeBoost) at the level.
    int32_t GetBonusAmount(const MewBonusTypeVo& bonus, int32_t level) const;

private:
    void OnSetViewBonus(const SignalMewBonusDate& signal);
    void SetTextButtonTextReward(const MewBonusTypeVo& bonus);
    void FreeClaim();
    void PaidClaim();
    void OnAdVideoComplete(const SignalAdVideoComplete& signal);
    void OnDebitHardPlace(const SignalDebitHardPlace& signal);
    // The currency is a plain int, so a caller with a scoped enum value has to cast it.
    void Claim(int currencyType);
    void Close();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IGameplayBonuses> _gameplayBonuses;
    std::shared_ptr<ISkillsVariablesDatabase> _skillsVariablesDatabase;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<IAdWrapper> _adWrapper;
    std::shared_ptr<IHardShopService> _hardShopService;
    std::shared_ptr<MewBonusManager> _mewBonusManager;
    // Empty until a bonus is stored, so test it before reading. The optional holds the value
    // itself, which is why the header of MewBonusTypeVo is included in full and not forward
    // declared.
    std::optional<MewBonusTypeVo> _bonus;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
