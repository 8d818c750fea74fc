/*
 * Clamps the fill share, testing NaN first because std::clamp would pass it through.
 */
#include "platform/ui/widgets/Image.h"

#include <algorithm>
#include <cmath>

namespace tindrel::ui {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace tindrel::ui
