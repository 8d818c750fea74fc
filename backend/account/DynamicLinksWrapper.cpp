/*
 * Watches the link holder and passes each link to the first strategy whose Type matches. The link
 * is taken out of the holder before it is handled.
 */
#include "backend/account/DynamicLinksWrapper.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace tindrel {

namespace {

std::string NameOf(EDynamicLinkDataType type) {
    return type == EDynamicLinkDataType::SiteReferral ? "SiteReferral" : "ReferralId";
}

}  // namespace

DynamicLinksWrapper::DynamicLinksWrapper(std::shared_ptr<IDynamicLinkDataHolder> holder,
                                         std::vector<std::shared_ptr<IDynamicLinkStrategy>> strategies)
    : _holder(std::move(holder)), _strategies(std::move(strategies)) {}

void DynamicLinksWrapper::Initialize() {
    _subscription = _holder->DynamicLinkData().Subscribe([this](const std::optional<DynamicLinkDataVo>& link) {
        // Clearing the holder below changes the watched property too; this check ends the handler
        // for that empty value.
        if (!link) return;
        // A copy is needed because SetValue replaces the value that link refers to, while OnLink
        // still needs its type and data.
        const DynamicLinkDataVo taken = *link;
        _holder->DynamicLinkData().SetValue(std::nullopt);
        OnLink(taken);
    });
}

void DynamicLinksWrapper::OnLink(const DynamicLinkDataVo& link) {
    for (const auto& strategy : _strategies) {
        if (strategy->Type() == link.Type) {
            strategy->Handle(link.Data);
            return;
        }
    }
    // Reported, not thrown: the game scene's start must go on.
    core::Log::Error("DynamicLinksWrapper", "Strategies with type: " + NameOf(link.Type) + " not found");
}

}  // namespace tindrel
