#pragma once

#include <array>

#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::di {
class SignalBus;
}
namespace tindrel::ui {
class ScrollRect;
class Text;
}  // namespace tindrel::ui

namespace tindrel {

struct SignalGetJackpotValue;

// One digit wheel of the jackpot counter, a component of its node: the digit
// leaving and the digit arriving scroll through a vertical scroll area (1 at
// the top), one digit every 1/speed seconds, until stopNumber has arrived,
// unless the wheel spins on. JackpotSpinRunner starts it and hands it the
// fixed steps.
class JackpotSpinElement final : public ui::Component {
public:
    static constexpr float StartSpeed = 6.0f;

    JackpotSpinElement(std::array<ui::Text*, 2> elementList, ui::ScrollRect& scrollRect);

    // 0..9: below 0 reads 9, 10 or more reads 0.
    int LastNumb() const { return _lastNumb; }
    void SetLastNumb(int value);

    // Shows 0 leaving and 1 arriving, at the top.
    void Start();
    bool IsStarted() const { return _started; }
    void FixedUpdate(float deltaSeconds);
    // Red digits for a jackpot, white otherwise.
    void SetColor(const SignalGetJackpotValue& signal);
    // Follows the jackpot signal with SetColor until the component goes.
    void Initialize(di::SignalBus& signalBus);

    std::array<ui::Text*, 2> elementList;
    ui::ScrollRect& scrollRect;
    float speed = 0.0f;
    int stopNumber = 0;
    // Set in the layout only: while true the wheel never stops.
    bool isSpining = false;

private:
    int _lastNumb = 0;
    bool _started = false;
    rx::Disposable _subscription;
};

}  // namespace tindrel
