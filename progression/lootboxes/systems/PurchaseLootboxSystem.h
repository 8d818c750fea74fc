#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

struct SignalBuyProduct;
struct SignalBuyProductFailed;

// Sends lootbox purchases to the backend and ends each one on the answer for it: a
// lootbox reply or failure naming the same kind, the oldest such purchase first
// (purchases of one kind are alike, so which of them an answer ends does not matter).
// Answers for other products, or for a kind nobody waits for, end nothing. An
// acceptance completes the purchase. A failure ends it at once and adds no notice:
// the facade follows every purchase failure with the error signal, which closes the
// waiting window with a notice. A purchase with no answer in ReplyTimeoutSeconds
// ends its wait with that same error signal.
class PurchaseLootboxSystem final : public ARequestSystem<ActionEntity>, public di::IDisposeHook {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 103,
                                              "PurchaseLootboxSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus, IValtorApiManager, rx::Scheduler>;

    // Longer than the web layer's own time-out, so no reply can still come once given up.
    static constexpr float ReplyTimeoutSeconds = 65.0f;

    PurchaseLootboxSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<rx::Scheduler> scheduler);

    void Dispose() override;

    size_t PendingCount() const { return _pending.size(); }

protected:
    void Execute(const std::vector<ActionEntity*>& entities) override;

private:
    struct Pending {
        int64_t Number;
        int32_t LootboxId;
        rx::Disposable Timeout;
    };

    void OnBuyProduct(const SignalBuyProduct& signal);
    void OnBuyProductFailed(const SignalBuyProductFailed& signal);
    void OnTimeout(int64_t number);
    // The oldest pending purchase that the answer names, or the end.
    std::deque<Pending>::iterator Answered(EProductType productType, const std::string& parameter);
    void End(std::deque<Pending>::iterator purchase);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::deque<Pending> _pending;
    int64_t _nextNumber = 0;
    rx::Disposable _replySubscription;
    rx::Disposable _failureSubscription;
};

}  // namespace tindrel
