#pragma once

#include <gmpxx.h>

#include <memory>
#include <optional>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {
class ICurrenciesService;
}

namespace tindrel::app {

// The lowest soft balance the game scene had since it began, looked at once a
// frame, for the player's summary: a scripted run checks with it that the
// track paid after the run's purchases.
class LowestSoftBalance final : public di::ITickable {
public:
    using Deps = di::Inject<ICurrenciesService>;

    explicit LowestSoftBalance(std::shared_ptr<ICurrenciesService> currencies) : _currencies(std::move(currencies)) {}

    void Tick() override;
    // None before the first frame.
    const std::optional<mpz_class>& Value() const { return _lowest; }

private:
    std::shared_ptr<ICurrenciesService> _currencies;
    std::optional<mpz_class> _lowest;
};

}  // namespace tindrel::app
