#pragma once

#include <deque>
#include <initializer_list>
#include <string>

#include "platform/core/IRandom.h"

namespace tindrel::testing {

// Hands out the results a test scripted, one queue per operation, in order.
// Running out, or a scripted result outside the range asked for, fails the test
// (recorded with the test framework, so a caller that swallows the exception
// cannot hide it) and throws. Range(int) with max <= min returns min without
// taking from the script, as the real contract needs no draw for it.
class ScriptedRandom final : public core::IRandom {
public:
    ScriptedRandom& Values(std::initializer_list<float> values);
    ScriptedRandom& Ints(std::initializer_list<int> values);
    ScriptedRandom& Floats(std::initializer_list<float> values);

    float Value() override;
    int Range(int min, int max) override;
    float Range(float min, float max) override;

    size_t RemainingValues() const { return _values.size(); }
    size_t RemainingInts() const { return _ints.size(); }
    size_t RemainingFloats() const { return _floats.size(); }
    bool Exhausted() const { return _values.empty() && _ints.empty() && _floats.empty(); }

private:
    [[noreturn]] static void Fail(const std::string& message);

    std::deque<float> _values;
    std::deque<int> _ints;
    std::deque<float> _floats;
};

}  // namespace tindrel::testing
