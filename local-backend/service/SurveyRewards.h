#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "local-backend/store/Database.h"

namespace tindrel::localbackend {

// What the reward route answers: an HTTP status and a short JSON body.
struct SurveyRewardAnswer {
    int HttpStatus = 200;
    std::string Body;
};

// A survey provider's reward report: {"UserId": the account's public number
// (its referral code) as text, "TransactionId", "Amount"}, sent with the shared
// secret in SecretHeader. A report is credited to the account's hard currency
// once per transaction id. Refused, and nothing changes: a wrong or missing
// secret, or any secret while the server has none (401); a body that is not
// such a report (400); an unknown account (404); a transaction already
// credited (409).
class SurveyRewards {
public:
    static constexpr const char* SecretHeader = "X-Survey-Secret";
    static constexpr std::size_t MaxBodyBytes = 4096;
    static constexpr std::size_t MaxTransactionIdChars = 64;
    static constexpr std::int64_t MaxAmount = 100000;

    SurveyRewards(Database& db, std::string secret, std::function<std::int64_t()> nowMilliseconds);

    bool HasSecret() const { return !_secret.empty(); }
    SurveyRewardAnswer Credit(std::string_view presentedSecret, std::string_view body);

private:
    bool SecretMatches(std::string_view presented) const;

    Database& _db;
    std::string _secret;
    std::function<std::int64_t()> _now;
};

}  // namespace tindrel::localbackend
