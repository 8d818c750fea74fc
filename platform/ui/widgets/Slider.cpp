/*
 * Keeps a value within a range and shows its share as the fill node's right anchor. The bar is
 * updated before the announcement, so a subscriber finds it current.
 */
#include "platform/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/scene/Node.h"

namespace tindrel::ui {

void Slider::SetRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) return;
    _min = std::min(min, max);
    _max = std::max(min, max);
    // Clamps the value into the new range, and announces it if that changes it.
    SetValue(_value);
}

float Slider::Clamp(float value) const {
    if (std::isnan(value)) value = _min;
    value = std::clamp(value, _min, _max);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    if (clamped == _value) {
        // The share can change while the value stays: 5 fills half of 0..10 but a quarter of
        // 0..20.
        ShowFill();
        return;
    }
    _value = clamped;
    ShowFill();
    _onValueChanged.OnNext(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value);
    ShowFill();
}

float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.0f; }

void Slider::SetNormalizedValue(float normalized) { SetValue(_min + (_max - _min) * normalized); }

void Slider::ShowFill() const {
    auto fill = FillRect.lock();
    if (!fill) return;
    RectTransform& transform = fill->Transform();
    transform.AnchorMin = {0.0f, transform.AnchorMin.y};
    transform.AnchorMax = {NormalizedValue(), transform.AnchorMax.y};
}

}  // namespace tindrel::ui
