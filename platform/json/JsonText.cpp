#include "platform/json/JsonText.h"

#include <utility>

#include "platform/json/JsonException.h"

namespace tindrel::json {

namespace {

// The parser's message quotes the token it stopped at, which may be a piece of
// a token or password from the text; keep the position and the reason only.
std::string Describe(const nlohmann::json::parse_error& error) {
    std::string message = error.what();
    if (auto start = message.find("] "); message.rfind("[json.exception.", 0) == 0 && start != std::string::npos) {
        message.erase(0, start + 2);
    }
    if (auto quoted = message.find("; last read: '"); quoted != std::string::npos) {
        auto expected = message.rfind("; expected ");
        if (expected != std::string::npos && expected > quoted) {
            message.erase(quoted, expected - quoted);
        } else {
            message.erase(quoted);
        }
    }
    return message;
}

}  // namespace

Json Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        std::string problem = "Invalid JSON: ";
        problem.append(Describe(error));
        throw JsonException("", std::move(problem));
    }
}

std::string Dump(const Json& node) {
    return node.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tindrel::json
