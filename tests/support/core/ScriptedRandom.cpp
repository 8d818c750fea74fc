/*
 * Plays back queued numbers in place of random ones. The setters append to three separate queues,
 * so repeated calls extend a script, and each draw pops the front of its own queue and checks it
 * against the range asked for.
 */
#include "tests/support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Exceptions.h"

namespace tindrel::testing {

ScriptedRandom& ScriptedRandom::Values(std::initializer_list<float> values) {
    _values.insert(_values.end(), values);
    return *this;
}

ScriptedRandom& ScriptedRandom::Ints(std::initializer_list<int> values) {
    _ints.insert(_ints.end(), values);
    return *this;
}

ScriptedRandom& ScriptedRandom::Floats(std::initializer_list<float> values) {
    _floats.insert(_floats.end(), values);
    return *this;
}

// Has to throw: the callers go on to front(), which is undefined on an empty deque.
void ScriptedRandom::Fail(const std::string& message) {
    const std::string line = "[ScriptedRandom] " + message;
    ADD_FAILURE() << line;
    throw core::InvalidOperationException(line);
}

float ScriptedRandom::Value() {
    if (_values.empty()) Fail("Value() called with no scripted value left");
    const float value = _values.front();
    _values.pop_front();
    // The value is already popped here, so a rejected one is not offered again.
    if (value < 0.0f || value > 1.0f) Fail("Scripted Value() " + std::to_string(value) + " is outside [0, 1]");
    return value;
}

// The upper bound is exclusive: Range(0, 3) accepts a scripted 0, 1 or 2 and rejects 3.
int ScriptedRandom::Range(int min, int max) {
    if (max <= min) return min;
    if (_ints.empty())
        Fail("Range(" + std::to_string(min) + ", " + std::to_string(max) + ") called with no scripted int left");
    const int value = _ints.front();
    _ints.pop_front();
    if (value < min || value >= max)
        Fail("Scripted int " + std::to_string(value) + " is outside [" + std::to_string(min) + ", " +
             std::to_string(max) + ")");
    return value;
}

// Both bounds are inclusive and may come in either order: Range(5, 2) accepts 2 to 5.
float ScriptedRandom::Range(float min, float max) {
    if (_floats.empty())
        Fail("Range(" + std::to_string(min) + ", " + std::to_string(max) + ") called with no scripted float left");
    const float value = _floats.front();
    _floats.pop_front();
    if (value < std::min(min, max) || value > std::max(min, max))
        Fail("Scripted float " + std::to_string(value) + " is outside [" + std::to_string(min) + ", " +
             std::to_string(max) + "]");
    return value;
}

}  // namespace tindrel::testing
