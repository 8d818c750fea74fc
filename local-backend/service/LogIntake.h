#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "local-backend/store/Database.h"

namespace tindrel::localbackend {

// What the intake route answers: an HTTP status and a short JSON body.
struct LogIntakeAnswer {
    int HttpStatus = 200;
    std::string Body;
};

// The log-intake route, POST /inputs/<token>/tag/http: a batch of log records,
// one JSON object per line (sent as application/x-ndjson), kept in a table capped at `maxStoredRecords` (the
// oldest go first). Refused, and nothing is kept: a wrong token, or any token
// while the server has none (403); a body larger than MaxBodyBytes, with more
// than MaxRecords lines, or with a line that is not a JSON object of at most
// MaxRecordBytes (400).
class LogIntake {
public:
    static constexpr std::size_t MaxBodyBytes = 1024 * 1024;
    static constexpr std::size_t MaxRecords = 1000;
    static constexpr std::size_t MaxRecordBytes = 64 * 1024;
    static constexpr std::int64_t DefaultMaxStoredRecords = 10000;

    LogIntake(Database& db, std::string token, std::function<std::int64_t()> nowMilliseconds,
              std::int64_t maxStoredRecords = DefaultMaxStoredRecords);

    bool HasToken() const { return !_token.empty(); }
    LogIntakeAnswer Accept(std::string_view presentedToken, std::string_view body);

private:
    bool TokenMatches(std::string_view presented) const;

    Database& _db;
    std::string _token;
    std::function<std::int64_t()> _now;
    std::int64_t _maxStored;
};

}  // namespace tindrel::localbackend
