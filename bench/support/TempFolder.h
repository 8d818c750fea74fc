/*
 * Ties a folder on disk to a scope, a random number in its name keeping runs apart.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace tindrel::bench {

// A fresh folder under the system's temporary one, removed with it.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : _path(std::filesystem::temp_directory_path() /
                ("tindrel-bench-" + name + "-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // A destructor that throws ends the program, so a failed removal passes silently.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // With two owners, the first one destroyed would delete the folder under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace tindrel::bench
