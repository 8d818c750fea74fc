/*
 * Binds the audio objects in two containers. The project container builds one device from the
 * content folder's audio file, and its mixer and clip library are handed out as parts of that
 * device. The game container adds the switches, the source pool and the pool manager, which need
 * those project bindings to resolve.
 */
#include "ui/framework/services/sound/SoundInstallers.h"

#include <memory>

#include "platform/di/Container.h"
#include "platform/engine/ITime.h"
#include "platform/ui/audio/AudioAssets.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/IAudioBackend.h"
#include "ui/framework/services/sound/AudioSourcePool.h"
#include "ui/framework/services/sound/SoundsManager.h"
#include "ui/framework/services/sound/SoundsPoolsPoolManager.h"

namespace tindrel {

void InstallAudio(di::Container& project, const std::filesystem::path& contentFolder) {
    // Captured by value below, because the factory runs after this function's locals are gone.
    const std::filesystem::path file = contentFolder / "audio" / "audio.json";
    project.Bind<ui::AudioDevice>()
        .FromMethod([file](di::Container& owner) {
            const auto assets = ui::AudioAssets::ReadFile(file, "audio/audio.json");
            auto device = std::make_shared<ui::AudioDevice>(owner.Resolve<ui::IAudioBackend>(),
                                                            std::make_shared<ui::AudioClipLibrary>(),
                                                            owner.Resolve<engine::ITime>());
            // Filled before the device is returned, so whoever resolves it finds the groups and
            // clips in place.
            assets.ApplyTo(device->Mixer(), device->Clips());
            return device;
        })
        .AsSingle()
        .NonLazy();
    project.Bind<ui::AudioMixer>()
        .FromMethod([](di::Container& owner) {
            auto device = owner.Resolve<ui::AudioDevice>();
            // The pointer shares ownership with the device: holding only the mixer keeps the whole
            // device alive.
            return std::shared_ptr<ui::AudioMixer>(device, &device->Mixer());
        })
        .AsSingle();
    project.Bind<ui::AudioClipLibrary>()
        .FromMethod([](di::Container& owner) {
            auto device = owner.Resolve<ui::AudioDevice>();
            return std::shared_ptr<ui::AudioClipLibrary>(device, &device->Clips());
        })
        .AsSingle();
}

void InstallSounds(di::Container& game) {
    game.Bind<SoundsManager>().AsSingle().NonLazy().WithExecutionOrder(SoundsManager::ExecutionOrder);
    game.BindInterfacesAndSelfTo<AudioSourcePool>().AsSingle();
    game.BindInterfacesTo<SoundsPoolsPoolManager>().AsSingle();
}

}  // namespace tindrel
