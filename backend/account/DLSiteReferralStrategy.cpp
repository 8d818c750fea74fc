/*
 * Turns the text of a site-referral link into one SetReferralCode request and its answer into
 * signals. Handle parses first, then subscribes, then sends, so unreadable data leaves no
 * subscription behind and no request made.
 */
#include "backend/account/DLSiteReferralStrategy.h"

#include <exception>

#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalSiteReferralResponse.h"
#include "foundation/signals/SignalSiteReferrerCode.h"
#include "foundation/settings/SiteReferralIdVo.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

void DLSiteReferralStrategy::Handle(const std::string& data) {
    SiteReferralIdVo referral;
    try {
        json::FromText(data, referral);
    } catch (const std::exception&) {
        core::Log::Error("DLSiteReferralStrategy", "The site referral link holds no readable referral; not handled");
        return;
    }
    _subscription = _signalBus->Subscribe<SignalSiteReferralResponse>([this](const SignalSiteReferralResponse& signal) {
        // One answer ends the subscription, so later SignalSiteReferralResponse signals are not
        // handled again for this link.
        _subscription.Dispose();
        if (signal.ErrorCode.IsSuccess()) {
            // The inviter's code goes apart from the player's own code and link,
            // which the profile keeps for sharing.
            _signalBus->Fire(SignalSiteReferrerCode(signal.ReferralCode));
        } else if (signal.ErrorCode == ValtorApiErrorCode::InvitedUserWasInvitedBefore) {
            _signalBus->Fire(SignalGameplayNotification("Error.AlreadyInvited"));
        } else {
            _signalBus->Fire(SignalGameplayNotification("Error.UnknownError"));
        }
    });
    core::Log::Info("DLSiteReferralStrategy", "Set site referral with userId " + std::to_string(referral.UserId()));
    // The request comes after the subscription, since an answer fired before it would go unheard
    // and the player would get neither code nor notice.
    _valtorApiManager->SetReferralCode(referral.UserId());
}

}  // namespace tindrel
