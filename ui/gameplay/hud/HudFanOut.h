#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/signals/SubscribeTotal.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/di/TypeName.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/IGameplayHudElement.h"

namespace tindrel {

// A HUD element that hands every signal of one type to each receiver of the
// container, in binding order. One receiver that fails is logged under Tag
// and does not keep the signal from the others. Show and Hide do nothing.
template <class TSignal, class TReceiver, void (TReceiver::*Receive)(const TSignal&), const char* Tag>
class HudFanOut : public IGameplayHudElement {
public:
    HudFanOut(std::shared_ptr<di::SignalBus> signalBus, std::vector<std::shared_ptr<TReceiver>> receivers)
        : _signalBus(std::move(signalBus)), _receivers(std::move(receivers)) {
        if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    }

    void Initialize() override {
        _subscription = SubscribeTotal<TSignal>(*_signalBus, Tag, [this](const TSignal& signal) {
            for (const auto& receiver : _receivers) {
                try {
                    ((*receiver).*Receive)(signal);
                } catch (const std::exception& error) {
                    core::Log::Error(Tag, di::TypeName<TSignal>() + " could not be handed on: " + error.what());
                }
            }
        });
    }
    void Dispose() override { _subscription.Dispose(); }
    void Show() override {}
    void Hide() override {}

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::vector<std::shared_ptr<TReceiver>> _receivers;
    rx::Disposable _subscription;
};

}  // namespace tindrel
