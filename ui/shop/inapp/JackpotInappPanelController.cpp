/*
 * Feeds the jackpot counter of one view and turns its two buttons into window-open signals.
 * Initialize wires the clicks, while JackpotPoolListen separately registers this object on the
 * current pool entity and pushes the entity's value at once. Later values arrive through
 * OnJackpotPool, and Dispose ends both the clicks and the registration.
 */
#include "ui/shop/inapp/JackpotInappPanelController.h"

#include <string>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "JackpotInappPanelController";
}

JackpotInappPanelController::JackpotInappPanelController(std::shared_ptr<di::SignalBus> signalBus,
                                                         std::shared_ptr<Contexts> contexts,
                                                         std::shared_ptr<JackpotInappPanelView> view)
    : _signalBus(std::move(signalBus)), _contexts(std::move(contexts)), _view(std::move(view)) {
    if (!_view) core::ThrowArgumentNullException("view");
}

void JackpotInappPanelController::Initialize() {
    _clicks += SubscribeClick(_view->InfoButton,
                              [this] { _signalBus->Fire(SignalWindowOpen(std::string("JackpotChancesWindow"))); });
    _clicks += SubscribeClick(_view->WinnersButton,
                              [this] { _signalBus->Fire(SignalWindowOpen(std::string("JackpotWinnersWindow"))); });
}

void JackpotInappPanelController::Dispose() {
    _clicks.Dispose();
    Unlisten();
}

void JackpotInappPanelController::JackpotPoolListen() {
    JackpotEntity* entity = _contexts->jackpot().jackpotPoolEntity();
    if (entity == nullptr) {
        core::Log::Error(Tag, "There is no jackpot pool to follow");
        return;
    }
    // Comes after the null check and before the new registration: a repeated call leaves one
    // registration, and a call that finds no pool keeps the earlier one.
    Unlisten();
    entity->AddJackpotPoolListener(static_cast<IJackpotPoolListener*>(this));
    _pool = ecs::EntityHandle<JackpotEntity>(entity);
    // Shows the present value now, so the counter need not wait for the next change.
    OnJackpotPool(*entity, entity->jackpotPool()->Value);
}

// A pool below 0 is no amount a counter can show: it reads 0.
void JackpotInappPanelController::OnJackpotPool(JackpotEntity&, int64_t value) {
    _view->SetJackpotScore(value > 0 ? static_cast<uint64_t>(value) : 0u);
}

void JackpotInappPanelController::Unlisten() {
    // With an empty handle, as before the first JackpotPoolListen, there is nothing to unregister
    // and only the reset runs.
    if (JackpotEntity* entity = _pool.Get()) {
        if (entity->hasJackpotPoolListener()) entity->RemoveJackpotPoolListener(static_cast<IJackpotPoolListener*>(this));
    }
    _pool.Reset();
}

}  // namespace tindrel
