#pragma once

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace tindrel::testing {

// The first capture of every match of the pattern in the headers and sources
// below root: the names the code itself uses, for checks over the whole tree.
// Files named in `skipped` (file names, without folders) are left out.
inline std::set<std::string> CapturesInSources(const std::filesystem::path& root, const std::regex& pattern,
                                               const std::set<std::string>& skipped = {}) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        if (skipped.count(entry.path().filename().string()) != 0) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), pattern), end; it != end; ++it) {
            names.insert((*it)[1]);
        }
    }
    return names;
}

}  // namespace tindrel::testing
