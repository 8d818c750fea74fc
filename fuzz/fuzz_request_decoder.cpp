// One request as the local backend receives it: decoded against the server's
// identity and, when accepted, answered by the server's rules over a database
// in memory that lives for the whole run, so that later inputs meet the state
// earlier ones left (players, tokens, balances).
//
// The input is "<method> <path word>\n<key>\n<appId>\n<json or body>"; a missing
// line is a missing query value. The key that opens the door is "k", the
// application id 41.
//
// Faults: an exception escaping the decoder or the rules, an accepted request
// whose document is not an object, a "Data" member whose text as sent is not
// found or reads as another value than the document's, a reply that is not a
// JSON object with an integer "Status", a balance below zero.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "local-backend/content/ContentPack.h"
#include "local-backend/protocol/JsonMember.h"
#include "local-backend/protocol/RequestDecoder.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/store/Database.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace {

using namespace tindrel;
using namespace tindrel::localbackend;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fuzz_request_decoder: %s\n", what.c_str());
    std::abort();
}

struct Server {
    ContentPack Content = ContentPack::Load(std::filesystem::path(TINDREL_SOURCE_DIR) / "content");
    Database Db{":memory:"};
    std::int64_t Now = 1893578400000;
    BackendService Service{Db, Content, ServiceSettings{}, [this] { return Now += 1000; }, 1};
};

Server& TheServer() {
    static Server* server = [] {
        core::Log::SetMinimumLevel(core::LogLevel::Error);
        return new Server();
    }();
    return *server;
}

std::optional<std::string_view> NextLine(std::string_view& rest, bool last = false) {
    if (rest.data() == nullptr) return std::nullopt;
    if (last) {
        std::string_view all = rest;
        rest = {};
        return all;
    }
    std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        std::string_view all = rest;
        rest = {};
        return all;
    }
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Server& server = TheServer();
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string_view rest(input.data(), input.size());
    std::string_view head = NextLine(rest).value_or("");
    std::size_t space = head.find(' ');
    RawRequest raw;
    raw.Method = head.substr(0, space);
    raw.PathWord = space == std::string_view::npos ? std::string_view() : head.substr(space + 1);
    raw.Key = NextLine(rest);
    raw.AppId = NextLine(rest);
    std::optional<std::string_view> text = NextLine(rest, true);
    raw.Json = text;
    raw.Body = text.value_or("");

    DecodedRequest decoded;
    try {
        decoded = Decode(raw, {41, "k"});
    } catch (const std::exception& error) {
        Fault(std::string("the decoder threw: ") + error.what());
    }
    if (decoded.Outcome == DecodeOutcome::Accepted && !decoded.Document.is_object()) {
        Fault("an accepted request is not an object");
    }
    if (decoded.Outcome == DecodeOutcome::Accepted && decoded.Document.contains("Data")) {
        std::optional<std::string_view> sent = RawMember(decoded.Text, "Data");
        if (!sent) Fault("the text of an accepted Data member is not found");
        try {
            if (json::Parse(*sent) != decoded.Document["Data"]) Fault("the text of Data reads as another value");
        } catch (const std::exception& error) {
            Fault(std::string("the text of Data does not read: ") + error.what());
        }
    }
    if (decoded.Outcome != DecodeOutcome::Accepted && decoded.Outcome != DecodeOutcome::Refused) return 0;

    std::string reply;
    try {
        reply = server.Service.Answer(decoded);
    } catch (const std::exception& error) {
        Fault(std::string("the rules threw: ") + error.what());
    }
    json::Json document;
    try {
        document = json::Parse(reply);
    } catch (const std::exception&) {
        Fault("the reply is not JSON: " + reply);
    }
    if (!document.is_object() || !document.contains("Status") || !document["Status"].is_number_integer()) {
        Fault("the reply has no integer Status: " + reply);
    }
    auto lock = server.Db.Lock();
    auto negative = server.Db.Prepare("SELECT COUNT(*) FROM players WHERE hard < 0 OR science < 0 OR site_balance < 0");
    negative.Step();
    if (negative.Int(0) != 0) Fault("a balance went below zero");
    return 0;
}
