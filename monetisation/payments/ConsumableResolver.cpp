/*
 * Answers a completed pack purchase by asking the backend for a token validation. The catalogue
 * lookup before it serves the log and has no influence on that request.
 */
#include "monetisation/payments/ConsumableResolver.h"

#include <algorithm>
#include <utility>

#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "ConsumableResolver";
}

ConsumableResolver::ConsumableResolver(std::shared_ptr<IInAppDatabase> inApps, std::shared_ptr<IValtorApiManager> api)
    : _inApps(std::move(inApps)), _api(std::move(api)) {}

void ConsumableResolver::Satisfy(const std::string& productId) {
    core::Log::Info(Tag, "proguctId " + productId);
    // Kept in a local because the iterator found below points into this list.
    const auto items = _inApps->GetItems();
    auto item =
        std::find_if(items.begin(), items.end(), [&](const InAppItem& row) { return row.ProductId == productId; });
    if (item == items.end()) {
        // A missing row is logged but does not end the call: the validation below still runs.
        core::Log::Error(Tag, "No pack '" + productId + "' in the catalogue");
    } else {
        core::Log::Info(Tag, "inApp " + item->ProductId + " Reward " + std::to_string(item->Reward));
    }
    _api->TokenValidation();
    core::Log::Info(Tag, "Success");
}

}  // namespace tindrel
