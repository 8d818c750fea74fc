#pragma once

#include <memory>
#include <string>

#include "backend/account/IDynamicLinkStrategy.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// A site-referral link sets the player who invited this one; the backend's
// answer becomes the inviter's code (SignalSiteReferrerCode, kept apart from the
// player's own referral code and link) or a notice.
class DLSiteReferralStrategy final : public IDynamicLinkStrategy {
public:
    using Deps = di::Inject<di::SignalBus, IValtorApiManager>;

    DLSiteReferralStrategy(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> valtorApiManager)
        : _signalBus(std::move(signalBus)), _valtorApiManager(std::move(valtorApiManager)) {}

    EDynamicLinkDataType Type() const override { return EDynamicLinkDataType::SiteReferral; }
    // Data that is not the link's JSON is logged and not handled.
    void Handle(const std::string& data) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    rx::Disposable _subscription;
};

}  // namespace tindrel
