/*
 * Keeps provided clips and made-up placeholders in two maps by name. Get looks among the provided
 * clips first, then the placeholders, and only then synthesises one; Find looks at provided clips
 * alone and returns null for the rest.
 */
#include "platform/ui/audio/AudioClipLibrary.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/ui/audio/ToneSynth.h"

namespace tindrel::ui {

void AudioClipLibrary::Load(std::span<const ClipDescription> clips) {
    for (const auto& description : clips)
        Add(std::make_shared<AudioClip>(SynthesiseTone(description.Name, description.Length, description.Frequency)));
}

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    // A clip provided late takes over from its placeholder; a source still holding the placeholder
    // keeps it alive through its own pointer.
    _missing.erase(clip->Name);
    _clips.insert_or_assign(clip->Name, std::move(clip));
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : found->second;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view name) {
    if (auto clip = Find(name)) return clip;
    const auto missing = _missing.find(name);
    if (missing != _missing.end()) return missing->second;
    core::Log::Warning("AudioClipLibrary", "Missing clip '" + std::string(name) + "': a placeholder plays instead");
    auto placeholder = std::make_shared<const AudioClip>(SynthesiseMissingClip(std::string(name)));
    // Kept so that later calls return this same clip without a second warning.
    _missing.emplace(std::string(name), placeholder);
    return placeholder;
}

}  // namespace tindrel::ui
