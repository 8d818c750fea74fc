#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/services/IValtorApiManager.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

struct SignalBuyProduct;

// Sends lootbox purchases to the backend and completes each one on the reply that
// answers it: a lootbox reply naming the same kind. Replies for other products, or
// for a kind nobody waits for, complete nothing. A purchase that gets no reply in
// ReplyTimeoutSeconds (the backend sends none for a failed purchase) ends its wait
// with the error signal, which closes the waiting window with a notice.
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
    void OnTimeout(int64_t number);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::deque<Pending> _pending;
    int64_t _nextNumber = 0;
    rx::Disposable _replySubscription;
};

}  // namespace tindrel
