/*
 * Gives the store tests a disposable folder and temporary changes to process-wide settings, each
 * undone by a destructor when its scope ends. Because the environment and the umask belong to the
 * whole process, guards must end in reverse order, as local variables do. The free functions look
 * at files directly, without going through a store.
 */
#pragma once

// File-system helpers for the preference store tests: a private temporary
// folder, scoped environment variables and umask, whole-file reads and modes.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tindrel::testing {

class TempDir {
public:
    TempDir() {
        // A relative TMPDIR is passed over, since its meaning would depend on the working
        // directory.
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/tindrel-prefs-XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs the string's own buffer, and
        // creates the folder with mode 0700.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        _path = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

class ScopedEnv {
public:
    // No value unsets the variable, while an empty string sets it to empty.
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied before Set runs, because setenv may invalidate the pointer from getenv.
            _old = old;
        }
        Set(value);
    }
    ~ScopedEnv() { Set(_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }
    std::string _name;
    std::optional<std::string> _old;
};

class ScopedUmask {
public:
    // umask can only be read by setting it; the call returns the previous mask.
    explicit ScopedUmask(mode_t mask) : _old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t _old;
};

// A file that can't be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Permission bits, or -1 when the path does not exist.
inline int ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    // lstat describes a link itself, not its target. The mask keeps the setuid, setgid and sticky
    // bits, so a comparison with 0600 fails if one is set.
    return ::lstat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// Appends to the whole file name: prefs.db with "-wal" gives prefs.db-wal.
inline std::filesystem::path Beside(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.native() + suffix);
}

}  // namespace tindrel::testing
