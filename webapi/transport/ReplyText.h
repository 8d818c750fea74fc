#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tindrel {

// A reply text fit for a log line: the values of "Token", "PasswordBase64" and
// "Email" masked, then cut to `limit` characters.
std::string MaskReplyText(std::string_view text, std::size_t limit = 256);

// The two warnings of an unreadable reply.
void LogUnreadableReply(std::string_view body, std::string_view problem);

}  // namespace tindrel
