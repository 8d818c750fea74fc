#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/IDeviceInfo.h"

namespace tindrel::engine {

struct DeviceInfoOptions {
    // Where the device id is kept; empty: DefaultDeviceIdPath().
    std::filesystem::path DeviceIdPath;
    // None: read from the locale environment (LC_ALL, LC_MESSAGES, LANG).
    std::optional<SystemLanguage> Language;
    // Empty: the operating system's own name.
    std::string PlatformName;
};

// The device id lives in a file of its own, readable by its owner only
// (folder 0700 where this creates it, file 0600), apart from the stored
// preferences, which any part of the game may read and which a progress reset
// may clear. It is made once, from the system's random source, and published
// with a hard link so two copies of the game started together agree on one id.
// A file that does not hold a valid id, and anything at the path that is not a
// regular file (a symbolic link, a FIFO, a folder), is renamed aside as
// "device-id.bad" (a link is not followed, nothing else is read) and a new id
// is made.
class DeviceInfo final : public IDeviceInfo {
public:
    DeviceInfo();
    explicit DeviceInfo(DeviceInfoOptions options);

    // "$XDG_DATA_HOME/tindrel/device-id" when that variable is an absolute path,
    // else "~/.local/share/tindrel/device-id"; empty when there is no home folder.
    static std::filesystem::path DefaultDeviceIdPath();
    static SystemLanguage LanguageFromEnvironment();

    std::string DeviceUniqueIdentifier() override;
    SystemLanguage Language() const override { return _language; }
    std::string PlatformName() const override { return _platformName; }

    const std::filesystem::path& DeviceIdPath() const { return _path; }

private:
    std::string LoadOrCreate();

    std::filesystem::path _path;
    SystemLanguage _language;
    std::string _platformName;
    std::optional<std::string> _id;
};

}  // namespace tindrel::engine
