#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "webapi/transport/SecretMask.h"

namespace tindrel {

// A text fit for a log line: the string values of the secret members (see
// IsSecretMemberName) masked wherever the text carries JSON, plainly, inside a
// JSON string or percent-encoded, and the secret values the client knows masked
// in any form; then cut to `limit` characters.
std::string MaskReplyText(std::string_view text, std::size_t limit = 256, const SecretMask& secrets = SecretMask());

// The two warnings of a reply that is not a readable answer: the body and what
// was wrong with it, both masked.
void LogUnreadableReply(std::string_view body, std::string_view problem, const SecretMask& secrets = SecretMask());

}  // namespace tindrel
