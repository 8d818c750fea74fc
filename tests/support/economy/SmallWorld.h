#pragma once

#include <gmpxx.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ecs/factories/ItemExtensions.h"
#include "ecs/factories/ParameterExtensions.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/config/EParameterType.h"
#include "foundation/currency/ECurrencyType.h"
#include "foundation/numbers/BigDecimal.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"

namespace tindrel::testing {

// A small entity world for one economy service: the eight parameters at their
// neutral values (add 0, multiplier 1) and, on request, currency entities.
struct SmallWorld {
    std::shared_ptr<Contexts> World = std::make_shared<Contexts>();

    SmallWorld() {
        for (int32_t value = 0; value <= static_cast<int32_t>(EParameterType::AdditionalHangars); ++value) {
            ParameterExtensions::CreateParameter(World->parameter(), static_cast<EParameterType>(value),
                                                 BigDecimal::Zero, BigDecimal::One);
        }
    }

    ParameterEntity& Parameter(EParameterType type) const {
        return *ContextsExtensions::GetEntityWithType(World->parameter(), type);
    }

    void SetParameter(EParameterType type, const BigDecimal& add, const BigDecimal& multiplier) const {
        Parameter(type).ReplaceAdd(add);
        Parameter(type).ReplaceMultiplier(multiplier);
    }

    ItemEntity& AddCurrency(ECurrencyType type, long amount) const {
        return *ItemExtensions::CreateCurrency(World->item(), type, mpz_class(amount));
    }
};

// Records the signals it was told to watch, by name and value, in the order fired,
// so a test can also act on what a signal carried (a confirmation callback).
class SignalValues {
public:
    explicit SignalValues(di::SignalBus& bus) : _bus(bus) {}

    template <class T>
    SignalValues& Watch(std::string name) {
        _subscriptions.push_back(_bus.Subscribe<T>([this, name](const T& signal) {
            Names.push_back(name);
            Values.emplace_back(signal);
        }));
        return *this;
    }

    // The last recorded signal of that type, or null.
    template <class T>
    const T* Last() const {
        for (auto it = Values.rbegin(); it != Values.rend(); ++it) {
            if (const T* value = std::any_cast<T>(&*it)) return value;
        }
        return nullptr;
    }

    std::vector<std::string> Names;
    std::vector<std::any> Values;

private:
    di::SignalBus& _bus;
    std::vector<rx::Disposable> _subscriptions;
};

}  // namespace tindrel::testing
