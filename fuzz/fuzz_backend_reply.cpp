// One backend exchange as the client lives it: the request is sent through its
// catalogue row, the exchange ends with the status and body of the input, the
// client reads the body into the row's reply record, runs the error handler and
// the callback, and keeps a failed request of a queued type in the failed-request
// queue. The client then restarts over the same store and resends what is queued,
// and the backend answers success.
//
// The input is "<request type>:<status>:<body>" ("TaskComplete:500:{...}"; status
// 0 is a network error). Without that header, byte 0 picks the request type,
// byte 1 the outcome, and the rest is the body.
//
// Faults: an exception escaping a completion (the callback would never run), a
// failed exchange of a queued type that is not queued, a queued request that
// stays queued once the backend has answered it with success.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "webapi/api/ValtorApi.h"
#include "webapi/assets/FileWebApiAssets.h"
#include "webapi/catalogue/RequestCatalogue.h"
#include "webapi/state/AuthorizationService.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/web/FakeWebRequestService.h"

namespace {

using namespace tindrel;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fuzz_backend_reply: %s\n", what.c_str());
    std::abort();
}

constexpr long kOutcomes[] = {200, 200, 200, 200, 201, 204, 301, 302, 304, 400, 401, 403, 404, 429, 500, 502, 503, 0};

struct ScriptedExchange {
    const RequestRow* Row = nullptr;
    long Status = 200;
    std::string_view Body;
};

bool ParseStatus(std::string_view text, long& status) {
    if (text.empty() || text.size() > 3) return false;
    status = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9') return false;
        status = status * 10 + (digit - '0');
    }
    return true;
}

bool ParseHeader(std::string_view input, ScriptedExchange& exchange) {
    const auto first = input.find(':');
    if (first == std::string_view::npos) return false;
    const auto second = input.find(':', first + 1);
    if (second == std::string_view::npos) return false;
    const std::string_view name = input.substr(0, first);
    for (const RequestRow& row : RequestCatalogue()) {
        if (row.TypeName != name) continue;
        if (!ParseStatus(input.substr(first + 1, second - first - 1), exchange.Status)) return false;
        exchange.Row = &row;
        exchange.Body = input.substr(second + 1);
        return true;
    }
    return false;
}

ScriptedExchange Parse(std::string_view input) {
    ScriptedExchange exchange;
    if (ParseHeader(input, exchange)) return exchange;
    const auto rows = RequestCatalogue();
    exchange.Row = &rows[static_cast<unsigned char>(input[0]) % rows.size()];
    exchange.Status = input.size() > 1 ? kOutcomes[static_cast<unsigned char>(input[1]) % std::size(kOutcomes)] : 200;
    exchange.Body = input.size() > 2 ? input.substr(2) : std::string_view();
    return exchange;
}

// The game's own web API assets from the content folder, with a stand-in key.
const FileWebApiAssets& Assets() {
    static const FileWebApiAssets assets(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", [](std::string_view name) {
        return name == FileWebApiAssets::KeyVariable ? std::optional<std::string>("fuzz-key") : std::nullopt;
    });
    return assets;
}

// The client over one store and transport; a new one over the same store is a
// restart, which reads the stored token and the stored queue again.
struct Client {
    prefs::MemoryPlayerPrefs Prefs;
    web::FakeWebRequestService Transport;
    std::unique_ptr<ValtorApi> Api;

    void StartSignedIn() {
        Prefs.SetString(WebApi::AuthorizationService::TokenKey, "fuzz-session");
        Api = std::make_unique<ValtorApi>(Transport, Prefs, Assets());
        Api->Initialize();
        if (!Api->IsInitialized()) Fault("the client did not initialize");
    }
    std::size_t Queued() { return Api->Requests().Queue().GetUnprocessedRequests().size(); }
};

// The two test endpoints need a callback set that takes test replies; the game's
// own set refuses them by design, after the request was already handled.
// The transport's line for an exception that escaped a completion, and the one
// exception the game's callback set throws on purpose.
constexpr std::string_view kCompletionFailed = "[FakeWebRequestService] A completion failed";
constexpr std::string_view kTestReplyRefused =
    "[FakeWebRequestService] A completion failed: [ResponseResolver] The callback set does not take test replies";

bool IsTestEndpoint(const RequestRow& row) {
    return row.Type == RequestType::FailedRequest || row.Type == RequestType::FailNext;
}

// The transport logs an exception that escapes a completion and goes on, as the
// frame loop does; here it is a fault.
void Deliver(Client& client, const RequestRow& row) {
    const core::LogCapture log;
    client.Transport.Update();
    for (const std::string& line : log.Lines()) {
        if (!line.starts_with(kCompletionFailed)) continue;
        if (IsTestEndpoint(row) && line == kTestReplyRefused) continue;
        Fault(std::string(row.TypeName) + " let an exception escape: " + line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const ScriptedExchange input = Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const RequestRow& row = *input.Row;

    Client client;
    auto& answer = client.Transport.When("").Once();
    if (input.Status == 0) {
        answer.NetworkError();
    } else {
        answer.Reply(input.Status, std::string(input.Body));
    }
    client.StartSignedIn();
    client.Api->Send(row.Type);
    Deliver(client, row);
    const bool failed = input.Status == 0 || input.Status >= 400;
    if (row.Kind == ResolverKind::Safe && failed && client.Queued() != 1) {
        Fault(std::string(row.TypeName) + ": a failed exchange of a queued type is not queued");
    }

    client.Transport.When("").Reply(200, R"({"Status":0})");
    client.StartSignedIn();
    client.Api->ResendFailedRequests();
    Deliver(client, row);
    if (!IsTestEndpoint(row) && client.Queued() != 0) {
        Fault(std::string(row.TypeName) + ": a request answered with success stays queued");
    }
    return 0;
}
