#pragma once

#include <nlohmann/json.hpp>

namespace tindrel::json {

// The one tree type of the layer: keeps members in the order they were
// written or parsed, which the saved documents and request texts rely on.
using Json = nlohmann::ordered_json;

}  // namespace tindrel::json
