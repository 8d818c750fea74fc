// The settings document as the preferences store keeps it: the settings service
// starts over a store whose settings text is the input. Whatever it takes (the
// stored switches, or the defaults it stores in place of an unreadable text) must
// save and read back after a restart as the same switches.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/serialization/settings/SettingsSerialization.h"
#include "foundation/serialization/settings/SettingsWriter.h"
#include "foundation/settings/SettingsVo.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/SettingsService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/MemoryPlayerPrefs.h"

namespace {

using namespace tindrel;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fuzz_stored_settings: %s\n", what.c_str());
    std::abort();
}


// One run of the game scene's settings over the store.
std::shared_ptr<SettingsVo> Start(const std::shared_ptr<prefs::MemoryPlayerPrefs>& prefs, bool saveAfterLoad) {
    auto settings = std::make_shared<SettingsVo>();
    SettingsService service(settings, std::make_shared<SettingsSerialization>(std::make_shared<SettingsWriter>()),
                            std::make_shared<DataService>(prefs));
    service.Initialize();
    if (saveAfterLoad) service.Save();
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    prefs->SetString(StoredKeys::Settings, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const auto loaded = Start(prefs, true);
        const auto restarted = Start(prefs, false);
        if (json::ToJson(*restarted) != json::ToJson(*loaded)) {
            Fault("saved settings read back differently: " + prefs->GetString(StoredKeys::Settings));
        }
    } catch (const std::exception& error) {
        Fault(std::string("an exception escaped: ") + error.what());
    }
    return 0;
}
