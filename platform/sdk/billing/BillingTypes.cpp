#include "platform/sdk/billing/BillingTypes.h"

#include <array>
#include <utility>

namespace tindrel::sdk {

namespace {

constexpr std::array<std::pair<BillingInitializationFailure, std::string_view>, 3> InitializationNames{{
    {BillingInitializationFailure::PurchasingUnavailable, "PurchasingUnavailable"},
    {BillingInitializationFailure::NoProductsAvailable, "NoProductsAvailable"},
    {BillingInitializationFailure::AppNotKnown, "AppNotKnown"},
}};

constexpr std::array<std::pair<BillingFailureReason, std::string_view>, 8> ReasonNames{{
    {BillingFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {BillingFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {BillingFailureReason::ProductUnavailable, "ProductUnavailable"},
    {BillingFailureReason::SignatureInvalid, "SignatureInvalid"},
    {BillingFailureReason::UserCancelled, "UserCancelled"},
    {BillingFailureReason::PaymentDeclined, "PaymentDeclined"},
    {BillingFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {BillingFailureReason::Unknown, "Unknown"},
}};
static_assert(ReasonNames.size() == static_cast<std::size_t>(BillingFailureReason::Unknown) + 1);

}  // namespace

std::string_view ToString(BillingInitializationFailure failure) {
    for (const auto& [value, name] : InitializationNames) {
        if (value == failure) return name;
    }
    return "Unknown";
}

std::string_view ToString(BillingFailureReason reason) {
    for (const auto& [value, name] : ReasonNames) {
        if (value == reason) return name;
    }
    return "Unknown";
}

}  // namespace tindrel::sdk
