// The failed-request queue as the preferences store keeps it across runs: the
// client starts over a store whose queue text is the input, resends what it
// read, and the backend fails every resend (queued types go back in the queue).
// After a restart the client resends again and the backend answers success.
//
// The input is the stored text; a first line "#<number>" sets the stored next
// id as well ("#2147483647\n{"List":[...]}").
//
// Faults: an exception escaping the start or a completion; a queue read over its
// cap; a resend round that grows the queue; a request answered with success that
// stays queued; a queue that does not read back from the store as it was.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "webapi/api/ValtorApi.h"
#include "webapi/assets/FileWebApiAssets.h"
#include "webapi/state/AuthorizationService.h"
#include "webapi/state/WebUnprocessedRequest.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/web/FakeWebRequestService.h"

namespace {

using namespace tindrel;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fuzz_stored_request_queue: %s\n", what.c_str());
    std::abort();
}

// The game's own web API assets from the content folder, with a stand-in key.
const FileWebApiAssets& Assets() {
    static const FileWebApiAssets assets(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", [](std::string_view name) {
        return name == FileWebApiAssets::KeyVariable ? std::optional<std::string>("fuzz-key") : std::nullopt;
    });
    return assets;
}

// The two test endpoints need a callback set that takes test replies; the game's
// own set refuses them, so their entries are never answered and are left out
// of the checks.
// The transport's line for an exception that escaped a completion, and the one
// exception the game's callback set throws on purpose.
constexpr std::string_view kCompletionFailed = "[FakeWebRequestService] A completion failed";
constexpr std::string_view kTestReplyRefused =
    "[FakeWebRequestService] A completion failed: [ResponseResolver] The callback set does not take test replies";

bool IsTestEndpoint(RequestType type) { return type == RequestType::FailedRequest || type == RequestType::FailNext; }

void StoreInput(prefs::IPlayerPrefs& prefs, std::string_view input) {
    if (input.size() > 1 && input[0] == '#') {
        const auto end = input.find('\n');
        const std::string number(input.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1));
        try {
            prefs.SetInt(WebUnprocessedRequest::IdKey, std::stoi(number));
        } catch (const std::exception&) {
            // Not a number: the id stays unset.
        }
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    prefs.SetString(WebUnprocessedRequest::UnprocessedKey, input);
}

// One run of the client over the store: started signed in, queued requests resent
// and answered as the transport's newest rule says.
struct Run {
    explicit Run(prefs::MemoryPlayerPrefs& prefs) : Api(Transport, prefs, Assets()) {
        prefs.SetString(WebApi::AuthorizationService::TokenKey, "fuzz-session");
        Api.Initialize();
        if (!Api.IsInitialized()) Fault("the client did not initialize");
    }

    std::vector<Unprocessed> Queue() { return Api.Requests().Queue().GetUnprocessedRequests(); }
    std::size_t Answerable() {
        std::size_t count = 0;
        for (const Unprocessed& entry : Queue()) count += IsTestEndpoint(entry.Type) ? 0 : 1;
        return count;
    }

    // The transport logs an exception that escapes a completion and goes on, as the
    // frame loop does; here it is a fault.
    void Resend() {
        const core::LogCapture log;
        Api.ResendFailedRequests();
        Transport.Update();
        for (const std::string& line : log.Lines()) {
            if (!line.starts_with(kCompletionFailed)) continue;
            if (line == kTestReplyRefused) continue;
            Fault("a resent request let an exception escape: " + line);
        }
    }

    web::FakeWebRequestService Transport;
    ValtorApi Api;
};

bool SameEntries(const std::vector<Unprocessed>& a, const std::vector<Unprocessed>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Id != b[i].Id || a[i].Type != b[i].Type || a[i].Json != b[i].Json) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prefs::MemoryPlayerPrefs prefs;
    StoreInput(prefs, std::string_view(reinterpret_cast<const char*>(data), size));

    std::vector<Unprocessed> left;
    try {
        Run failing(prefs);
        if (failing.Queue().size() > WebUnprocessedRequest::DefaultCapacity) Fault("the queue was read over its cap");
        const std::size_t loaded = failing.Answerable();
        failing.Transport.When("").NetworkError();
        failing.Resend();
        if (failing.Answerable() > loaded) Fault("a resend round that failed grew the queue");

        Run answered(prefs);
        answered.Transport.When("").Reply(200, R"({"Status":0})");
        answered.Resend();
        left = answered.Queue();
    } catch (const std::exception& error) {
        Fault(std::string("an exception escaped: ") + error.what());
    }

    for (const Unprocessed& entry : left) {
        if (!IsTestEndpoint(entry.Type)) Fault("a request answered with success stays queued");
    }
    const WebUnprocessedRequest reread(prefs);
    if (!SameEntries(reread.GetUnprocessedRequests(), left)) Fault("the stored queue reads back differently");
    return 0;
}
