#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "local-backend/content/ContentPack.h"
#include "local-backend/protocol/RequestDecoder.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/service/LoginThrottle.h"
#include "local-backend/store/Credentials.h"
#include "local-backend/store/Database.h"
#include "platform/json/Json.h"
#include "platform/json/JsonRecord.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel::localbackend {

inline constexpr std::int64_t DayMilliseconds = 86'400'000;

// A request's result: its code and the fields of its reply record.
struct Outcome {
    ValtorApiErrorCode Status = ValtorApiErrorCode::Success;
    json::Json Fields = json::Json::object();
};

template <class Reply>
Outcome Ok(const Reply& reply) {
    return {ValtorApiErrorCode::Success, json::ToJson(reply)};
}

inline Outcome Fail(ValtorApiErrorCode code) { return {code, json::Json::object()}; }

// Thrown inside a handler to refuse the request; the transaction rolls back.
struct Refusal {
    ValtorApiErrorCode Status;
};

struct Player {
    std::int64_t Id = 0;
    std::string Nick;
    std::string Email;
    bool MailConfirmed = false;
    std::int64_t Hard = 0;
    std::int64_t Science = 0;
    std::int64_t SiteBalance = 0;
    std::int32_t Membership = 0;
    std::int32_t Multiplier = 1;
    std::int32_t ReferralCode = 0;
    std::optional<std::int64_t> ReferrerId;
    std::string Score;
    std::int32_t MapLevel = 1;
    std::int64_t NickChanges = 0;
    std::int64_t NickChangedAt = 0;
    std::int64_t UnlinkedAt = 0;
};

std::int32_t ClampToInt32(std::int64_t value);

// A password hash to compute outside the database lock, and then its result.
struct PasswordWork {
    std::string Password;
    // The stored password to check against; none for a new hash.
    std::optional<StoredPassword> Against;
    std::optional<StoredPassword> Made;
    bool Matches = false;
};

// Thrown by a handler that needs a hash; nothing it did is kept, and the
// request is answered again with the work done.
struct PasswordWorkNeeded {
    PasswordWork Work;
};

// What every topic's requests share: the request, the signed-in player and the
// balance operations. A topic class takes a copy after authentication, so one
// request is answered by exactly one topic method.
class RequestHandler {
public:
    // `done` is the hash an earlier answer of this request asked for, if any.
    RequestHandler(Database& db, const ContentPack& content, const ServiceSettings& settings, std::int64_t now,
                   std::mt19937_64& random, const DecodedRequest& request, std::string_view peer,
                   LoginThrottle& logins, const PasswordWork* done)
        : _db(db), _content(content), _settings(settings), _now(now), _random(random), _document(request.Document),
          _text(request.Text), _peer(peer), _logins(logins), _done(done) {}

    // Reads the request's token and its player; refuses without one.
    void Authenticate();

protected:
    template <class Request>
    Request Read() const {
        Request request;
        try {
            json::FromJson(_document, request);
        } catch (const std::exception&) {
            throw Refusal{ValtorApiErrorCode::JsonInvalid};
        }
        return request;
    }

    std::optional<Player> LoadPlayer(std::int64_t id);
    Player& Me() { return *_player; }

    std::string Today() const;
    std::int64_t NextMidnight() const { return (_now / DayMilliseconds + 1) * DayMilliseconds; }
    std::string ReferralLink(std::int32_t code) const { return _settings.ReferralLinkBase + std::to_string(code); }
    std::int64_t NicknameChangePrice() { return Me().NickChanges == 0 ? 0 : _settings.NicknameChangePrice; }
    std::int64_t NewPlayer();

    // Takes hard currency off the player, or refuses with `refusal`; never below zero.
    void DebitHard(std::int64_t amount, ValtorApiErrorCode refusal);
    void CreditHard(std::int64_t amount);
    void CreditScience(std::int64_t amount);
    void AddCardExperience(std::int32_t cardId, std::int64_t amount);
    std::int64_t Uniform(std::int64_t low, std::int64_t high) {
        if (high <= low) return low;
        return std::uniform_int_distribution<std::int64_t>(low, high)(_random);
    }
    bool Chance(double probability) { return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < probability; }
    void RefreshStock(std::int32_t lootboxId, std::int32_t maxAvailable);

    // Whether `password` is the stored one, or a new salted hash of it: the
    // result done outside the lock, or PasswordWorkNeeded when there is none yet.
    bool PasswordMatches(const std::string& password, const StoredPassword& stored);
    StoredPassword NewPasswordHash(const std::string& password);

    Database& _db;
    const ContentPack& _content;
    const ServiceSettings& _settings;
    std::int64_t _now;
    std::mt19937_64& _random;
    const json::Json& _document;
    // The request's JSON as it arrived.
    std::string_view _text;
    // The client's address.
    std::string_view _peer;
    LoginThrottle& _logins;
    const PasswordWork* _done;
    std::optional<Player> _player;
    std::string _deviceId;
};

}  // namespace tindrel::localbackend
