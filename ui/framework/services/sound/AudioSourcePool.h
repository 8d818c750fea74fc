#pragma once

#include <memory>
#include <vector>

#include "platform/di/Inject.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/AudioSource.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/services/sound/IMonoPool.h"

namespace tindrel {

// The idle audio sources of the scene, oldest freed first. Each source has an
// object of its own under the holder "SoundPool": active while the source is
// handed out, inactive (and the source silent) while it waits in the pool.
class AudioSourcePool final : public IMonoPool<ui::AudioSource> {
public:
    static constexpr const char* HolderName = "SoundPool";

    using Deps = di::Inject<ui::AudioDevice>;
    using Interfaces = di::Types<IMonoPool<ui::AudioSource>>;

    explicit AudioSourcePool(std::shared_ptr<ui::AudioDevice> device);

    std::shared_ptr<ui::AudioSource> Get() override;
    // A source that is idle already, or that this pool did not make, is logged
    // and left alone: it must never wait twice, or two players would share it.
    void Free(std::shared_ptr<ui::AudioSource> source) override;

    const ui::Node& Holder() const { return *_holder; }
    const std::vector<std::shared_ptr<ui::AudioSource>>& Idle() const { return _idle; }
    // The object of a source this pool made; none for another.
    ui::Node* ObjectOf(const ui::AudioSource& source) const;

private:
    struct Made {
        std::shared_ptr<ui::AudioSource> Source;
        ui::Node* Object;
    };

    std::shared_ptr<ui::AudioDevice> _device;
    std::shared_ptr<ui::Node> _holder;
    std::vector<Made> _made;
    std::vector<std::shared_ptr<ui::AudioSource>> _idle;
};

}  // namespace tindrel
