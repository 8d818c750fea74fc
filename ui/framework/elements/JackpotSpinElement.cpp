/*
 * Rolls one digit wheel by scrolling two texts from position 1 down to 0, then relabelling them
 * and jumping back to 1. _lastNumb holds the arriving digit, the one in elementList[1]. Start must
 * run before the steps, as speed is 0 until then.
 */
#include "ui/framework/elements/JackpotSpinElement.h"

#include <string>

#include "foundation/signals/SignalGetJackpotValue.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel {

JackpotSpinElement::JackpotSpinElement(std::array<ui::Text*, 2> elementList, ui::ScrollRect& scrollRect)
    : elementList(elementList), scrollRect(scrollRect) {
    for (ui::Text* text : elementList) {
        if (text == nullptr) core::ThrowArgumentNullException("elementList");
    }
}

// Out-of-range values go to the far end, not through a modulo: 9 + 1 gives 0, and so does 12.
void JackpotSpinElement::SetLastNumb(int value) {
    if (value < 0) {
        _lastNumb = 9;
    } else if (value >= 10) {
        _lastNumb = 0;
    } else {
        _lastNumb = value;
    }
}

void JackpotSpinElement::Start() {
    _started = true;
    SetLastNumb(0);
    speed = StartSpeed;
    elementList[0]->Value = std::to_string(_lastNumb);
    SetLastNumb(_lastNumb + 1);
    elementList[1]->Value = std::to_string(_lastNumb);
    scrollRect.SetVerticalNormalizedPosition(1.0f);
}

// At speed 6 and steps of 0.05 seconds each step moves 0.3: 1 falls to 0.7, 0.4 and 0.1, and the
// fourth step brings the next digit.
void JackpotSpinElement::FixedUpdate(float deltaSeconds) {
    const float position = scrollRect.VerticalNormalizedPosition() - speed * deltaSeconds;
    scrollRect.SetVerticalNormalizedPosition(position);
    if (scrollRect.VerticalNormalizedPosition() > 0.0f) return;
    // The wheel rests with the arriving digit in view. A stopNumber outside 0 to 9 never matches,
    // so the wheel would keep turning.
    if (!isSpining && _lastNumb == stopNumber) return;
    // The digit that has just arrived becomes the leaving one, so the jump back to the top shows
    // no change.
    elementList[0]->Value = std::to_string(_lastNumb);
    SetLastNumb(_lastNumb + 1);
    elementList[1]->Value = std::to_string(_lastNumb);
    scrollRect.SetVerticalNormalizedPosition(1.0f);
}

void JackpotSpinElement::SetColor(const SignalGetJackpotValue& signal) {
    const ui::Color color = signal.IsJackpot ? ui::Color{1.0f, 0.0f, 0.0f, 1.0f} : ui::Color::White();
    for (ui::Text* text : elementList) text->TintColor = color;
}

void JackpotSpinElement::Initialize(di::SignalBus& signalBus) {
    // The callback holds a bare this, so the subscription is a member and ends with the element.
    _subscription = signalBus.Subscribe<SignalGetJackpotValue>(
        [this](const SignalGetJackpotValue& signal) { SetColor(signal); });
}

}  // namespace tindrel
