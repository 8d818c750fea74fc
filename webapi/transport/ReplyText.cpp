#include "webapi/transport/ReplyText.h"

#include "platform/core/Log.h"

namespace tindrel {

namespace {

constexpr std::string_view MaskedKeys[] = {"\"Token\"", "\"PasswordBase64\"", "\"Email\""};
constexpr std::string_view Mask = "***";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Masks every string value that follows one of the keys; works on text that is
// not JSON as well, since unreadable replies are the ones that get logged.
std::string MaskValues(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool masked = false;
        for (std::string_view key : MaskedKeys) {
            if (text.substr(i, key.size()) != key) continue;
            std::size_t j = i + key.size();
            while (j < text.size() && IsBlank(text[j])) ++j;
            if (j >= text.size() || text[j] != ':') break;
            ++j;
            while (j < text.size() && IsBlank(text[j])) ++j;
            if (j >= text.size() || text[j] != '"') break;
            std::size_t end = j + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            out.append(text.substr(i, j + 1 - i));
            out.append(Mask);
            out.push_back('"');
            i = end + 1;
            masked = true;
            break;
        }
        if (!masked) out.push_back(text[i++]);
    }
    return out;
}

}  // namespace

std::string MaskReplyText(std::string_view text, std::size_t limit) {
    std::string masked = MaskValues(text);
    if (masked.size() > limit) {
        masked.resize(limit);
        masked.append("...");
    }
    return masked;
}

void LogUnreadableReply(std::string_view body, std::string_view problem) {
    core::Log::Warning("UserAuthorization", "Response text: " + MaskReplyText(body));
    core::Log::Warning("UserAuthorization", "Request error: " + std::string(problem));
}

}  // namespace tindrel
