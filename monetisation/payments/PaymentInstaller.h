#pragma once

#include "platform/di/Installer.h"

namespace tindrel {

// The game scene's store purchases: the three resolvers (one instance each, in
// the order Consumable, NonConsumable, Subscription), the billing store with
// its checkout at the backend, the Android adapter, and the payment service,
// made when the scene starts. The payment signals are declared with the game
// scene's signals.
class PaymentInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace tindrel
