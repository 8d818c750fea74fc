/*
 * Checks a presented token, parses a batch of newline-separated JSON records, and stores it in
 * log_records while pruning the oldest rows. Accept drives the path: TokenMatches first, then
 * ReadBatch, and the database lock is taken once the whole batch has parsed, so a refused request
 * touches no table. The parsed records hold views into the request body, which must outlive the
 * inserts.
 */
#include "local-backend/service/LogIntake.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace tindrel::localbackend {

namespace {

constexpr std::string_view Tag = "LogIntake";

// The result is pasted into the JSON unescaped, so it must hold no quotes, backslashes or control
// characters.
LogIntakeAnswer Answer(int status, std::string_view result) {
    return {status, "{\"Result\":\"" + std::string(result) + "\"}"};
}

std::array<unsigned char, SHA256_DIGEST_LENGTH> Digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return digest;
}

struct Record {
    std::string LogType;
    std::string Message;
    // A view into the body passed to ReadBatch, not a copy; it dangles once that buffer goes.
    std::string_view Text;
};

std::string StringMember(const json::Json& document, const char* name) {
    // A missing member, or one that is not a string, reads as empty and does not refuse the
    // record.
    const auto found = document.find(name);
    return found != document.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Every line a JSON object, or nothing at all: a batch is kept whole or refused.
std::optional<std::vector<Record>> ReadBatch(std::string_view body) {
    if (body.size() > LogIntake::MaxBodyBytes) return std::nullopt;
    std::vector<Record> records;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('\n', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view line = body.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines are skipped before the limits, so they take no share of MaxRecords, and an
        // empty body yields an empty batch that is accepted with 0 records.
        if (line.empty()) continue;
        if (line.size() > LogIntake::MaxRecordBytes || records.size() == LogIntake::MaxRecords) return std::nullopt;
        try {
            const json::Json document = json::Parse(line);
            if (!document.is_object()) return std::nullopt;
            records.push_back({StringMember(document, "logType"), StringMember(document, "message"), line});
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return records;
}

}  // namespace

// A cap of 0 or less is raised to 1, so the newest record survives the pruning.
LogIntake::LogIntake(Database& db, std::string token, std::function<std::int64_t()> nowMilliseconds,
                     std::int64_t maxStoredRecords)
    : _db(db), _token(std::move(token)), _now(std::move(nowMilliseconds)), _maxStored(std::max<std::int64_t>(maxStoredRecords, 1)) {}

// Both sides are hashed first, so the comparison takes the same time whatever
// the presented text's length and wherever it first differs.
bool LogIntake::TokenMatches(std::string_view presented) const {
    // An unset token would otherwise match an empty presented one.
    if (_token.empty()) return false;
    const auto expected = Digest(_token);
    const auto given = Digest(presented);
    return CRYPTO_memcmp(expected.data(), given.data(), expected.size()) == 0;
}

LogIntakeAnswer LogIntake::Accept(std::string_view presentedToken, std::string_view body) {
    if (!TokenMatches(presentedToken)) {
        core::Log::Warning(Tag, "A log batch with a wrong token was refused");
        return Answer(403, "refused");
    }
    const std::optional<std::vector<Record>> records = ReadBatch(body);
    if (!records) return Answer(400, "malformed");

    auto lock = _db.Lock();
    Transaction transaction(_db);
    const std::int64_t now = _now();
    for (const Record& record : *records) {
        _db.Prepare("INSERT INTO log_records (received_at, log_type, message, record) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, now)
            .Bind(2, record.LogType)
            .Bind(3, record.Message)
            .Bind(4, record.Text)
            .Run();
    }
    // Ids only grow, so the newest rows are the highest ids.
    _db.Prepare("DELETE FROM log_records WHERE id <= (SELECT MAX(id) FROM log_records) - ?1")
        .Bind(1, _maxStored)
        .Run();
    // The inserts and the pruning are committed together. With a cap of 10000 and a highest id of
    // 10050, ids up to 50 were deleted.
    transaction.Commit();
    return {200, "{\"Result\":\"accepted\",\"Records\":" + std::to_string(records->size()) + "}"};
}

}  // namespace tindrel::localbackend
