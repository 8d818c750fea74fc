#pragma once

namespace tindrel {

// Pays the platform currency a referral brings. It acts on signals only.
class IReferralRewardService {
public:
    virtual ~IReferralRewardService() = default;
};

}  // namespace tindrel
