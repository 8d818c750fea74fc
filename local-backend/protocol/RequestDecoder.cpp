/*
 * Turns a raw HTTP request into an accepted, refused, unknown or wrong-method result without
 * touching any service. Decode finds the endpoint's catalogue row by path word and checks the
 * method, then CheckSigned tests the key, application id and JSON, unless the endpoint is a bare
 * one. DecodeStorePurchase runs the same signed checks for the one path matched by a constant.
 * Results view the request's storage and point to catalogue rows, so both must outlive them.
 */
#include "local-backend/protocol/RequestDecoder.h"

#include <charconv>
#include <exception>
#include <string>
#include <vector>

#include "webapi/catalogue/RequestCatalogue.h"
#include "webapi/settings/WebApiRequest.h"
#include "platform/json/JsonText.h"

namespace tindrel::localbackend {

namespace {

struct Route {
    std::string PathWord;
    const RequestRow* Row;
};

// Path words of the default templates: the endpoint table the client is built with.
const std::vector<Route>& Routes() {
    // Built on first use; C++ makes the initialization of a local static thread-safe, so
    // concurrent first requests share one table.
    static const std::vector<Route> routes = [] {
        std::vector<Route> table;
        const WebApiRequest templates;
        for (const RequestRow& row : RequestCatalogue()) {
            std::string text = row.TemplateIn(templates);
            // Keeps the part before the query: a template "abc?x=1" gives "abc", and one without a
            // question mark is kept whole, since substr cuts npos to the length.
            table.push_back({text.substr(0, text.find('?')), &row});
        }
        return table;
    }();
    return routes;
}

// Same length and bytes, looking at every byte whatever the first difference.
bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // A differing byte sets a bit that later equal bytes can't clear.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// The whole text must be the number: for 12, "12" and "012" pass, while "", "+12", " 12" and "12x"
// fail.
bool ParsesAs(std::string_view text, std::int32_t expected) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value == expected;
}

DecodedRequest Refuse(const RequestRow* row, ValtorApiErrorCode code) {
    DecodedRequest result;
    result.Outcome = DecodeOutcome::Refused;
    result.Code = code;
    result.Row = row;
    return result;
}

// The key, the application id and the request JSON; false with `result` refused.
bool CheckSigned(const RawRequest& request, const ServerIdentity& identity, std::optional<std::string_view> text,
                 const RequestRow* row, DecodedRequest& result) {
    const auto refuse = [&](ValtorApiErrorCode code) {
        result = Refuse(row, code);
        return false;
    };
    // The first failing check decides the code, so a request with both a wrong key and a wrong
    // application id is answered InvalidSecureKey.
    if (!request.Key || request.Key->empty()) return refuse(ValtorApiErrorCode::SecureKeyIsEmpty);
    if (!SameSecret(*request.Key, identity.Key)) return refuse(ValtorApiErrorCode::InvalidSecureKey);
    if (!request.AppId || !ParsesAs(*request.AppId, identity.AppId)) return refuse(ValtorApiErrorCode::InvalidAppId);
    if (!text || text->empty()) return refuse(ValtorApiErrorCode::NoJson);
    // Tested before parsing, so the parser's work is bounded.
    if (text->size() > MaxRequestBytes) return refuse(ValtorApiErrorCode::JsonInvalid);
    try {
        result.Document = json::Parse(*text);
    } catch (const std::exception&) {
        return refuse(ValtorApiErrorCode::JsonInvalid);
    }
    if (!result.Document.is_object()) return refuse(ValtorApiErrorCode::JsonInvalid);
    result.Text = *text;
    return true;
}

}  // namespace

const RequestRow* FindRowByPath(std::string_view pathWord) {
    for (const Route& route : Routes()) {
        if (route.PathWord == pathWord) return route.Row;
    }
    return nullptr;
}

DecodedRequest Decode(const RawRequest& request, const ServerIdentity& identity) {
    DecodedRequest result;
    const RequestRow* row = FindRowByPath(request.PathWord);
    // The default outcome is UnknownPath, so returning the untouched result reports it.
    if (row == nullptr) return result;
    result.Row = row;
    std::string_view method = row->Send == SendType::Put ? "PUT" : "GET";
    if (request.Method != method) {
        result.Outcome = DecodeOutcome::WrongMethod;
        return result;
    }
    // Simple rows skip the signed checks: their Document stays an empty object and their Text
    // empty, whatever the query held.
    if (row->Kind != ResolverKind::Simple) {
        // A body is always present, if perhaps empty, while the query value may be absent;
        // CheckSigned answers NoJson to both.
        std::optional<std::string_view> text = row->Send == SendType::Put ? std::optional(request.Body) : request.Json;
        if (!CheckSigned(request, identity, text, row, result)) return result;
    }
    result.Outcome = DecodeOutcome::Accepted;
    result.Code = ValtorApiErrorCode::Success;
    return result;
}

DecodedRequest DecodeStorePurchase(const RawRequest& request, const ServerIdentity& identity) {
    DecodedRequest result;
    if (request.PathWord != StorePurchasePath) return result;
    result.IsStorePurchase = true;
    if (request.Method != "PUT") {
        result.Outcome = DecodeOutcome::WrongMethod;
        return result;
    }
    // The null row is passed because this endpoint isn't looked up in the catalogue.
    if (!CheckSigned(request, identity, std::optional(request.Body), nullptr, result)) return result;
    result.Outcome = DecodeOutcome::Accepted;
    result.Code = ValtorApiErrorCode::Success;
    return result;
}

}  // namespace tindrel::localbackend
