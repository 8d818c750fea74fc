/*
 * Joins path and problem into the message and keeps both apart for callers.
 */
#include "platform/json/JsonException.h"

#include <utility>

namespace tindrel::json {

namespace {

std::string Compose(const std::string& path, const std::string& problem) {
    if (path.empty()) return problem;
    return path + ": " + problem;
}

}  // namespace

// The base is built first, before path and problem are moved from.
JsonException::JsonException(std::string path, std::string problem)
    : core::FormatException(Compose(path, problem)), _path(std::move(path)), _problem(std::move(problem)) {}

}  // namespace tindrel::json
