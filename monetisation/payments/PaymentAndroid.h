/*
 * Supplies the store name that APayment needs and leaves the purchase flow to it.
 */
#pragma once

#include <memory>

#include "monetisation/payments/APayment.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The Android store.
class PaymentAndroid final : public APayment {
public:
    using Deps = di::Inject<di::SignalBus, sdk::BillingStore, IAnalyticsWrapper, ValtorApi>;
    using APayment::APayment;

    // Also the start of the log tag, which becomes "GooglePlayPayment".
    std::string StoreName() const override { return "GooglePlay"; }

protected:
    void SpecifiedInitialize(std::vector<sdk::BillingProductDefinition>&) override {}
};

}  // namespace tindrel
