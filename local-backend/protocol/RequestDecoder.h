#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/catalogue/RequestRow.h"
#include "platform/json/Json.h"

namespace tindrel::localbackend {

// The largest request JSON the server reads (a PUT body or the json query
// value). The game's saves stay far below it; nesting is bounded by the JSON
// reader's own depth bound.
inline constexpr std::size_t MaxRequestBytes = 2u * 1024u * 1024u;

// The application identity the server answers to.
struct ServerIdentity {
    std::int32_t AppId = 0;
    std::string Key;
};

// One HTTP request as it arrived: the path word after the server's prefix, and
// the query values when present.
struct RawRequest {
    std::string_view Method;
    std::string_view PathWord;
    std::optional<std::string_view> Key;
    std::optional<std::string_view> AppId;
    std::optional<std::string_view> Json;
    std::string_view Body;
};

enum class DecodeOutcome {
    // Row and Document are set; Code is Success.
    Accepted,
    // A request of the protocol refused with Code.
    Refused,
    // No endpoint of the protocol has this path word.
    UnknownPath,
    // The endpoint is sent with another method.
    WrongMethod,
};

struct DecodedRequest {
    DecodeOutcome Outcome = DecodeOutcome::UnknownPath;
    ValtorApiErrorCode Code = ValtorApiErrorCode::UnknownError;
    const RequestRow* Row = nullptr;
    // The request JSON; an empty object for a bare GET.
    json::Json Document = json::Json::object();
    // The same JSON as it arrived, for what is kept as sent (a saved document);
    // it views the RawRequest's storage, so it lives as long as that does.
    std::string_view Text;
    // The app store's purchase endpoint: accepted with no catalogue row.
    bool IsStorePurchase = false;
};

// The catalogue row whose default path word this is, or null.
const RequestRow* FindRowByPath(std::string_view pathWord);

// Checks, in order: the endpoint and its method; then (but for the bare GETs,
// which carry nothing) the key (17 SecureKeyIsEmpty, 5 InvalidSecureKey), the
// application id (29 InvalidAppId), and the JSON: missing (7 NoJson), longer
// than MaxRequestBytes, not JSON, nested beyond the reader's bound or not an
// object (8 JsonInvalid). Never throws for any input.
DecodedRequest Decode(const RawRequest& request, const ServerIdentity& identity);

// The app store's purchase endpoint, "store/purchase": a PUT of a JSON object,
// with the same key, application id and JSON checks as Decode. Accepted
// requests have no catalogue row.
inline constexpr std::string_view StorePurchasePath = "store/purchase";
DecodedRequest DecodeStorePurchase(const RawRequest& request, const ServerIdentity& identity);

}  // namespace tindrel::localbackend
