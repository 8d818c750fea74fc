#pragma once

#include <initializer_list>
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
// text and is reported through the log under [Format]: the first with its
// place, the further ones of the same call as a count. Alignment
// ("{0,5}") is not supported and counts as a bad placeholder.
// A braced list of arguments is only borrowed (FormatArgView): no text is copied.
std::string Format(std::string_view format, std::initializer_list<FormatArgView> args,
                   const Culture& culture = Culture::Invariant());
std::string Format(std::string_view format, const std::vector<FormatArg>& args,
                   const Culture& culture = Culture::Invariant());

// The same text written into `out`, replacing what it held. `out` keeps its
// capacity, so a buffer kept from call to call (a countdown's, rebuilt every
// frame) allocates nothing once it has grown to the longest text.
void FormatTo(std::string& out, std::string_view format, std::initializer_list<FormatArgView> args,
              const Culture& culture = Culture::Invariant());
void FormatTo(std::string& out, std::string_view format, const std::vector<FormatArg>& args,
              const Culture& culture = Culture::Invariant());

}  // namespace tindrel::core
