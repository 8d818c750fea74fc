#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "local-backend/content/ContentPack.h"
#include "local-backend/protocol/RequestDecoder.h"
#include "local-backend/service/LoginThrottle.h"
#include "local-backend/service/Tournament.h"
#include "local-backend/store/Credentials.h"
#include "local-backend/store/Database.h"

namespace tindrel::localbackend {

// How passwords are hashed and checked (tests put in their own).
struct PasswordHashing {
    std::function<StoredPassword(std::string_view password)> Hash = [](std::string_view password) {
        return HashPassword(password);
    };
    std::function<bool(std::string_view password, const StoredPassword& stored)> Verify = VerifyPassword;
};

// Values of the server's own that the replies carry.
struct ServiceSettings {
    std::int32_t AppId = 0;
    std::int32_t MaxAdViewsAmount = 3;
    std::int32_t TournamentRefreshFrequency = 300;
    std::int32_t ProgressSaveFrequency = 60;
    std::int32_t DepositUpperLimit = 100000;
    std::int32_t DepositLowerLimit = 1;
    std::int32_t MergeScoreShareDigitLimit = 60;
    std::int64_t NicknameChangePrice = 10;
    // Site balance an unlink of the account's device costs; the first is free.
    std::int64_t UnlinkPrice = 50;
    // Hard currency a new profile starts with.
    std::int64_t StartingHard = 100;
    std::int64_t StartingScience = 0;
    // A referred player's achievements that earn whoever invited them
    // `ReferrerReward` hard currency, once per referred player.
    std::int64_t ReferralAchievements = 2;
    std::int64_t ReferrerReward = 50;
    // The link a referral code is appended to.
    std::string ReferralLinkBase = "https://tindrel.example/r/";
    TournamentRules Tournament;
    // How many memberships of each status the platform sells in all; what is
    // left is the stock less the players who hold one.
    std::int32_t SilverStock = 100;
    std::int32_t GoldStock = 50;
    std::int32_t PlatinumStock = 20;
    LoginLimits Logins;
    PasswordHashing Passwords;
};

// The server's rules: answers one decoded request from the database. Every
// request that reads a table runs under the database lock inside one
// transaction, committed only when the request succeeds, so a refused or
// failed request changes nothing and concurrent requests never lose an update;
// the few that read none take neither. Hashing a password (tens of
// milliseconds) runs outside the lock: the request is answered again with the
// hash, in a transaction of its own. Failed password checks are limited per
// account and per client address, and refused unchecked past the limit.
class BackendService {
public:
    BackendService(Database& db, const ContentPack& content, ServiceSettings settings,
                   std::function<std::int64_t()> nowMilliseconds, std::uint64_t seed);

    // The reply JSON: "Status" and the fields of the row's reply record. A
    // request the decoder refused is answered with its code alone. `peer` is
    // the client's address.
    std::string Answer(const DecodedRequest& request, std::string_view peer = {});

private:
    Database& _db;
    const ContentPack& _content;
    ServiceSettings _settings;
    std::function<std::int64_t()> _now;
    std::mt19937_64 _random;
    LoginThrottle _throttle;
};

}  // namespace tindrel::localbackend
