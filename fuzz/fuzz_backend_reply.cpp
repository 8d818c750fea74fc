// The backend's reply bodies, as a finished exchange hands them to the request
// catalogue: the body is read into the request type's reply record, the error
// handler sees the result code and the callback receives the record. The input
// is the request type's name, a colon and the body ("Time:{...}"); without a
// known name the first byte picks the type. A body the reader cannot use must
// come out as an error code, never as a crash or an escaping exception.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "webapi/api/DummyWebCallbacks.h"
#include "webapi/catalogue/RequestCatalogue.h"
#include "webapi/state/IAuthorazationService.h"
#include "webapi/transport/ErrorHandler.h"
#include "webapi/transport/ReplyText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace {

using namespace tindrel;

class HeldToken final : public IAuthorazationService {
public:
    bool IsAuthorized() const override { return !_token.empty(); }
    const std::string& Token() const override { return _token; }
    void Initialize() override {}
    void SetToken(const std::string& token) override { _token = token; }
    void LogOut() override { _token.clear(); }

private:
    std::string _token = "session";
};

const RequestRow& PickRow(std::string_view& input) {
    const auto rows = RequestCatalogue();
    if (const auto colon = input.find(':'); colon != std::string_view::npos) {
        const std::string_view name = input.substr(0, colon);
        for (const RequestRow& row : rows) {
            if (row.TypeName == name) {
                input.remove_prefix(colon + 1);
                return row;
            }
        }
    }
    return rows[static_cast<unsigned char>(input.front()) % rows.size()];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const RequestRow& row = PickRow(input);
    const std::string body(input);

    // A reply may end up in a log line, masked and cut short.
    MaskReplyText(body);
    MaskReplyText(body, static_cast<std::size_t>(data[0]));

    auto authorization = std::make_shared<HeldToken>();
    const ErrorHandler errors(authorization);
    DummyWebCallbacks callbacks;
    ReplyContext context{callbacks, *authorization, errors};
    try {
        row.Deliver(body, context);
    } catch (const std::exception& error) {
        // The two test endpoints need a callback set that takes test replies; the
        // game's own set refuses them by design. Nothing else may escape.
        const bool testEndpoint = row.Type == RequestType::FailedRequest || row.Type == RequestType::FailNext;
        if (testEndpoint && dynamic_cast<const core::InvalidCastException*>(&error) != nullptr) return 0;
        std::fprintf(stderr, "fuzz_backend_reply: %.*s let an exception escape: %s\n",
                     static_cast<int>(row.TypeName.size()), row.TypeName.data(), error.what());
        std::abort();
    }
    return 0;
}
