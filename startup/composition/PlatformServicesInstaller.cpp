#include "startup/composition/PlatformServicesInstaller.h"

#include <memory>

#include "platform/core/IClock.h"
#include "platform/core/IRandom.h"
#include "platform/core/SeededRandom.h"
#include "platform/core/SystemClock.h"
#include "platform/di/Container.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/HeadlessClipboard.h"
#include "platform/engine/HeadlessReachability.h"
#include "platform/engine/HeadlessShareIntent.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/prefs/SqlitePlayerPrefs.h"
#include "platform/ui/audio/SilentAudioBackend.h"
#include "platform/web/CurlWebRequestService.h"

namespace tindrel {

void PlatformServicesInstaller::InstallBindings(di::Container& container) {
    const auto& folder = _settings.DataFolder;
    container.Bind<prefs::IPlayerPrefs>().FromInstance(
        folder.empty() ? std::make_shared<prefs::SqlitePlayerPrefs>()
                       : std::make_shared<prefs::SqlitePlayerPrefs>(folder / prefs::SqlitePlayerPrefs::FileName));
    engine::DeviceInfoOptions device;
    if (!folder.empty()) device.DeviceIdPath = folder / "device-id";
    container.Bind<engine::IDeviceInfo>().FromInstance(std::make_shared<engine::DeviceInfo>(device));
    container.Bind<engine::IReachability>().FromInstance(std::make_shared<engine::HeadlessReachability>());
    // Links are kept, not opened: a run without a window has no browser to hand them to.
    container.Bind<engine::IUrlOpener>().FromInstance(std::make_shared<engine::HeadlessUrlOpener>());
    // Likewise the clipboard and the share sheet keep what they are given.
    container.Bind<engine::IClipboard>().FromInstance(std::make_shared<engine::HeadlessClipboard>());
    container.Bind<engine::IShareIntent>().FromInstance(std::make_shared<engine::HeadlessShareIntent>());
    container.Bind<core::IClock>().FromInstance(std::make_shared<core::SystemClock>());
    container.Bind<core::IRandom>().FromInstance(std::make_shared<core::SeededRandom>());
    container.Bind<web::IWebRequestService>().FromInstance(std::make_shared<web::CurlWebRequestService>());
    // Silent unless the window's runner rebinds it to a device that plays.
    container.Bind<ui::IAudioBackend>().FromInstance(std::make_shared<ui::SilentAudioBackend>());
}

}  // namespace tindrel
