#pragma once

#include <memory>

#include "platform/rx/Subject.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

class Node;

// A value between MinValue and MaxValue shown as a bar: the fill node, if
// set, spans the normalized share of the slider from the left.
class Slider final : public Component {
public:
    std::weak_ptr<Node> FillRect;
    bool WholeNumbers = false;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    // A reversed range is put in order; the value is clamped into the new one.
    void SetRange(float min, float max);

    float Value() const { return _value; }
    // Clamped into the range (rounded with WholeNumbers); announced when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at MinValue, 1 at MaxValue; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    const rx::IObservable<float>& OnValueChanged() const { return _onValueChanged; }

private:
    float Clamp(float value) const;
    void ShowFill() const;

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    rx::Subject<float> _onValueChanged;
};

}  // namespace tindrel::ui
