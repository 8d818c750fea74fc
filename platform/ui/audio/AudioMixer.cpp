/*
 * Keeps the groups in one flat list, each with the index of its parent, and turns their decibels
 * into a linear gain on request. Master sits at index 0 from construction and has no parent, so
 * the walk upwards ends there. SetFloat stores the volume before calling the listener, which can
 * then read the new gain.
 */
#include "platform/ui/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"

namespace tindrel::ui {

AudioMixer::AudioMixer() { _groups.push_back({std::string(MasterGroup), {}, -1, 0.0f}); }

int AudioMixer::Find(std::string_view name) const {
    for (size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].Name == name) return static_cast<int>(i);
    return -1;
}

void AudioMixer::AddGroup(std::string name, std::string exposedVolume, std::string_view parent) {
    if (name.empty() || Find(name) >= 0)
        core::ThrowArgumentException("[AudioMixer] The group name '" + name + "' is empty or taken", "name");
    // Found before the new group is added, so a parent's index is smaller than its child's and the
    // tree has no cycles.
    const int parentIndex = Find(parent);
    if (parentIndex < 0)
        core::ThrowArgumentException("[AudioMixer] There is no group '" + std::string(parent) + "'", "parent");
    _groups.push_back({std::move(name), std::move(exposedVolume), parentIndex, 0.0f});
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    for (auto& group : _groups) {
        // Unexposed groups carry an empty name, which an empty parameter would otherwise match.
        if (parameter.empty() || group.Exposed != parameter) continue;
        group.Decibels = std::isnan(decibels) ? MinimumDecibels : std::clamp(decibels, MinimumDecibels, MaximumDecibels);
        if (_changed) _changed();
        return true;
    }
    core::Log::Warning("AudioMixer", "No exposed parameter '" + std::string(parameter) + "'");
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    for (const auto& group : _groups) {
        if (parameter.empty() || group.Exposed != parameter) continue;
        decibels = group.Decibels;
        return true;
    }
    return false;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // By the formula -80 dB would be a gain of 0.0001; here it is exact silence. NaN fails the
    // comparison and is silent too.
    if (!(decibels > MinimumDecibels)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, MaximumDecibels) / 20.0f);
}

float AudioMixer::GroupGain(std::string_view group) const {
    int index = Find(group);
    if (index < 0) index = 0;
    // A group at -20 dB under Master at -20 dB gets 0.1 * 0.1 = 0.01.
    float gain = 1.0f;
    for (; index >= 0; index = _groups[static_cast<size_t>(index)].Parent)
        gain *= DecibelsToGain(_groups[static_cast<size_t>(index)].Decibels);
    return gain;
}

}  // namespace tindrel::ui
