#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tindrel {

// One file a build-time generator writes: where, and its whole text.
struct GeneratedFile {
    std::filesystem::path FileInfo;
    std::string FileData;
};

// Writes generated files to disk.
struct GeneratorSerializer {
    // Writes each file in list order.
    static void Save(const std::vector<GeneratedFile>& files);
    // Creates the folder when needed and replaces the file's whole text.
    // Throws core::Exception naming the path when the file cannot be written.
    static void SaveToFile(const std::filesystem::path& file, const std::string& text);
};

}  // namespace tindrel
