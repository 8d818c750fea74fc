#pragma once

#include <algorithm>
#include <cstdint>

namespace tindrel {

// Fill amounts for progress bars.
class ImageExtensions {
public:
    // min(1, experience / experienceForLevelUp) in floats. A level-up amount of 0
    // (or less) shows the bar full rather than a NaN or infinite fill.
    static float FillAmount(int64_t experience, int64_t experienceForLevelUp) {
        if (experienceForLevelUp <= 0) return 1.0f;
        return std::min(1.0f, static_cast<float>(experience) / static_cast<float>(experienceForLevelUp));
    }

    // For any image widget that takes its fill as SetFillAmount(float).
    template <class TImage>
    static void SetFillAmount(TImage& image, int64_t experience, int64_t experienceForLevelUp) {
        image.SetFillAmount(FillAmount(experience, experienceForLevelUp));
    }
};

}  // namespace tindrel
