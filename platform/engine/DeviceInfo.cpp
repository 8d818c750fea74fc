#include "platform/engine/DeviceInfo.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/DataDirectory.h"

namespace tindrel::engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Tag = "DeviceInfo";
constexpr mode_t FolderMode = 0700;
constexpr mode_t FileMode = 0600;
constexpr size_t IdBytes = 16;
constexpr size_t IdLength = IdBytes * 2;

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
    throw core::Exception("[DeviceInfo] " + what + " " + path.string() + ": " + std::strerror(errno));
}


// Creates each missing folder owner-only, whatever the umask; folders that
// exist are left alone (the data folder is shared with the preferences).
void EnsureFolder(const fs::path& folder) {
    fs::path partial;
    for (const auto& part : folder) {
        partial /= part;
        struct stat info {};
        if (::stat(partial.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                errno = ENOTDIR;
                Fail("Cannot make the folder", partial);
            }
            continue;
        }
        if (errno != ENOENT) Fail("Cannot reach the folder", partial);
        if (::mkdir(partial.c_str(), FolderMode) != 0 && errno != EEXIST) Fail("Cannot make the folder", partial);
        ::chmod(partial.c_str(), FolderMode);
    }
}

bool IsValidId(const std::string& text) {
    if (text.size() != IdLength) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NewId() {
    unsigned char bytes[IdBytes];
    size_t filled = 0;
    while (filled < IdBytes) {
        ssize_t got = ::getrandom(bytes + filled, IdBytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw core::Exception(std::string("[DeviceInfo] No random source for the device id: ") + std::strerror(errno));
        }
        filled += static_cast<size_t>(got);
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string id;
    id.reserve(IdLength);
    for (unsigned char byte : bytes) {
        id.push_back(Digits[byte >> 4]);
        id.push_back(Digits[byte & 0x0f]);
    }
    return id;
}

enum class ReadResult { Found, Missing, Bad };

// Reads the stored id; a file others can read is narrowed to its owner first.
// Only a regular file is read: a link is not followed, and a FIFO or device
// neither blocks the open nor gets read.
ReadResult ReadId(const fs::path& path, std::string& id) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        // A symbolic link, or a socket (which cannot be opened at all).
        if (errno == ELOOP || errno == ENXIO) return ReadResult::Bad;
        Fail("Cannot read the device id file", path);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadResult::Bad;
    }
    if ((info.st_mode & 0077) != 0) {
        core::Log::Warning(Tag, "The device id file was readable by others; it is now owner-only");
        ::fchmod(fd, FileMode);
    }
    char buffer[IdLength + 8];
    ssize_t total = 0;
    while (total < static_cast<ssize_t>(sizeof buffer)) {
        ssize_t got = ::read(fd, buffer + total, sizeof buffer - static_cast<size_t>(total));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        total += got;
    }
    ::close(fd);
    std::string text(buffer, static_cast<size_t>(total));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (!IsValidId(text)) return ReadResult::Bad;
    id = std::move(text);
    return ReadResult::Found;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes a new id to a private temporary file and links it in place; false when
// another process linked its id first.
bool Publish(const fs::path& path, const std::string& id) {
    const fs::path temporary = fs::path(path.native() + ".tmp." + std::to_string(::getpid()));
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FileMode);
    if (fd < 0) Fail("Cannot write the device id file", temporary);
    ::fchmod(fd, FileMode);
    const std::string line = id + "\n";
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        Fail("Cannot write the device id file", temporary);
    }
    const int linked = ::link(temporary.c_str(), path.c_str());
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked != 0) {
        if (linkError == EEXIST) return false;
        errno = linkError;
        Fail("Cannot store the device id file", path);
    }
    SyncFolder(path.parent_path());
    return true;
}

std::string OperatingSystemName() {
    struct utsname name {};
    if (::uname(&name) == 0 && name.sysname[0] != '\0') return name.sysname;
    return "Unknown";
}

}  // namespace

DeviceInfo::DeviceInfo() : DeviceInfo(DeviceInfoOptions{}) {}

DeviceInfo::DeviceInfo(DeviceInfoOptions options)
    : _path(options.DeviceIdPath.empty() ? DefaultDeviceIdPath() : std::move(options.DeviceIdPath)),
      _language(options.Language ? *options.Language : LanguageFromEnvironment()),
      _platformName(options.PlatformName.empty() ? OperatingSystemName() : std::move(options.PlatformName)) {}

fs::path DeviceInfo::DefaultDeviceIdPath() {
    fs::path folder = core::UserDataDirectory();
    if (folder.empty()) return {};
    return folder / "device-id";
}

SystemLanguage DeviceInfo::LanguageFromEnvironment() {
    // The POSIX order of precedence for message texts.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
    if (!_id) _id = LoadOrCreate();
    return *_id;
}

std::string DeviceInfo::LoadOrCreate() {
    if (_path.empty()) {
        throw core::Exception("[DeviceInfo] There is no user data folder to keep the device id in");
    }
    EnsureFolder(_path.parent_path());
    // Twice at most: a second pass reads the id another process linked first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string id;
        switch (ReadId(_path, id)) {
            case ReadResult::Found:
                return id;
            case ReadResult::Bad: {
                core::Log::Warning(Tag, "The stored device id is not valid; it is kept aside and a new one is made");
                const fs::path aside = fs::path(_path.native() + ".bad");
                if (::rename(_path.c_str(), aside.c_str()) != 0) Fail("Cannot move aside the device id file", _path);
                break;
            }
            case ReadResult::Missing:
                break;
        }
        id = NewId();
        if (Publish(_path, id)) {
            core::Log::Info(Tag, "Made a new device id");
            return id;
        }
    }
    throw core::Exception("[DeviceInfo] The device id file keeps changing: " + _path.string());
}

}  // namespace tindrel::engine
