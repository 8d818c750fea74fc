#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace tindrel::json {

// Bounds on every text the layer reads (saves, replies, configs, stored
// values). The game's documents nest fewer than ten levels and stay well
// under a megabyte; the bounds keep a hostile text from exhausting memory or
// the stack of the tree's recursive writer and copy.
inline constexpr std::size_t MaxDepth = 64;
inline constexpr std::size_t MaxTextBytes = 8u * 1024u * 1024u;

// Parses a whole text into a tree, in time linear in its size. A text that is
// not JSON (or not UTF-8) throws JsonException "Invalid JSON: ..." with the
// position of the fault; a text longer than MaxTextBytes or nested deeper than
// MaxDepth arrays and objects throws JsonException naming the bound.
Json Parse(std::string_view text);

// The compact text: no white space, members in tree order, non-ASCII text as
// UTF-8, invalid UTF-8 replaced by U+FFFD rather than failing the write.
std::string Dump(const Json& node);

}  // namespace tindrel::json
