#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tindrel {

// Event parameters as the analytics SDKs take them, in order.
using AnalyticsSdkValue = std::variant<int32_t, int64_t, double, std::string>;
using AnalyticsSdkParameters = std::vector<std::pair<std::string, AnalyticsSdkValue>>;

}  // namespace tindrel
