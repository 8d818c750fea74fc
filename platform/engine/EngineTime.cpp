/*
 * Advances a real clock and a capped, scaled game clock by one delta per frame.
 */
#include "platform/engine/EngineTime.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"

namespace tindrel::engine {

void EngineTime::SetTimeScale(float scale) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        throw core::ArgumentOutOfRangeException("scale", "[EngineTime] The time scale must be a finite number of 0 or more");
    }
    _timeScale = scale;
}

void EngineTime::BeginFrame(float unscaledDelta) {
    ++_frameCount;
    _unscaledDeltaTime = unscaledDelta;
    // Capped before scaling: a 2 s frame at scale 2 adds about 0.667 s.
    _deltaTime = std::min(unscaledDelta, MaximumDeltaTime) * _timeScale;
    _unscaledTime += unscaledDelta;
    _time += _deltaTime;
}

}  // namespace tindrel::engine
