#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tindrel::core {

// Reads one variable of an environment: its value, or nothing when it is unset.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// A setting read from the environment is a line of text; a value past this is not one.
inline constexpr std::size_t MaxEnvironmentValueBytes = 4096;

// The variable's value; empty when it is unset or longer than MaxEnvironmentValueBytes.
std::string BoundedEnvironmentValue(const Environment& environment, const std::string& name);

// The variable as the process's own environment holds it.
std::optional<std::string> ProcessEnvironmentValue(const std::string& name);

}  // namespace tindrel::core
