/*
 * Builds the message of an asset error and keeps its three parts for separate access.
 */
#include "platform/ui/assets/AssetException.h"

#include <utility>

namespace tindrel::ui {

namespace {

std::string Compose(const std::string& file, const std::string& path, const std::string& problem) {
    // An empty path is left out with its colon, giving "file: problem".
    return file + ": " + (path.empty() ? std::string() : path + ": ") + problem;
}

}  // namespace

// The base class is initialised first, so Compose reads the strings before they are moved into the
// members.
AssetException::AssetException(std::string file, std::string path, std::string problem)
    : core::FormatException(Compose(file, path, problem)),
      _file(std::move(file)),
      _path(std::move(path)),
      _problem(std::move(problem)) {}

}  // namespace tindrel::ui
