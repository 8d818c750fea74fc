#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Culture.h"
#include "platform/core/FormatArg.h"

namespace tindrel::core {

// Composite formatting: "{index}" or "{index:format}" placeholders filled from
// `args`, "{{" and "}}" for literal braces. Localized texts and logged messages go
// through here, so it never throws: a placeholder it cannot fill (unclosed, not a
// number, an index beyond `args`, a format that does not apply) becomes the empty
// text and is reported once through the log under [Format]. Alignment
// ("{0,5}") is not supported and counts as a bad placeholder.
std::string Format(std::string_view format, const std::vector<FormatArg>& args,
                   const Culture& culture = Culture::Invariant());

}  // namespace tindrel::core
