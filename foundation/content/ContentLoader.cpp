/*
 * Turns a table name into the path of its JSON asset, reads that file whole and raises the errors
 * for assets that cannot be used. The header's Load takes its text from ReadAsset and passes
 * reading errors on to Fail, so both kinds of failure name the full path.
 */
#include "foundation/content/ContentLoader.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

ContentLoader::ContentLoader(std::filesystem::path directory) : _directory(std::move(directory)) {}

std::filesystem::path ContentLoader::AssetPath(std::string_view tableName) const {
    return _directory / (std::string(tableName) + ".json");
}

std::string ContentLoader::ReadAsset(const std::string& tableName) const {
    const auto path = AssetPath(tableName);
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail(tableName, "the file cannot be opened");
    std::ostringstream text;
    // An empty file inserts no characters, which sets failbit on text alone, so an empty string
    // goes on to the table's reader.
    text << file.rdbuf();
    if (file.bad()) Fail(tableName, "the file cannot be read");
    return text.str();
}

void ContentLoader::Fail(const std::string& tableName, std::string_view problem) const {
    throw core::Exception("[ContentLoader] Content asset " + AssetPath(tableName).string() + " is not valid: " +
                          std::string(problem));
}

}  // namespace tindrel
