/*
 * Lends out audio sources and takes them back, making a new one when none is idle. Get takes the
 * front of the idle list, and Free switches the source and its node off and appends it. The list
 * of made sources keeps each one alive as long as the pool and lets ObjectOf tell the pool's own
 * sources from foreign ones.
 */
#include "ui/framework/services/sound/AudioSourcePool.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "AudioSourcePool";
}  // namespace

AudioSourcePool::AudioSourcePool(std::shared_ptr<ui::AudioDevice> device)
    : _device(std::move(device)), _holder(ui::Node::Create(HolderName)) {
    // Tests the member, because the parameter has been moved from and is null by now.
    if (!_device) core::ThrowArgumentNullException("device");
}

std::shared_ptr<ui::AudioSource> AudioSourcePool::Get() {
    if (_idle.empty()) {
        ui::Node& object = _holder->AddChild("AudioSource");
        auto source = _device->CreateSource();
        // A new source is recorded as made but not as idle; it enters the idle list at its first
        // Free.
        _made.push_back({source, &object});
        return source;
    }
    // Taking from the front gives first-in, first-out reuse: free A, then B, and the next Get
    // returns A.
    auto source = std::move(_idle.front());
    _idle.erase(_idle.begin());
    if (auto* object = ObjectOf(*source)) object->SetActive(true);
    source->SetActive(true);
    return source;
}

void AudioSourcePool::Free(std::shared_ptr<ui::AudioSource> source) {
    if (!source) return;
    auto* object = ObjectOf(*source);
    if (object == nullptr) {
        core::Log::Warning(Tag, "A source of another pool was freed here; it is left alone");
        return;
    }
    if (std::find(_idle.begin(), _idle.end(), source) != _idle.end()) {
        core::Log::Warning(Tag, "A source was freed twice; it waits once");
        return;
    }
    object->SetActive(false);
    source->SetActive(false);
    _idle.push_back(std::move(source));
}

ui::Node* AudioSourcePool::ObjectOf(const ui::AudioSource& source) const {
    // Matches by address, so the result depends on identity and not on the state of the source.
    for (const auto& made : _made)
        if (made.Source.get() == &source) return made.Object;
    return nullptr;
}

}  // namespace tindrel
