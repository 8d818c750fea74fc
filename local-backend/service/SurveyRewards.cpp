/*
 * Credits survey rewards reported from outside the game, so it works without a RequestHandler or a
 * player token. Credit checks the secret, then the body, and only then takes the database lock and
 * opens a transaction. Inside it the account number is resolved to a player, the transaction id is
 * recorded, and the balance is raised if that id was new. Returning before Commit keeps none of
 * the writes.
 */
#include "local-backend/service/SurveyRewards.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace tindrel::localbackend {

namespace {

constexpr std::string_view Tag = "SurveyRewards";

// The result goes into the JSON unescaped, so it must be plain text without quotes or backslashes.
SurveyRewardAnswer Answer(int status, std::string_view result) {
    return {status, "{\"Result\":\"" + std::string(result) + "\"}"};
}

std::array<unsigned char, SHA256_DIGEST_LENGTH> Digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return digest;
}

// The account's public number: 1 to 9 decimal digits.
std::optional<std::int64_t> AccountNumber(const std::string& text) {
    // Nine digits cannot overflow the number. The check on end below refuses trailing text such as
    // "12a", and the check on value refuses "0" and "-5"; "007" is read as 7.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// The narrow character set also keeps spaces, quotes and line breaks out of the log lines that
// name the id.
bool IsTransactionId(const std::string& text) {
    if (text.empty() || text.size() > SurveyRewards::MaxTransactionIdChars) return false;
    for (char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                           c == '_';
        if (!plain) return false;
    }
    return true;
}

struct Report {
    std::int64_t Account = 0;
    std::string TransactionId;
    std::int64_t Amount = 0;
};

// Gives a report only when every field is valid, so Credit needs no checks of its own on the
// amount or the ids.
std::optional<Report> ReadReport(std::string_view body) {
    // Tested before parsing, so an oversized body costs no parsing work.
    if (body.size() > SurveyRewards::MaxBodyBytes) return std::nullopt;
    try {
        const json::Json document = json::Parse(body);
        if (!document.is_object()) return std::nullopt;
        const auto user = document.find("UserId");
        const auto transaction = document.find("TransactionId");
        const auto amount = document.find("Amount");
        if (user == document.end() || !user->is_string()) return std::nullopt;
        if (transaction == document.end() || !transaction->is_string()) return std::nullopt;
        // The amount must be a JSON integer; 5.5 and "5" are both refused.
        if (amount == document.end() || !amount->is_number_integer()) return std::nullopt;
        Report report;
        const std::optional<std::int64_t> account = AccountNumber(user->get<std::string>());
        if (!account) return std::nullopt;
        report.Account = *account;
        report.TransactionId = transaction->get<std::string>();
        if (!IsTransactionId(report.TransactionId)) return std::nullopt;
        report.Amount = amount->get<std::int64_t>();
        if (report.Amount <= 0 || report.Amount > SurveyRewards::MaxAmount) return std::nullopt;
        return report;
    } catch (const std::exception&) {
        // Text that does not parse as JSON ends here and is answered like any other malformed
        // report.
        return std::nullopt;
    }
}

}  // namespace

SurveyRewards::SurveyRewards(Database& db, std::string secret, std::function<std::int64_t()> nowMilliseconds)
    : _db(db), _secret(std::move(secret)), _now(std::move(nowMilliseconds)) {}

// Both sides are hashed first, so the comparison takes the same time whatever
// the presented text's length and wherever it first differs.
bool SurveyRewards::SecretMatches(std::string_view presented) const {
    // Without this, a server with no secret would accept an empty presented one, as the two
    // digests would be equal.
    if (_secret.empty()) return false;
    const auto expected = Digest(_secret);
    const auto given = Digest(presented);
    return CRYPTO_memcmp(expected.data(), given.data(), expected.size()) == 0;
}

SurveyRewardAnswer SurveyRewards::Credit(std::string_view presentedSecret, std::string_view body) {
    if (!SecretMatches(presentedSecret)) {
        core::Log::Warning(Tag, "A reward report with a wrong secret was refused");
        return Answer(401, "refused");
    }
    const std::optional<Report> report = ReadReport(body);
    if (!report) return Answer(400, "malformed");

    // Declared before the transaction, so it is released after the transaction has ended.
    auto lock = _db.Lock();
    Transaction transaction(_db);
    Statement player = _db.Prepare("SELECT id FROM players WHERE referral_code = ?1");
    player.Bind(1, report->Account);
    if (!player.Step()) return Answer(404, "unknown account");
    const std::int64_t playerId = player.Int(0);
    // A repeated id inserts nothing instead of failing, and the change count below tells the two
    // cases apart. The insert comes before the credit, so the id is claimed before any balance
    // moves.
    _db.Prepare(
           "INSERT INTO survey_rewards (transaction_id, player_id, amount, credited_at) VALUES (?1, ?2, ?3, ?4) "
           "ON CONFLICT (transaction_id) DO NOTHING")
        .Bind(1, report->TransactionId)
        .Bind(2, playerId)
        .Bind(3, report->Amount)
        .Bind(4, _now())
        .Run();
    // Must directly follow the insert, since another write would replace the count.
    if (_db.Changes() == 0) {
        core::Log::Warning(Tag, "Transaction " + report->TransactionId + " was credited before");
        return Answer(409, "already credited");
    }
    _db.Prepare("UPDATE players SET hard = hard + ?1 WHERE id = ?2").Bind(1, report->Amount).Bind(2, playerId).Run();
    // Committed before the log line, so a logged credit is one that was kept.
    transaction.Commit();
    core::Log::Info(Tag, "Transaction " + report->TransactionId + " credited " + std::to_string(report->Amount));
    return Answer(200, "credited");
}

}  // namespace tindrel::localbackend
