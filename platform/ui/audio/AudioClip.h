#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tindrel::ui {

// A sound by name: mono 16-bit samples at a sample rate.
struct AudioClip {
    std::string Name;
    int SampleRate = 22050;
    std::vector<int16_t> Samples;
    // Made up for a name nothing provides.
    bool IsPlaceholder = false;

    float Length() const {
        return SampleRate > 0 ? static_cast<float>(Samples.size()) / static_cast<float>(SampleRate) : 0.0f;
    }
};

}  // namespace tindrel::ui
