#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/content/cards/IScienceExchangeDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

struct SignalBuyProduct;
struct SignalBuyProductFailed;

// Asks the player to confirm a science pack, then buys it on the backend.
//
// Each confirmation carries the pack it was asked for, and only one purchase
// waits for the backend at a time: a confirmation while one waits is refused.
// Only the backend's answer for that very product (type Science, the same
// parameter text) ends it: its acceptance completes it, its failure or refusal
// ends the wait at once and tells the player, as no reply in time does.
class SciencePurchaseSystem final : public ARequestSystem<ActionEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 102,
                                              "SciencePurchaseSystem"};
    using Deps = di::Inject<Contexts, IScienceExchangeDatabase, IValtorApiManager, di::SignalBus, rx::Scheduler>;

    // Longer than the web layer's own time-out, so no reply can come once the wait ends.
    static constexpr float ReplyTimeoutSeconds = 65.0f;

    SciencePurchaseSystem(std::shared_ptr<Contexts> contexts,
                          std::shared_ptr<IScienceExchangeDatabase> scienceExchangeDatabase,
                          std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<rx::Scheduler> scheduler);

    bool IsWaitingPurchase() const { return _pending.has_value(); }

protected:
    void Execute(const std::vector<ActionEntity*>& entities) override;

private:
    struct Purchase {
        std::string ScienceItemName;
        int32_t HardPrice = 0;
        int32_t ScienceReward = 0;
        std::string Parameter;
    };

    void Confirm(const Purchase& purchase);
    void OnBuyProduct(const SignalBuyProduct& signal);
    void OnBuyProductFailed(const SignalBuyProductFailed& signal);
    bool Answers(EProductType productType, const std::string& parameter) const;
    void EndWait(const std::string& reason);
    void ClearPending();

    std::shared_ptr<IScienceExchangeDatabase> _scienceExchangeDatabase;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::optional<Purchase> _pending;
    rx::Disposable _replySubscription;
    rx::Disposable _failureSubscription;
    rx::Disposable _replyTimeout;
};

}  // namespace tindrel
