#pragma once

#include <functional>
#include <memory>

#include "ecs/generated/ContextsFwd.h"
#include "economy/recovery/BackendReplyWait.h"
#include "economy/recovery/ICardRecoverySequence.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ICardsUpgradeDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

struct SignalCardsListReceive;

// Makes every card of the table, asks the backend which the player owns and
// at what level, then posts the saved coach states for the coach recovery.
// Without the backend's answer the cards stay as the table makes them, and the
// coach states are still posted, so a save made later does not lose them.
class CardRecoverySequence final : public ICardRecoverySequence {
public:
    using Deps = di::Inject<di::SignalBus, ICardSettingsDatabase, ICardsUpgradeDatabase, IValtorApiManager, Contexts,
                            PlayerProfile, rx::Scheduler>;

    CardRecoverySequence(std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase,
                         std::shared_ptr<ICardsUpgradeDatabase> cardsUpgradeDatabase,
                         std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<Contexts> contexts,
                         std::shared_ptr<PlayerProfile> profile, std::shared_ptr<rx::Scheduler> scheduler);

    void Invoke(std::function<void()> onComplete) override;

private:
    void OnCardsListReceive(const SignalCardsListReceive& signal);
    void RecoveryCoaches();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ICardSettingsDatabase> _cardSettingsDatabase;
    std::shared_ptr<ICardsUpgradeDatabase> _cardsUpgradeDatabase;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<PlayerProfile> _profile;
    BackendReplyWait _wait;
    rx::Disposable _cardsSubscription;
};

}  // namespace tindrel
