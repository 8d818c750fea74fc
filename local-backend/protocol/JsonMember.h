#pragma once

#include <optional>
#include <string_view>

namespace tindrel::localbackend {

// The text of a top-level member's value exactly as it stands in `objectText`,
// which must be a JSON object the JSON reader has already accepted. Of repeated
// members the last counts, as in the reader's tree. Nothing when the member is
// absent or the text is not an object. One pass over the text.
std::optional<std::string_view> RawMember(std::string_view objectText, std::string_view name);

}  // namespace tindrel::localbackend
